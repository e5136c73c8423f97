#pragma once

#include <QString>
#include <QStringList>

// The patterns of the file list's first filter: every picture format the program reads.
QStringList motifsImages();

// Bare names of the regular files of `dossier` (hidden and read-only ones included) that match
// one of the patterns, in ascending order without regard to case.
QStringList fichiersDuDossier(const QString& dossier, const QStringList& motifs);

// Names of the sub-folders of `dossier`, ".." first unless it is the root, in ascending order.
QStringList sousDossiers(const QString& dossier);

// Root paths of the mounted file systems that can be browsed, the "drives" of the drive list.
QStringList volumesMontes();
