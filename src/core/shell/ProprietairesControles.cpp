/*
 * Gives each named control to the first feature that claims it.
 */
#include "ProprietairesControles.h"

bool ProprietairesControles::reclame(const QString& nom, const QString& proprietaire) {
    const auto it = proprietaires_.constFind(nom);
    if (it == proprietaires_.constEnd()) {
        proprietaires_.insert(nom, proprietaire);
        return true;
    }
    // A claim repeated by the same owner succeeds and changes nothing.
    return *it == proprietaire;
}
