/*
 * Draws the three cursors of the picture view on 32 by 32 transparent pixmaps. Each shape is a
 * lambda that `dessine` runs twice with different pens. `zoom`, `deplace` and `rogne` differ only
 * in their strokes and in the hot spot they pass on.
 */
#include "Cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace curseurs {
namespace {

// Draws black strokes with a white outline so that the cursor shows on any picture.
template <class Dessin> QCursor dessine(Dessin&& dessin, int xPoint, int yPoint) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The order matters: the 4-pixel white pen goes down first and the 2-pixel black pen is drawn
    // over it. This leaves a white rim about 1 pixel wide on each side of every black stroke.
    for (const auto& [couleur, epaisseur] : {std::pair{QColor(Qt::white), 4.0},
                                            std::pair{QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        dessin(p);
    }
    // The hot spot is the pixel that points. Here it is the lens centre (12, 12), the cross centre
    // (16, 16) or the corner where the crop lines cross (8, 8).
    return QCursor(image, xPoint, yPoint);
}

} // namespace

QCursor zoom() {
    return dessine(
        [](QPainter& p) {
            // Lens of radius 8 centred on the hot spot, with a handle out to the lower right and a
            // plus sign inside.
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.drawLine(QPointF(18, 18), QPointF(28, 28));
            p.drawLine(QPointF(8, 12), QPointF(16, 12));
            p.drawLine(QPointF(12, 8), QPointF(12, 16));
        },
        12, 12);
}

QCursor deplace() {
    return dessine(
        [](QPainter& p) {
            p.drawLine(QPointF(16, 3), QPointF(16, 29));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            // Each triple is one arrowhead: `b` is the tip at an end of the cross and `a`, `c` are
            // its two barbs.
            for (const auto& [a, b, c] :
                 {std::tuple{QPointF(12, 7), QPointF(16, 3), QPointF(20, 7)},
                  std::tuple{QPointF(12, 25), QPointF(16, 29), QPointF(20, 25)},
                  std::tuple{QPointF(7, 12), QPointF(3, 16), QPointF(7, 20)},
                  std::tuple{QPointF(25, 12), QPointF(29, 16), QPointF(25, 20)}}) {
                p.drawLine(a, b);
                p.drawLine(b, c);
            }
        },
        16, 16);
}

QCursor rogne() {
    return dessine(
        [](QPainter& p) {
            // Two overlapping L shapes whose inner corners, at (8, 8) and (24, 24), outline the
            // cropped square.
            p.drawLine(QPointF(8, 2), QPointF(8, 24));
            p.drawLine(QPointF(8, 24), QPointF(30, 24));
            p.drawLine(QPointF(2, 8), QPointF(24, 8));
            p.drawLine(QPointF(24, 8), QPointF(24, 30));
        },
        8, 8);
}

} // namespace curseurs
