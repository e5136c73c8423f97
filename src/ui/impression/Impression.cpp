/*
 * Turns the printer's page into centimetres and draws one picture on it where a MiseEnPage places
 * it, converting centimetres to device pixels.
 */
#include "Impression.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace {
constexpr double CentimetresParPouce = 2.54;
}

QSizeF pageEnCentimetres(const QPrinter& imprimante) {
    const QSizeF mm = imprimante.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return mm / 10;
}

bool imprimeImage(QPrinter& imprimante, const QImage& image, const MiseEnPage& mise) {
    // The measures start at the paper's corner, not at the printer's own margins.
    imprimante.setFullPage(true);
    const QRectF cm = rectangleImage(pageEnCentimetres(imprimante), mise);
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    // At 1200 dpi a centimetre is 1200 / 2.54 ≈ 472.4 pixels, so a 10 cm width is drawn about 4724
    // pixels wide.
    const double pixelsParCm = imprimante.resolution() / CentimetresParPouce;
    const QRectF cible(cm.topLeft() * pixelsParCm, cm.size() * pixelsParCm);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(cible, image);
    return peintre.end();
}
