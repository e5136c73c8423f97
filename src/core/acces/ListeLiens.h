#pragma once

#include "ListeTriee.h"

#include <functional>

// The main window's links while the program runs: the master copy that the manager edits and
// that file operations keep in step with the files they move, rename or delete. Whoever shows
// the links is told of every change.
class ListeLiens {
public:
    const ListeTriee& liste() const { return liste_; }

    void remplace(const QStringList& lignes);
    // The index of the first link to `chemin` (see liens::ChercheCible); -1 when none.
    int ChercheCible(const QString& chemin) const;
    // The link at `index` points at `chemin` and keeps its place and its text.
    void recible(int index, const QString& chemin);
    void retire(int index);
    // A file went from `source` to `cible` (moved or renamed): the first link to it follows.
    // The link's index, or -1 when none led to it.
    int suit(const QString& source, const QString& cible);
    // What a batch that moved links says at its end: "N Accès direct(s) modifié(s)".
    static QString avisModifies(int nombre);

    void setSurChangement(std::function<void()> surChangement) {
        surChangement_ = std::move(surChangement);
    }

private:
    void change();

    ListeTriee liste_;
    std::function<void()> surChangement_;
};
