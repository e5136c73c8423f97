/*
 * Gives the miniature dialog's enabled controls and its refusal. The shared checks come first,
 * then the size, then the destination.
 */
#include "FormeMiniatures.h"

QMap<QString, bool> FormeMiniatures::actifs() const {
    const bool ouvert = !enCours;
    const bool cotes = ouvert && taille == Taille::Libre;
    return {{"Tminiatures", ouvert}, {"BtGenerer", ouvert}, {"Largeur", cotes}, {"Hauteur", cotes}};
}

std::optional<RefusLot> FormeMiniatures::refus() const {
    if (std::optional<RefusLot> commun = refusCommun(enCours, nbFichiers, format))
        return commun;
    if (!tailleDonnee())
        return RefusLot{{438}};
    // Only this refusal sends the focus back to the destination field.
    if (destin.isEmpty())
        return RefusLot{{236}, true};
    return std::nullopt;
}
