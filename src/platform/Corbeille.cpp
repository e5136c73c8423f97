#include "Corbeille.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr QFile::Permissions kPrive = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// The home trash: "Trash" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
QString corbeilleMaison() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

// Creates the folder and each missing parent, the new ones readable by the user alone. Qt looks
// for the home trash without creating its parents, and where they are missing it writes the
// trash's sub-folders into the working folder instead and calls that a success.
bool creeDossierPrive(const QString& dossier) {
    const QString propre = QDir::cleanPath(dossier);
    if (QFileInfo(propre).isDir())
        return true;
    const QString parent = QFileInfo(propre).path();
    if (parent == propre || !creeDossierPrive(parent))
        return false;
    return QDir().mkdir(propre, kPrive) || QFileInfo(propre).isDir();
}

QString canonique(const QString& chemin) {
    const QString c = QFileInfo(chemin).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(chemin) : c;
}

// True when `dossierFichiers` is the "files" folder of a trash: the home trash, or a volume's
// ".Trash-<uid>" or ".Trash/<uid>".
bool estDossierFichiersDUneCorbeille(const QString& dossierFichiers) {
    const QFileInfo fichiers(dossierFichiers);
    if (fichiers.fileName() != QLatin1String("files"))
        return false;
    const QString corbeille = canonique(fichiers.path());
    if (corbeille == canonique(corbeilleMaison()))
        return true;
    const QString uid = QString::number(::getuid());
    const QFileInfo info(corbeille);
    if (info.fileName() == QLatin1String(".Trash-") + uid)
        return true;
    return info.fileName() == uid && QFileInfo(info.path()).fileName() == QLatin1String(".Trash");
}

bool existe(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

QString refus(const QString& chemin, const QString& raison) {
    return QStringLiteral("La corbeille du système n'a pas pu recevoir « %1 » : %2").arg(chemin, raison);
}

} // namespace

QString metALaCorbeille(const QString& chemin) {
    if (chemin.isEmpty())
        return refus(chemin, QStringLiteral("aucun chemin donné"));
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    if (absolu == QLatin1String("/"))
        return refus(absolu, QStringLiteral("la racine ne peut pas y aller"));
    if (!existe(absolu))
        return refus(absolu, QStringLiteral("ce fichier ou répertoire n'existe pas"));

    const QString maison = corbeilleMaison();
    if (!creeDossierPrive(maison + QStringLiteral("/files")) ||
        !creeDossierPrive(maison + QStringLiteral("/info")))
        return refus(absolu, QStringLiteral("la corbeille %1 ne peut pas être créée").arg(maison));

    QFile entree(absolu);
    if (!entree.moveToTrash())
        return refus(absolu, entree.errorString());
    const QString dansLaCorbeille = entree.fileName(); // the entry's name in the trash
    // What Qt reports is checked: the entry must really be in a trash and gone from its place.
    if (dansLaCorbeille.isEmpty() || !existe(dansLaCorbeille) ||
        !estDossierFichiersDUneCorbeille(QFileInfo(dansLaCorbeille).path())) {
        // Moved somewhere that is no trash: it goes back to its place when it can.
        if (!dansLaCorbeille.isEmpty() && existe(dansLaCorbeille) && !existe(absolu))
            QDir().rename(dansLaCorbeille, absolu);
        return refus(absolu, QStringLiteral("l'entrée n'est pas arrivée dans une corbeille (%1)")
                                 .arg(dansLaCorbeille));
    }
    if (existe(absolu))
        return refus(absolu, QStringLiteral("l'entrée est toujours à sa place"));
    return {};
}
