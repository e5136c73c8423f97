/*
 * Gathers the texts the replace question shows for one file: its folder, the given dimensions, its
 * size in kilobytes and its modification date and time.
 */
#include "ChampsRemplace.h"

#include <QDateTime>
#include <QFileInfo>

qint64 kilooctets(qint64 octets) {
    const qint64 entier = octets / 1024;
    const qint64 reste = octets % 1024;
    // 2,560 bytes gives 2 because the quotient is even; 3,584 bytes gives 4 because the quotient
    // is odd.
    if (reste > 512 || (reste == 512 && entier % 2 == 1))
        return entier + 1;
    return entier;
}

ChampsFichier champsFichier(const QString& chemin, QSize dimensions, const QLocale& locale) {
    const QFileInfo info(chemin);
    const QDateTime modifie = info.lastModified();
    const QString blanc = QStringLiteral(" ");
    // absolutePath has no trailing slash, so one is added, and the locale's rules do the
    // upper-casing.
    return {blanc + locale.toUpper(info.absolutePath() + u'/'),
            blanc + QStringLiteral("%1x%2").arg(dimensions.width()).arg(dimensions.height()),
            blanc + QString::number(kilooctets(info.size())),
            blanc + locale.toString(modifie.date(), QLocale::ShortFormat),
            blanc + locale.toString(modifie.time(), QLocale::LongFormat)};
}
