#pragma once

#include "Masque.h"

#include <QString>
#include <QStringList>

// What the folder pane shows of one folder, from a single read of it.
struct ContenuDossier {
    QStringList fichiers;     // regular files the picture mask accepts
    QStringList pages;        // regular files the page mask accepts
    QStringList sousDossiers; // visible sub-folders, ".." first unless the folder is the root
    bool lisible = false;     // false when the folder could not be read
};

// Reads the folder once: bare names of its regular files (hidden and read-only ones included,
// folders and other kinds of entries not) by mask, and its sub-folders, each list in ascending
// order without regard to case. The entry type comes with the entry; only links and entries of
// unknown type cost a stat.
ContenuDossier lisDossier(const QString& dossier, const Masque& images, const Masque& pages);

// The picture files alone.
QStringList fichiersDuDossier(const QString& dossier, const Masque& masque);

// Names of the sub-folders of `dossier`, ".." first unless it is the root, in ascending order.
QStringList sousDossiers(const QString& dossier);

// Root paths of the mounted file systems that can be browsed, the "drives" of the drive list.
QStringList volumesMontes();

// The root of the mounted file system that holds `dossier`; a folder that went away belongs to
// the volume of its nearest existing parent.
QString volumeDe(const QString& dossier);

// A folder the user can open: it exists and may be entered.
bool dossierEntrable(const QString& dossier);

// Sorts names ascending without regard to case (names equal but for case keep a fixed order).
void trieNoms(QStringList& noms);
