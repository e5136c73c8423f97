/*
 * Holds the view's rows as path and id pairs, and keeps the thumbnails that the FabriqueVignettes
 * member sends back through recoit in a cache bounded in kilobytes. demandeLignes asks for
 * whatever the visible and following rows still lack. recoit stores each picture, or drops the row
 * of an unreadable file, and signals once the screen is complete.
 */
#include "ModeleVignettes.h"

#include <algorithm>

ModeleVignettes::ModeleVignettes(int taille, qint64 memoire, QObject* parent)
    : QAbstractListModel(parent), fabrique_(taille) {
    // Costs in kilobytes: QCache counts in int.
    vignettes_.setMaxCost(static_cast<int>(memoire >> 10));
    connect(&fabrique_, &FabriqueVignettes::vignetteFaite, this, &ModeleVignettes::recoit);
}

void ModeleVignettes::remplit(const QStringList& chemins) {
    beginResetModel();
    // The series changes before anything else, so a thumbnail of the previous filling that arrives
    // later fails the check in recoit.
    ++serie_;
    fabrique_.annuleTout();
    vignettes_.clear();
    ecran_.clear();
    entrees_.clear();
    entrees_.reserve(chemins.size());
    for (int i = 0; i < chemins.size(); ++i)
        entrees_.append({chemins.at(i), i});
    endResetModel();
}

void ModeleVignettes::vide() {
    remplit({});
}

QString ModeleVignettes::nom(int ligne) const {
    const QString& c = entrees_.at(ligne).chemin;
    return c.mid(c.lastIndexOf(u'/') + 1);
}

int ModeleVignettes::ligneDe(int id) const {
    const auto it = std::lower_bound(entrees_.cbegin(), entrees_.cend(), id,
                                     [](const Entree& e, int i) { return e.id < i; });
    return it != entrees_.cend() && it->id == id ? static_cast<int>(it - entrees_.cbegin()) : -1;
}

const QImage* ModeleVignettes::vignette(int ligne) const {
    return vignettes_.object(entrees_.at(ligne).id);
}

void ModeleVignettes::demandeLignes(int premiere, int derniere, int apres) {
    premiere = std::max(0, premiere);
    // On an empty model fin is -1 and nothing is asked.
    const int fin = std::min(static_cast<int>(entrees_.size()) - 1, derniere + apres);
    QList<FabriqueVignettes::Demande> demandes;
    ecran_.clear();
    for (int ligne = premiere; ligne <= fin; ++ligne) {
        const Entree& e = entrees_.at(ligne);
        if (vignettes_.contains(e.id))
            continue;
        demandes.append({e.id, e.chemin});
        if (ligne <= derniere)
            ecran_.insert(e.id);
    }
    fabrique_.demande(serie_, demandes);
    if (ecran_.isEmpty())
        emit ecranMontre();
}

bool ModeleVignettes::ecranComplet() const {
    return ecran_.isEmpty();
}

void ModeleVignettes::recoit(int serie, int id, const QImage& vignette) {
    if (serie != serie_)
        return;
    const int ligne = ligneDe(id);
    if (ligne < 0)
        return;
    if (vignette.isNull()) {
        beginRemoveRows({}, ligne, ligne);
        entrees_.removeAt(ligne);
        endRemoveRows();
    } else {
        // The cost is in kilobytes and at least 1: a 256 by 192 RGB32 picture takes 196608 bytes,
        // a cost of 192.
        vignettes_.insert(id, new QImage(vignette),
                          std::max<qsizetype>(1, vignette.sizeInBytes() >> 10));
        emit dataChanged(index(ligne), index(ligne), {Qt::DecorationRole});
    }
    if (ecran_.remove(id) && ecran_.isEmpty())
        emit ecranMontre();
}

int ModeleVignettes::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entrees_.size());
}

QVariant ModeleVignettes::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entrees_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return nom(index.row());
    case Qt::ToolTipRole:
        return chemin(index.row());
    case Qt::DecorationRole:
        if (const QImage* v = vignette(index.row()))
            return *v;
        return {};
    default:
        return {};
    }
}
