#pragma once

#include "ListeTriee.h"

#include <QString>

// What the link manager does with its copy of the links, apart from showing them: the entry
// being edited, creating, changing and deleting entries, and checking a target. The dialog
// shows this state and saves the list after each change.
class GestionLiens {
public:
    // On every show: the main list's links, nothing edited.
    void ouvre(const QStringList& lignes);

    const ListeTriee& liste() const { return liste_; }
    int entreeEditee() const { return entreeEditee_; }

    // "Créer" may be pressed: the text holds something other than blanks.
    static bool creationPermise(const QString& texte);

    // Double click on an entry: it becomes the edited entry; false when none is selected.
    bool edite(int index);
    // "Créer": a new entry (the sorted list puts it in its place); returns its index.
    int cree(const QString& texte, const QString& cible);
    // "Modifier": the edited entry takes the text and target and keeps its place; false when
    // no entry is being edited.
    bool modifie(const QString& texte, const QString& cible);
    // "Supprimer", once confirmed: the selected entry leaves the list (nothing when none).
    void supprime(int selection);

    // "Vérifier": what the target is on disk.
    enum class Verification { Rien, DossierExiste, DossierAbsent, FichierExiste, FichierAbsent };
    static Verification verifie(const QString& cible);

private:
    ListeTriee liste_;
    int entreeEditee_ = -1;
};
