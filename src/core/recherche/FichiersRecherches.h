#pragma once

#include "core/browse/Masque.h"

#include <QList>
#include <QString>

#include <atomic>

// A file the search looks at: its path relative to the search folder, and what the system says
// of it (read through the folder in hand, which is cheaper than by the whole path later).
struct FichierTrouve {
    QString relatif;
    qint64 taille = 0;
    quint64 appareil = 0; // device and node: the same pair is the same file
    quint64 noeud = 0;
};

// The files a search looks at under `dossier` (ending with "/"): regular files whose names
// `masque` accepts, hidden and read-only ones included, their paths relative to `dossier` with
// "/" between the levels. The files of each folder come sorted by name without regard to case, and
// with `sousDossiers` the folders are taken in the order of their sorted paths. Hidden folders
// are not entered, as the folder list never shows them (a copy in the trash or a cache is no
// copy the user keeps), nor are links to folders, which could lead round in a circle. Setting
// `arret` ends the walk once the folder in hand is read.
QList<FichierTrouve> fichiersRecherches(const QString& dossier, const Masque& masque,
                                        bool sousDossiers, const std::atomic<bool>& arret);
