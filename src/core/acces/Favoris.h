#pragma once

#include "ListeTriee.h"

#include <QString>

// The favourite folders of the destination chooser: read at start from their file in the
// program's folder, and written back after each addition and removal so that they last from
// one run to the next.
class Favoris {
public:
    // Reads the file; a file that cannot be read leaves the list empty. False when the file
    // was too large to be a list of folders: it is neither read nor, later, replaced.
    bool charge(const QString& chemin);

    const ListeTriee& liste() const { return liste_; }
    // Whether a favourite is this very folder text (case counts).
    bool contient(const QString& dossier) const;
    // Adds the folder and writes the file; returns an empty text, or why the file could not be
    // written (the list keeps the folder).
    QString ajoute(const QString& dossier);
    // Removes the favourite at `index` and writes the file, as ajoute.
    QString retire(int index);

private:
    QString sauve() const;

    QString chemin_;
    ListeTriee liste_;
};
