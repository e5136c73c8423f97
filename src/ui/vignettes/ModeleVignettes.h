#pragma once

#include "FabriqueVignettes.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QStringList>

// The files of the thumbnail view and the thumbnails made for them so far. The thumbnails are
// held in a cache of bounded memory: one scrolled far away may be dropped and is asked for
// again (from the shared cache on disk, quickly) when it comes back into view. A file whose
// thumbnail cannot be made leaves the view.
class ModeleVignettes : public QAbstractListModel {
    Q_OBJECT
public:
    // `memoire`: the bytes the held thumbnails may take.
    ModeleVignettes(int taille, qint64 memoire, QObject* parent = nullptr);

    // A new filling of the view: these files, in this order.
    void remplit(const QStringList& chemins);
    void vide();
    QString chemin(int ligne) const { return entrees_.at(ligne).chemin; }
    QString nom(int ligne) const;
    // The thumbnail of the row, when made and held.
    const QImage* vignette(int ligne) const;

    // Asks for the thumbnails of rows `premiere` to `derniere` (those on screen) first, then of
    // the `apres` rows after them; work for any other row is dropped.
    void demandeLignes(int premiere, int derniere, int apres);
    // Every row of the last request's screen has its thumbnail.
    bool ecranComplet() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The rows on screen all have their thumbnails.
    void ecranMontre();

private:
    struct Entree {
        QString chemin;
        int id; // increasing along the rows, kept when rows before it leave
    };
    void recoit(int serie, int id, const QImage& vignette);
    int ligneDe(int id) const;

    FabriqueVignettes fabrique_;
    QList<Entree> entrees_;
    QCache<int, QImage> vignettes_;
    QSet<int> ecran_; // ids of the rows on screen still without a thumbnail
    int serie_ = 0;
};
