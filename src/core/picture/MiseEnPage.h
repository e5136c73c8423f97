#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

// Where a printed picture goes on its page. Every measure is in centimetres, from the paper's
// top-left corner.

struct MargesPage {
    double gauche = 1, haut = 1, droite = 1, bas = 1;
};

// The picture's place across (left, centre, right) and down (top, centre, bottom) the area the
// margins leave.
enum class Alignement { Debut, Centre, Fin };

struct MiseEnPage {
    MargesPage marges;
    Alignement horizontal = Alignement::Centre;
    Alignement vertical = Alignement::Centre;
    QSizeF taille; // the printed picture's width and height
};

// The area inside the margins of a page of size `page`; empty (zero width or height) where the
// margins meet.
QRectF zoneImprimable(QSizeF page, const MargesPage& marges);

// The printed picture's rectangle on a page of size `page`. The picture keeps the size asked
// for even when it is larger than the area: it is then placed as it would be in the area (a
// centred picture stays centred) and the paper cuts what goes past its edges.
QRectF rectangleImage(QSizeF page, const MiseEnPage& mise);

// The largest size of the picture's proportions (`image` in pixels) that fits in `zone`.
QSizeF tailleAjustee(QSizeF zone, QSize image);
