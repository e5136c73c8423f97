// Lumeo: builds the application and its windows, then runs the event loop.
// --self-test starts the program as a user would, then closes it and reports whether the
// start sequence succeeded.
#include "ui/app/Environnement.h"
#include "ui/app/Execution.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TMain.h"
#include "ui/shell/InviteConsole.h"
#include "ui/shell/InviteFenetres.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumeo"));
    QApplication::setOrganizationName(QStringLiteral("Sorelle"));

    QStringList arguments = QApplication::arguments().mid(1);
    const bool autoTest = arguments.removeAll(QStringLiteral("--self-test")) > 0;

    InviteFenetres fenetresQuestions;
    InviteConsole console;
    Invite* invite = autoTest ? static_cast<Invite*>(&console) : &fenetresQuestions;
    Environnement env = Environnement::duProcessus(arguments, invite);
    if (autoTest)
        env.inviteFichiers = &console;
    auto* principale = new TMain(std::move(env));
    fenetresQuestions.setParent(principale);
    Fenetres fenetres;
    fenetres.creeApresPrincipale(principale);

    int code = 0;
    if (autoTest) {
        principale->show();
        QApplication::processEvents();
        // Any message at an unattended start means something is wrong with the installation.
        code = principale->finFatale() || console.nombreMessages() > 0 ? 1 : 0;
        principale->close();
    } else {
        code = executeProgramme(*principale);
    }
    delete principale;
    return code;
}
