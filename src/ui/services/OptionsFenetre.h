#pragma once

#include "core/shell/FormeOptions.h"

#include <QString>

class Reglages;
class TableLibelles;

// What the options dialog reads from the main window and applies to it: the values it edits,
// their preview while it is open, and where the settings and the desktop shortcut go.
class OptionsFenetre {
public:
    virtual ~OptionsFenetre() = default;

    // The values the dialog opens with, as the window runs now.
    virtual ValeursOptions valeursOptions() const = 0;
    // OK: the values become the window's.
    virtual void appliqueOptionsOK(const ValeursOptions& v) = 0;
    // Previews, put back on Cancel.
    virtual void appliquePoliceListes(const QString& famille, int taille) = 0;
    virtual void appliqueCouleurImage(int couleur) = 0;
    virtual void appliquePositionOnglets(int position) = 0;
    // Where OK writes the settings, and the labels their keys come from.
    virtual Reglages& reglages() = 0;
    virtual const TableLibelles& libelles() const = 0;
    // The program's read-only resources (its icon), ending with "/", and the user's desktop.
    virtual QString dossierRessources() const = 0;
    virtual QString dossierBureau() const = 0;
};
