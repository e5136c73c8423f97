/*
 * Turns a QListView into a grid of equal cells over a ModeleVignettes, drawn by DelegueVignettes.
 * After each filling, scroll, resize or row removal, demandeEcran finds the rows on screen and
 * asks the model for their thumbnails. The scroll, resize and removal triggers go through the
 * ecranChange_ timer, so several such events in one pass of the event loop give a single request.
 */
#include "EcranVignettes.h"

#include "DelegueVignettes.h"
#include "ModeleVignettes.h"

#include <QEvent>
#include <QListView>
#include <QScrollBar>

EcranVignettes::EcranVignettes(QListView& vue, int taille, qint64 memoire, QObject* parent)
    : QObject(parent), vue_(vue), modele_(new ModeleVignettes(taille, memoire, this)) {
    auto* delegue = new DelegueVignettes(taille, &vue_);
    vue_.setModel(modele_);
    vue_.setItemDelegate(delegue);
    vue_.setViewMode(QListView::IconMode);
    vue_.setMovement(QListView::Static);
    vue_.setResizeMode(QListView::Adjust);
    vue_.setWrapping(true);
    // Equal cells: thousands of files are laid out at once.
    vue_.setUniformItemSizes(true);
    // The grid uses the delegate's fixed cell size, so the layout never needs per-row sizes.
    vue_.setGridSize(delegue->taillesCellule(vue_.fontMetrics()));
    vue_.setSelectionMode(QAbstractItemView::SingleSelection);
    vue_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue_.setFrameShape(QFrame::NoFrame);
    // The picture area's colour shows through, as the options set it.
    vue_.viewport()->setAutoFillBackground(false);
    vue_.setAutoFillBackground(false);

    ecranChange_.setSingleShot(true);
    // A zero-interval single-shot timer fires once the pending events have been handled, and
    // restarting it before then does not add a second call.
    ecranChange_.setInterval(0);
    connect(&ecranChange_, &QTimer::timeout, this, [this] { demandeEcran(); });
    connect(vue_.verticalScrollBar(), &QScrollBar::valueChanged, &ecranChange_,
            qOverload<>(&QTimer::start));
    // Rows removed while the view is up pull later files onto the screen, and those files need
    // their thumbnails requested too.
    connect(modele_, &QAbstractItemModel::rowsRemoved, &ecranChange_, qOverload<>(&QTimer::start));
    vue_.viewport()->installEventFilter(this);
}

void EcranVignettes::montre(const QStringList& chemins) {
    modele_->remplit(chemins);
    vue_.clearSelection();
    vue_.setCurrentIndex({});
    vue_.scrollToTop();
    // This call is direct, so the view may not be laid out yet; demandeEcran then falls back to a
    // first screenful.
    demandeEcran();
}

void EcranVignettes::vide() {
    // Stopping the timer first keeps a pending request from running against the emptied model.
    ecranChange_.stop();
    modele_->vide();
}

bool EcranVignettes::eventFilter(QObject* objet, QEvent* e) {
    if (objet == vue_.viewport() && e->type() == QEvent::Resize)
        ecranChange_.start();
    return QObject::eventFilter(objet, e);
}

void EcranVignettes::demandeEcran() {
    if (modele_->rowCount() == 0)
        return;
    // The rows under a grid of points over the viewport: the first and last on screen.
    const QSize cellule = vue_.gridSize();
    const QRect ecran = vue_.viewport()->rect();
    int premiere = modele_->rowCount(), derniere = -1;
    // The grid is probed every half cell, with each point clamped inside the viewport, so no row
    // or column of cells is stepped over.
    for (int y = ecran.top() + 1; y < ecran.bottom() + cellule.height(); y += cellule.height() / 2)
        for (int x = ecran.left() + 1; x < ecran.right() + cellule.width();
             x += cellule.width() / 2) {
            const QModelIndex i = vue_.indexAt(
                QPoint(std::min(x, ecran.right() - 1), std::min(y, ecran.bottom() - 1)));
            if (i.isValid()) {
                premiere = std::min(premiere, i.row());
                derniere = std::max(derniere, i.row());
            }
        }
    if (derniere < 0) { // not laid out yet: the first screenful
        premiere = 0;
        // For example, a 600x400 viewport with 140x158 cells gives 4 columns and 400/158 + 1 = 3
        // rows, so rows 0 to 11.
        const int colonnes = std::max(1, ecran.width() / std::max(1, cellule.width()));
        const int lignes = std::max(1, ecran.height() / std::max(1, cellule.height()) + 1);
        derniere = colonnes * lignes - 1;
    }
    // The last argument is the number of rows found on screen.
    modele_->demandeLignes(premiere, derniere, derniere - premiere + 1);
}
