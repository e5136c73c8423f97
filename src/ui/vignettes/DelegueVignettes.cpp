/*
 * Paints each cell of the thumbnail view and gives every cell one fixed size, computed from the
 * thumbnail side taille_, a fixed margin and the font's height.
 */
#include "DelegueVignettes.h"

#include <QPainter>

QSize DelegueVignettes::taillesCellule(const QFontMetrics& police) const {
    // For example, with taille_ 128, a margin of 6 and a font 16 pixels high, every cell is 140 x
    // 158.
    return {taille_ + 2 * kMarge, taille_ + 2 * kMarge + police.height() + 2};
}

QSize DelegueVignettes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return taillesCellule(option.fontMetrics);
}

void DelegueVignettes::paint(QPainter* p, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect cellule = option.rect;
    const QRect carre(cellule.left() + kMarge, cellule.top() + kMarge, taille_, taille_);
    p->save();
    const QImage vignette = index.data(Qt::DecorationRole).value<QImage>();
    if (vignette.isNull()) {
        p->setPen(QColor(200, 200, 200));
        p->drawRect(carre.adjusted(0, 0, -1, -1));
    } else {
        // The thumbnail fits the square without ever being enlarged: a 400x300 thumbnail draws at
        // 128x96, offset 16 pixels down, while a 64x48 one keeps its own size and is centred.
        const QSize s =
            vignette.size().scaled(carre.size(), Qt::KeepAspectRatio).boundedTo(vignette.size());
        const QRect ou(carre.left() + (taille_ - s.width()) / 2,
                       carre.top() + (taille_ - s.height()) / 2, s.width(), s.height());
        p->drawImage(ou, vignette);
    }
    // The name fills the strip from 2 pixels under the square to the cell's bottom, and is elided
    // in the middle to fit the strip's width.
    const QRect texte(cellule.left() + 2, carre.bottom() + 2, cellule.width() - 4,
                      cellule.bottom() - carre.bottom() - 2);
    p->setPen(option.palette.color(QPalette::WindowText));
    p->drawText(texte, Qt::AlignHCenter | Qt::AlignTop,
                option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                              Qt::ElideMiddle, texte.width()));
    if (option.state & QStyle::State_Selected) {
        p->setPen(QPen(QColor(0, 0, 255), 3));
        p->setBrush(Qt::NoBrush);
        // The frame is drawn 2 pixels inside the cell so its 3-pixel pen stays within the cell.
        p->drawRect(cellule.adjusted(2, 2, -2, -2));
    }
    p->restore();
}
