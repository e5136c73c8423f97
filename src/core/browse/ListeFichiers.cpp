/*
 * Reads a folder through the name's raw bytes with opendir and readdir, sorts each list with
 * trieNoms, and offers narrower wrappers over that read. It also lists mounted volumes, finds a
 * path's volume and tests whether a folder can be entered.
 */
#include "ListeFichiers.h"

#include "core/batch/SortiesProvisoires.h"
#include "core/shell/NomsOctets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void trieNoms(QStringList& noms) {
    // Folding each name once and comparing the folded texts is much cheaper than folding
    // inside every comparison of the sort.
    struct Cle {
        QString pliee;
        qsizetype index;
    };
    std::vector<Cle> cles;
    cles.reserve(static_cast<std::size_t>(noms.size()));
    for (qsizetype i = 0; i < noms.size(); ++i)
        cles.push_back({noms.at(i).toCaseFolded(), i});
    // Ties on the folded text are broken by the exact names, so "Abc" and "abc" always come out in
    // the same order whatever the input order.
    std::sort(cles.begin(), cles.end(), [&](const Cle& a, const Cle& b) {
        if (a.pliee != b.pliee)
            return a.pliee < b.pliee;
        return noms.at(a.index) < noms.at(b.index);
    });
    QStringList triees;
    triees.reserve(noms.size());
    for (const Cle& c : cles)
        triees.append(std::move(noms[c.index]));
    noms = std::move(triees);
}

ContenuDossier lisDossier(const QString& dossier, const Masque& images, const Masque& pages) {
    ContenuDossier contenu;
    DIR* d = opendir(octetsDuNom(dossier).constData());
    if (!d)
        return contenu;
    contenu.lisible = true;
    while (const dirent* e = readdir(d)) {
        unsigned char type = e->d_type;
        // fstatat follows the link; a broken link fails and is skipped.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info;
            if (fstatat(dirfd(d), e->d_name, &info, 0) != 0)
                continue;
            type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            // Hidden folders stay out of the list, and "." and ".." are not sub-folders.
            if (e->d_name[0] != '.')
                contenu.sousDossiers.append(nomDepuisOctets(e->d_name));
            continue;
        }
        if (type != DT_REG)
            continue;
        const QString nom = nomDepuisOctets(e->d_name);
        // A picture being written, or left half-made by a run that ended, is no picture yet.
        if (e->d_name[0] == '.' && estSortieProvisoire(nom))
            continue;
        // A file both masks accept appears in both lists.
        if (images.accepte(nom))
            contenu.fichiers.append(nom);
        if (pages.accepte(nom))
            contenu.pages.append(nom);
    }
    closedir(d);
    trieNoms(contenu.fichiers);
    trieNoms(contenu.pages);
    trieNoms(contenu.sousDossiers);
    // Added after the sort, so ".." stays first.
    if (!QDir(dossier).isRoot())
        contenu.sousDossiers.prepend(QStringLiteral(".."));
    return contenu;
}

QStringList fichiersDuDossier(const QString& dossier, const Masque& masque) {
    // A mask built from an empty text has no patterns and accepts nothing, so the page list stays
    // empty.
    return lisDossier(dossier, masque, Masque(QString())).fichiers;
}

QStringList sousDossiers(const QString& dossier) {
    return lisDossier(dossier, Masque(QString()), Masque(QString())).sousDossiers;
}

QStringList volumesMontes() {
    QStringList racines;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !racines.contains(v.rootPath()))
            racines.append(v.rootPath());
    // Duplicate roots are kept out by the contains test above.
    racines.sort();
    return racines;
}

QString volumeDe(const QString& dossier) {
    QString chemin = dossier;
    // Climbs toward the root until an existing path is found; it stops where adding "/.." no
    // longer changes the path, as for "/".
    while (!QFileInfo::exists(chemin) && chemin != QDir::cleanPath(chemin + QStringLiteral("/..")))
        chemin = QDir::cleanPath(chemin + QStringLiteral("/.."));
    return QStorageInfo(chemin).rootPath();
}

bool dossierEntrable(const QString& dossier) {
    // Asked of the system by the name's bytes, which need not be UTF-8.
    const QByteArray octets = octetsDuNom(dossier);
    struct stat etat {};
    // X_OK on a folder is the permission to enter it.
    return ::stat(octets.constData(), &etat) == 0 && S_ISDIR(etat.st_mode) &&
           ::access(octets.constData(), X_OK) == 0;
}
