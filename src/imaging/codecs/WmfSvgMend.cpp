/*
 * Rewrites libwmf's SVG text so that its shapes have non-negative sizes. Negative rx and ry lose
 * their sign first. Then each rect with a negative width or height is rewritten, and the text
 * between matches is copied unchanged.
 */
#include "WmfSvgMend.h"

#include <QRegularExpression>

namespace imaging {

QByteArray mendWmfSvg(const QByteArray& svg) {
    // Radii: only their size matters.
    QByteArray mended = svg;
    mended.replace(" rx=\"-", " rx=\"").replace(" ry=\"-", " ry=\"");
    // With no negative attribute value left, no rect can need rewriting.
    if (!mended.contains("=\"-"))
        return mended;
    // Rectangles, whose attributes libwmf always writes in this order.
    static const QRegularExpression rectangle(QStringLiteral(
        R"re(<rect x="([-+0-9.eE]+)" y="([-+0-9.eE]+)" width="([-+0-9.eE]+)" height="([-+0-9.eE]+)")re"));
    const QString text = QString::fromUtf8(mended);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (auto it = rectangle.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        double width = m.captured(3).toDouble(), height = m.captured(4).toDouble();
        if (width >= 0 && height >= 0)
            continue;
        // For example, x=10 with width=-4 becomes x=6 with width=4, the same span.
        if (width < 0) {
            x += width;
            width = -width;
        }
        if (height < 0) {
            y += height;
            height = -height;
        }
        out += QStringView(text).mid(copied, m.capturedStart() - copied);
        out += QStringLiteral(R"re(<rect x="%1" y="%2" width="%3" height="%4")re")
                   .arg(x, 0, 'f', 6)
                   .arg(y, 0, 'f', 6)
                   .arg(width, 0, 'f', 6)
                   .arg(height, 0, 'f', 6);
        copied = m.capturedEnd();
    }
    // No rect was rewritten, so the bytes are returned without a round trip through QString.
    if (copied == 0)
        return mended;
    out += QStringView(text).mid(copied);
    return out.toUtf8();
}

} // namespace imaging
