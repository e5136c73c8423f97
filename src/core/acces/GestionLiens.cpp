/*
 * Holds a sorted copy of the link lines and the index of the entry being edited, -1 when none.
 * edite sets that index, modifie uses it, and every change to the list resets it to -1.
 */
#include "GestionLiens.h"

#include "LiensAcces.h"

#include <QFileInfo>

void GestionLiens::ouvre(const QStringList& lignes) {
    liste_.remplace(lignes);
    entreeEditee_ = -1;
}

bool GestionLiens::creationPermise(const QString& texte) { return !texte.trimmed().isEmpty(); }

bool GestionLiens::edite(int index) {
    if (index < 0 || index >= liste_.taille())
        return false;
    entreeEditee_ = index;
    return true;
}

int GestionLiens::cree(const QString& texte, const QString& cible) {
    entreeEditee_ = -1;
    // Sorting may shift indexes, so any edit in progress is dropped.
    return liste_.ajoute(liens::ligne(texte, cible));
}

bool GestionLiens::modifie(const QString& texte, const QString& cible) {
    // Checked again because the list may have been replaced or shortened since edite.
    if (entreeEditee_ < 0 || entreeEditee_ >= liste_.taille())
        return false;
    liste_.change(entreeEditee_, liens::ligne(texte, cible));
    entreeEditee_ = -1;
    return true;
}

void GestionLiens::supprime(int selection) {
    liste_.retire(selection);
    entreeEditee_ = -1;
}

GestionLiens::Verification GestionLiens::verifie(const QString& cible) {
    if (cible.isEmpty())
        return Verification::Rien;
    const QFileInfo info(cible);
    // The trailing "/" alone decides the kind: "/photos/" is checked as a folder. "/photos" is
    // checked as a file and gives FichierAbsent even when it is a folder.
    if (liens::estDossier(cible))
        // The folder must be one the user can enter, as making it the current folder would.
        return info.isDir() && info.isExecutable() ? Verification::DossierExiste
                                                   : Verification::DossierAbsent;
    return info.isFile() ? Verification::FichierExiste : Verification::FichierAbsent;
}
