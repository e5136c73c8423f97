#include "ListeFichiers.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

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

QStringList fichiersDuDossier(const QString& dossier, const Masque& masque) {
    // readdir gives the entry type with the name on the file systems we meet; only entries of
    // unknown type and symbolic links (listed when they lead to a file) cost a stat.
    QStringList noms;
    const QByteArray chemin = QFile::encodeName(dossier);
    DIR* d = opendir(chemin.constData());
    if (!d)
        return noms;
    while (const dirent* e = readdir(d)) {
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        const QString nom = QFile::decodeName(e->d_name);
        if (!masque.accepte(nom))
            continue;
        if (e->d_type != DT_REG) {
            struct stat info;
            if (fstatat(dirfd(d), e->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
                continue;
        }
        noms.append(nom);
    }
    closedir(d);
    trieNoms(noms);
    return noms;
}

QStringList sousDossiers(const QString& dossier) {
    const QDir d(dossier);
    QStringList noms = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    trieNoms(noms);
    if (!d.isRoot())
        noms.prepend(QStringLiteral(".."));
    return noms;
}

QStringList volumesMontes() {
    QStringList racines;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !racines.contains(v.rootPath()))
            racines.append(v.rootPath());
    racines.sort();
    return racines;
}
