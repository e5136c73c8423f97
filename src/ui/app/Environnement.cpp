#include "Environnement.h"

#include "core/shell/Demarrage.h"
#include "platform/DossierTemporaire.h"
#include "platform/StockageIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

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
    env.lanceProgramme = [](const QString& programme, const QStringList& args) {
        return QProcess::startDetached(programme, args);
    };
    return env;
}
