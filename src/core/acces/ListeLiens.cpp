/*
 * Wraps the sorted list of links and calls the surChangement_ callback after every change that
 * actually happens.
 */
#include "ListeLiens.h"

#include "LiensAcces.h"

void ListeLiens::remplace(const QStringList& lignes) {
    liste_.remplace(lignes);
    change();
}

int ListeLiens::ChercheCible(const QString& chemin) const { return liens::ChercheCible(liste_, chemin); }

void ListeLiens::recible(int index, const QString& chemin) {
    // An index out of range changes nothing and calls no one.
    if (index < 0 || index >= liste_.taille())
        return;
    liste_.change(index, liens::recible(liste_.ligne(index), chemin));
    change();
}

int ListeLiens::suit(const QString& source, const QString& cible) {
    const int index = ChercheCible(source);
    // When no link leads to `source`, the index is -1 and recible does nothing.
    recible(index, cible);
    return index;
}

QString ListeLiens::avisModifies(int nombre) {
    return QString::number(nombre) + QStringLiteral(" Accès direct(s) modifié(s)");
}

void ListeLiens::retire(int index) {
    if (index < 0 || index >= liste_.taille())
        return;
    liste_.retire(index);
    change();
}

void ListeLiens::change() {
    // With no callback set, changes happen silently.
    if (surChangement_)
        surChangement_();
}
