#pragma once

#include <QMap>
#include <QString>

// The fields of the rename dialog a person types into.
enum class ChampRenommer { Nom, Racine, Compteur };

// What follows a change typed into one of those fields, besides keeping the text.
struct SuiteSaisie {
    // The counter field put back, with a beep: to the label that stands for any value (an
    // emptied root leaves nothing to count from), or to the first value (no counter was typed).
    enum class Compteur { Garde, Joker, Premier };

    QString defaut;     // objectName of the button Enter presses from now on; empty: unchanged
    bool refus = false; // the text is no name: label 330 is told and the field keeps the focus
    Compteur compteur = Compteur::Garde;

    bool operator==(const SuiteSaisie&) const = default;
};

// What the rename dialog shows, apart from its widgets: which controls serve the chosen mode,
// and what typing into a field does.
struct FormeRenommer {
    bool serie = false; // a root and a counter for several files, rather than one file's new name
    QString nom;        // the new name of the one file, without its extension
    QString racine;     // the root of the series' names
    QString compteur;   // the series' first value: "*" or a whole number

    // The enabled state of each control, by objectName: the "Fichier seul" group serves one file
    // and its OK waits for a name without "*", "?" or control characters; the "Série" group
    // serves a series. The group that does not apply is drawn greyed, headings included.
    QMap<QString, bool> actifs() const;
    // The field that has the focus when the dialog opens and takes a double-clicked file's name.
    QString champ() const;
    // What typing into `champ` does, the form holding the text as it now is. A root or counter
    // typed makes "Série" the default button, except the "*" counter, which changes nothing.
    SuiteSaisie apresSaisie(ChampRenommer champ) const;
};
