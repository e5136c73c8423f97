#include "FichiersRecherches.h"

#include "core/browse/ListeFichiers.h"
#include "core/shell/NomsOctets.h"

#include <QHash>

#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct ContenuLu {
    QList<FichierTrouve> fichiers; // bare names for now
    QStringList dossiers;
};

// Files by name without regard to case, as trieNoms orders names.
void trieFichiers(QList<FichierTrouve>& fichiers) {
    QStringList noms;
    QHash<QString, FichierTrouve> parNom;
    for (FichierTrouve& f : fichiers) {
        noms.append(f.relatif);
        parNom.insert(f.relatif, std::move(f));
    }
    trieNoms(noms);
    fichiers.clear();
    for (const QString& nom : noms)
        fichiers.append(parNom.take(nom));
}

// One read of a folder: the names of the files the mask accepts and of the folders to enter.
ContenuLu lis(const QString& dossier, const Masque& masque) {
    ContenuLu contenu;
    DIR* d = opendir(octetsDuNom(dossier).constData());
    if (!d)
        return contenu;
    while (const dirent* e = readdir(d)) {
        unsigned char type = e->d_type;
        // Where the file system does not tell the kind, the entry itself is asked (a link is
        // not followed for that).
        struct stat info;
        if (type == DT_UNKNOWN) {
            if (fstatat(dirfd(d), e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                   : S_ISREG(info.st_mode) ? DT_REG
                   : S_ISLNK(info.st_mode) ? DT_LNK
                                           : DT_UNKNOWN;
        }
        // A folder is entered unless hidden or reached by a link (which could lead round in a
        // circle); anything else the mask accepts is stat'ed, and a link to a file counts as
        // that file.
        if (type == DT_DIR) {
            if (e->d_name[0] != '.')
                contenu.dossiers.append(nomDepuisOctets(e->d_name));
            continue;
        }
        if (type != DT_REG && type != DT_LNK)
            continue;
        const QString nom = nomDepuisOctets(e->d_name);
        if (!masque.accepte(nom) || fstatat(dirfd(d), e->d_name, &info, 0) != 0)
            continue;
        if (S_ISREG(info.st_mode))
            contenu.fichiers.append({nom, info.st_size, info.st_dev, info.st_ino});
    }
    closedir(d);
    trieFichiers(contenu.fichiers);
    return contenu;
}

} // namespace

QList<FichierTrouve> fichiersRecherches(const QString& dossier, const Masque& masque,
                                        bool sousDossiers, const std::atomic<bool>& arret) {
    // The folders still to read, by their relative path (without its final "/") folded for the
    // comparison. A folder's
    // path sorts after its parent's, so taking the smallest each time walks the folders in the
    // order of their sorted paths while reading each folder only once.
    std::set<std::pair<QString, QString>> aLire{{QString(), QString()}};
    QList<FichierTrouve> trouves;
    while (!aLire.empty() && !arret) {
        const QString relatif = aLire.begin()->second;
        aLire.erase(aLire.begin());
        ContenuLu contenu = lis(dossier + relatif, masque);
        for (FichierTrouve& f : contenu.fichiers) {
            f.relatif.prepend(relatif);
            trouves.append(std::move(f));
        }
        if (!sousDossiers)
            break;
        for (const QString& nom : contenu.dossiers) {
            const QString chemin = relatif + nom;
            aLire.emplace(chemin.toCaseFolded(), chemin + u'/');
        }
    }
    return trouves;
}
