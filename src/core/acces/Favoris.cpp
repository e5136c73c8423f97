/*
 * Keeps the favourite folders in a sorted list tied to the path given to charge. After each
 * addition or removal, it rewrites that file with ecritFichierLignes.
 */
#include "Favoris.h"

#include "FichierLignes.h"

bool Favoris::charge(const QString& chemin) {
    chemin_ = chemin;
    LignesLues lues = lisFichierLignes(chemin);
    liste_.remplace(std::move(lues.lignes));
    return !lues.tropGrand;
}

bool Favoris::contient(const QString& dossier) const { return liste_.lignes().contains(dossier); }

QString Favoris::ajoute(const QString& dossier) {
    liste_.ajoute(dossier);
    return sauve();
}

QString Favoris::retire(int index) {
    if (index < 0 || index >= liste_.taille())
        return {};
    liste_.retire(index);
    return sauve();
}

QString Favoris::sauve() const {
    // Before charge has set a path, changes stay in memory and report no error.
    return chemin_.isEmpty() ? QString() : ecritFichierLignes(chemin_, liste_.lignes());
}
