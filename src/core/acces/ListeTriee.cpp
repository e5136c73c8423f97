/*
 * Keeps a QStringList in case-insensitive locale order: remplace sorts a whole list stably, ajoute
 * inserts one line in its place, and change and retire do nothing for an index outside the list.
 */
#include "ListeTriee.h"

#include <QCollator>

#include <algorithm>

bool avantSansCasse(const QString& a, const QString& b) {
    // One collator per thread: building one reads the locale's rules.
    thread_local const QCollator collateur = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collateur.compare(a, b) < 0;
}

void ListeTriee::remplace(const QStringList& lignes) {
    lignes_ = lignes;
    std::stable_sort(lignes_.begin(), lignes_.end(), avantSansCasse);
}

int ListeTriee::ajoute(const QString& ligne) {
    // upper_bound puts a new line after every line that compares equal to it, so equal lines keep
    // the order they came in.
    const auto place = std::upper_bound(lignes_.begin(), lignes_.end(), ligne, avantSansCasse);
    const auto index = static_cast<int>(place - lignes_.begin());
    lignes_.insert(index, ligne);
    return index;
}

void ListeTriee::change(int index, const QString& ligne) {
    if (index >= 0 && index < taille())
        lignes_[index] = ligne;
}

void ListeTriee::retire(int index) {
    if (index >= 0 && index < taille())
        lignes_.removeAt(index);
}
