/*
 * Formats the picture panel's texts from plain numbers and labels passed in; none of these
 * functions reads the file.
 */
#include "InfosImage.h"

QString texteTaille(qint64 octets, const QString& libelleKo, const QString& libelleOctets) {
    const double ko = double(octets) / 1024.0;
    // 1.024 KiB is 1048.576 bytes, so 1048 bytes still shows as bytes.
    if (ko < 1.024)
        return QString::number(octets) + u' ' + libelleOctets;
    QString texte = QString::number(ko, 'g', 15);
    texte.replace(u'.', u',');
    const qsizetype virgule = texte.indexOf(u',');
    // Cutting keeps two decimals without rounding: 1049 bytes is 1.0244… KiB, written "1,0244…"
    // and kept as "1,02". A text with an exponent is left whole, and whole numbers such as "100"
    // have no comma to cut at.
    if (virgule >= 0 && !texte.contains(u'e'))
        texte.truncate(std::min(texte.size(), virgule + 3));
    return texte + u' ' + libelleKo;
}

QString motCouleur(int bitsParEchantillon, int echantillonsParPixel) {
    const int bits = bitsParEchantillon * std::max(1, echantillonsParPixel);
    switch (bits) {
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("4");
    case 4: return QStringLiteral("16");
    case 5: return QStringLiteral("32");
    case 6: return QStringLiteral("64");
    case 7: return QStringLiteral("128");
    case 8: return QStringLiteral("256");
    default: break;
    }
    return bits >= 16 ? QStringLiteral("16M") : QStringLiteral("???");
}

QString texteDimensions(int largeur, int hauteur, int bitsParEchantillon,
                        int echantillonsParPixel) {
    return QStringLiteral("%1 x %2 x %3c")
        .arg(largeur)
        .arg(hauteur)
        .arg(motCouleur(bitsParEchantillon, echantillonsParPixel));
}

QString texteDate(const QDateTime& quand, const QString& formatDate, const QString& formatHeure) {
    return quand.toString(formatDate) + QStringLiteral("  ") + quand.toString(formatHeure);
}

QString texteAttributs(bool lectureSeule, const QString& libelleLectureSeule) {
    return QStringLiteral(" ") + (lectureSeule ? libelleLectureSeule : QString());
}
