#pragma once

#include <QDateTime>
#include <QString>

// What the system says of one path, asked by the name's own bytes, so that a name that is not
// valid UTF-8 is found too (Qt's file classes cannot reach it).
struct EtatFichier {
    bool existe = false;
    bool regulier = false; // a file (a link is followed), not a folder or a device
    qint64 taille = 0;
    QDateTime modification;
};

EtatFichier etatFichier(const QString& chemin);
