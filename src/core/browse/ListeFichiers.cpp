#include "ListeFichiers.h"

#include <QDir>
#include <QStorageInfo>

QStringList motifsImages() {
    return QStringLiteral("*.bmp;*.jpg;*.pcx;*.png;*.tif;*.gif;*.tga;*.ico;*.jpeg;*.wmf;*.emf;"
                          "*.pxm;*.cur")
        .split(u';');
}

QStringList fichiersDuDossier(const QString& dossier, const QStringList& motifs) {
    return QDir(dossier).entryList(motifs, QDir::Files | QDir::Hidden,
                                   QDir::Name | QDir::IgnoreCase);
}

QStringList sousDossiers(const QString& dossier) {
    const QDir d(dossier);
    QStringList noms =
        d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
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
