/*
 * Path helpers and the create, rename and delete checks of the folder manager, each reporting a
 * Refus. creeRepertoire and renommeRepertoire first require that the current folder can be
 * entered. They then build the target with cheminACreer and act on disk.
 */
#include "GestionRepertoires.h"

#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace repertoires {

QString cheminACreer(const QString& courant, const QString& nom) {
    // "/photos/" + "a" and "/photos" + "/a" both give "/photos/a".
    if (courant.endsWith(u'/') || nom.startsWith(u'/'))
        return courant + nom;
    return courant + u'/' + nom;
}

bool estRacineDeVolume(const QString& dossier) {
    const QString propre = QDir::cleanPath(dossier);
    return propre == QLatin1String("/") || volumeDe(propre) == propre;
}

QString parentDe(const QString& dossier) {
    // Cleaning first drops a trailing "/": "/photos/a/" gives "/photos".
    return QFileInfo(QDir::cleanPath(dossier)).path();
}

Refus creeRepertoire(const QString& courant, const QString& nom) {
    if (nom.isEmpty() || !dossierEntrable(courant))
        return Refus::Inaccessible;
    const QString chemin = cheminACreer(courant, nom);
    // mkpath must succeed and the path must then be a folder; a file of that name counts as Echec.
    return QDir().mkpath(chemin) && QFileInfo(chemin).isDir() ? Refus::Aucun : Refus::Echec;
}

namespace {

// Renames without ever replacing what `vers` names. Where the file system cannot refuse the
// replacement itself, the target is checked first and rename() used.
bool renommeSansRemplacer(const QString& de, const QString& vers) {
    const QByteArray source = QFile::encodeName(de);
    const QByteArray cible = QFile::encodeName(vers);
    // With RENAME_NOREPLACE, the kernel itself fails with EEXIST when `vers` exists.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, cible.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the flag or call is not supported here. Any other error, EEXIST
    // included, is a refusal.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    const QFileInfo occupe(vers);
    // isSymLink catches a link whose target is missing, which exists() reports as absent.
    if (occupe.exists() || occupe.isSymLink())
        return false;
    return std::rename(source.constData(), cible.constData()) == 0;
}

} // namespace

Refus renommeRepertoire(const QString& courant, const QString& nom) {
    if (nom.isEmpty() || nom.contains(u'/') || nom == QLatin1String(".") ||
        nom == QLatin1String("..") || courant.isEmpty() || estRacineDeVolume(courant) ||
        !dossierEntrable(courant))
        return Refus::Inaccessible;
    // Example: "/photos/a/" becomes "/photos/a", and the name "b" gives "/photos/b".
    const QString ancien = sansSeparateurFinal(QDir::cleanPath(courant));
    const QString nouveau = cheminACreer(parentDe(ancien), nom);
    return renommeSansRemplacer(ancien, nouveau) ? Refus::Aucun : Refus::Echec;
}

Refus suppressionPermise(const QString& courant) {
    return courant.isEmpty() || estRacineDeVolume(courant) ? Refus::NonSupprimable : Refus::Aucun;
}

} // namespace repertoires
