/*
 * Places a printed picture on its page. The margins give the printable area, the alignment places
 * the requested size within it, and a helper scales a pixel size to fit an area.
 */
#include "MiseEnPage.h"

#include <algorithm>

namespace {

// Where a length `cote` starts in a span of `longueur` starting at `debut`.
double place(double debut, double longueur, double cote, Alignement a) {
    switch (a) {
    case Alignement::Debut:
        return debut;
    case Alignement::Centre:
        // A picture wider than the span gets a smaller start, so it spills equally on both sides:
        // start 1, span 19 and width 21 give 0.
        return debut + (longueur - cote) / 2;
    case Alignement::Fin:
        return debut + longueur - cote;
    }
    return debut;
}

} // namespace

QRectF zoneImprimable(QSizeF page, const MargesPage& m) {
    // Negative margins count as 0, and a width or height that the margins overrun becomes 0.
    const double gauche = std::max(0.0, m.gauche), haut = std::max(0.0, m.haut);
    const double largeur = std::max(0.0, page.width() - gauche - std::max(0.0, m.droite));
    const double hauteur = std::max(0.0, page.height() - haut - std::max(0.0, m.bas));
    return {gauche, haut, largeur, hauteur};
}

QRectF rectangleImage(QSizeF page, const MiseEnPage& mise) {
    const QRectF zone = zoneImprimable(page, mise.marges);
    const double largeur = std::max(0.0, mise.taille.width());
    const double hauteur = std::max(0.0, mise.taille.height());
    return {place(zone.left(), zone.width(), largeur, mise.horizontal),
            place(zone.top(), zone.height(), hauteur, mise.vertical), largeur, hauteur};
}

QSizeF tailleAjustee(QSizeF zone, QSize image) {
    if (image.width() <= 0 || image.height() <= 0 || zone.isEmpty())
        return {0, 0};
    // The smaller scale keeps the proportions: 640×480 placed in 19×27.7 scales by 19/640, which
    // gives 19×14.25.
    const double echelle = std::min(zone.width() / image.width(), zone.height() / image.height());
    return {image.width() * echelle, image.height() * echelle};
}
