/*
 * Builds the running process's environment: the per-user data folder under the generic data
 * location, the program's write and resource folders picked from the executable's folder and the
 * data folder, the temporary and desktop folders, the command line, an INI settings store and the
 * detached launcher. The write folder is created only when it differs from the resource folder.
 */
#include "Environnement.h"

#include "core/shell/Demarrage.h"
#include "core/shell/DossiersProgramme.h"
#include "platform/DossierTemporaire.h"
#include "platform/StockageIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// startDetached lets the child outlive this QProcess. Callers tell success by an empty result; on
// failure errorString carries the system's reason.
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
    env.dossierDonnees = avecSeparateur(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/lumeo"));
    // The choice reaches the file system only through the callable it is given, here
    // QFileInfo::exists.
    const DossiersProgramme dossiers = dossiersProgramme(
        QCoreApplication::applicationDirPath(), env.dossierDonnees,
        [](const QString& chemin) { return QFileInfo::exists(chemin); });
    env.dossierProgramme = dossiers.ecriture;
    env.dossierRessources = dossiers.ressources;
    // Installed, the program writes its lists into the user's folder, made at the first start.
    if (env.dossierProgramme != env.dossierRessources)
        QDir().mkpath(env.dossierProgramme);
    env.dossierTemporaire = dossierTemporaireDuProgramme();
    env.dossierBureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    env.arguments = arguments;
    env.invite = invite;
    // The main window later moves this store out of the environment into its settings.
    env.stockage = std::make_unique<StockageIni>(StockageIni::cheminUtilisateur());
    env.lanceProgramme = lanceDetache;
    return env;
}
