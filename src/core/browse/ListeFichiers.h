#pragma once

#include "Masque.h"

#include <QString>
#include <QStringList>

// Bare names of the regular files of `dossier` (hidden and read-only ones included, folders and
// other kinds of entries not) that the mask accepts, in ascending order without regard to case.
// One read of the folder: the entry type comes with the entry, no file is examined further.
QStringList fichiersDuDossier(const QString& dossier, const Masque& masque);

// Names of the sub-folders of `dossier`, ".." first unless it is the root, in ascending order.
QStringList sousDossiers(const QString& dossier);

// Root paths of the mounted file systems that can be browsed, the "drives" of the drive list.
QStringList volumesMontes();

// Sorts names ascending without regard to case (names equal but for case keep a fixed order).
void trieNoms(QStringList& noms);
