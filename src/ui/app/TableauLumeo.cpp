/*
 * Paints the program's picture onto a pixmap of the requested size, back to front: a vertical
 * gradient sky, a sun with a fading halo, two overlapping hills built by colline, then the
 * inscription when it is not empty. Every position and size is a fraction of the pixmap's width or
 * height, so the same scene scales to any size.
 */
#include "TableauLumeo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A hill whose crest rises from the left edge at `gauche` to `haut`, then falls to the right
// edge at `droite` (fractions of the height).
QPainterPath colline(QSizeF t, qreal gauche, qreal haut, qreal sommet, qreal droite) {
    QPainterPath p(QPointF(0, t.height() * gauche));
    // The control point's height is 2·haut − (gauche+droite)/2, so the curve's midpoint lands
    // exactly at haut; e.g. 0.72, 0.64, 0.82 give a control at 0.51 and a midpoint at 0.64 of the
    // height, at x = (sommet/2 + 1/4) of the width.
    p.quadTo(QPointF(t.width() * sommet, t.height() * (2 * haut - (gauche + droite) / 2)),
             QPointF(t.width(), t.height() * droite));
    // Closing down through both bottom corners makes the fill cover everything below the crest.
    p.lineTo(t.width(), t.height());
    p.lineTo(0, t.height());
    p.closeSubpath();
    return p;
}

} // namespace

QPixmap tableauLumeo(QSize taille, const QString& inscription) {
    QPixmap tableau(taille);
    const QSizeF t = taille;
    QPainter p(&tableau);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, t.height());
    ciel.setColorAt(0.0, QColor(0x14, 0x1e, 0x55));
    ciel.setColorAt(0.55, QColor(0x6f, 0xa8, 0xdc));
    ciel.setColorAt(1.0, QColor(0xfb, 0xe7, 0xc6));
    // The gradient covers every pixel, so the pixmap's uninitialised contents never show.
    p.fillRect(tableau.rect(), ciel);
    const QPointF centre(t.width() * 0.22, t.height() * 0.62);
    // For a 115-pixel height the radius is about 25 pixels and the halo about 56.
    const qreal rayon = t.height() * 0.22;
    QRadialGradient halo(centre, rayon * 2.2);
    halo.setColorAt(0.0, QColor(255, 236, 150, 220));
    halo.setColorAt(1.0, QColor(255, 236, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, rayon * 2.2, rayon * 2.2);
    p.setBrush(QColor(0xff, 0xc8, 0x3c));
    p.drawEllipse(centre, rayon, rayon);
    p.setBrush(QColor(0xb9, 0xd9, 0xa0));
    // Both hills are drawn after the sun, so they hide its lower part; the second one is painted
    // over the first.
    p.drawPath(colline(t, 0.72, 0.64, 0.35, 0.82));
    p.setBrush(QColor(0xe3, 0xef, 0xd3));
    p.drawPath(colline(t, 0.92, 0.74, 0.7, 0.7));
    if (!inscription.isEmpty()) {
        QFont police(QStringLiteral("Times New Roman"));
        police.setBold(true);
        police.setItalic(true);
        // A third of the height by integer division, at least 12: 115 gives 38 pixels.
        police.setPixelSize(qMax(12, taille.height() / 3));
        p.setFont(police);
        p.setPen(QColor(0xff, 0xd2, 0x4a));
        // The text box loses 6% on the right and 30% at the bottom, so the right-aligned text is
        // centred in the upper part, above the hills.
        p.drawText(QRectF(QPointF(0, 0), t).adjusted(0, 0, -t.width() * 0.06, -t.height() * 0.3),
                   Qt::AlignRight | Qt::AlignVCenter, inscription);
    }
    return tableau;
}
