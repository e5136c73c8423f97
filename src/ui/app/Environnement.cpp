#include "Environnement.h"

#include "core/shell/Demarrage.h"
#include "platform/DossierTemporaire.h"
#include "platform/StockageIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

QString lanceDetache(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.setProgram(programme);
    processus.setArguments(arguments);
    if (processus.startDetached())
        return {};
    return processus.errorString();
}

Environnement Environnement::duProcessus(const QStringList& arguments, Invite* invite) {
    Environnement env;
    env.dossierProgramme = avecSeparateur(QCoreApplication::applicationDirPath());
    env.dossierDonnees = avecSeparateur(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/lumeo"));
    env.dossierTemporaire = dossierTemporaireDuProgramme();
    env.dossierBureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    env.arguments = arguments;
    env.invite = invite;
    env.stockage = std::make_unique<StockageIni>(StockageIni::cheminUtilisateur());
    env.lanceProgramme = lanceDetache;
    return env;
}
