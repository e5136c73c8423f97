#pragma once

#include "core/shell/EtatCommandes.h"

// The one rule that enables the window's commands: what it is decided from, and applying it
// after a change.
class RegleCommandes {
public:
    virtual ~RegleCommandes() = default;

    virtual SituationCommandes situation() const = 0;
    virtual void appliqueEtatCommandes() = 0;
    // What the rule says of the control `commande` now (false for a name it does not know).
    bool permet(const char* commande) const;
};
