#pragma once

#include "RefusLot.h"

#include <QMap>
#include <QString>

#include <optional>

// What the miniature generator shows, apart from its widgets: the rules between its controls and
// the checks before a run.
struct FormeMiniatures {
    // Free sides, or one of the two shapes (which keep the picture's height).
    enum class Taille { Libre, Large16x9, Classique4x3 };

    Taille taille = Taille::Libre;
    int largeur = 0; // free sides: below 1, the side follows the other through the ratio
    int hauteur = 0;
    bool enCours = false; // a run is going
    int nbFichiers = 0;   // entries of the list
    QString format;       // the chosen format; empty while none is
    QString destin;       // the destination folder as typed
    QString texte;        // the text added to the names
    bool auDebut = false;
    bool enFin = false;

    // The enabled state of each control, by objectName: the sides serve the free size, and a
    // run leaves the whole dialog (named by its own objectName) closed to the person.
    QMap<QString, bool> actifs() const;
    // Free sizes need at least one side; the shapes need none.
    bool tailleDonnee() const { return taille != Taille::Libre || largeur >= 1 || hauteur >= 1; }
    // A text typed while it goes nowhere is put at the start of the names.
    bool texteVaAuDebut() const { return !texte.isEmpty() && !auDebut && !enFin; }
    // Why a run may not start now; nothing when it may.
    std::optional<RefusLot> refus() const;
};
