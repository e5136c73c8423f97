#pragma once

#include <QDateTime>
#include <QString>

// Texts of the information panel under the picture.

// The file size: below 1.024 KiB the bytes and label 386 ("1000 octets"); otherwise KiB in
// general number format with a comma, cut (not rounded) after two decimals, and label 385
// ("1,02 Ko", "100 Ko").
QString texteTaille(qint64 octets, const QString& libelleKo, const QString& libelleOctets);

// The colour word of "640 x 480 x 16Mc": the number of colours the samples of a pixel can take,
// "16M" from 16 bits a pixel on, "???" for a depth without a word.
QString motCouleur(int bitsParEchantillon, int echantillonsParPixel);

// "640 x 480 x 16Mc".
QString texteDimensions(int largeur, int hauteur, int bitsParEchantillon,
                        int echantillonsParPixel);

// The date, two blanks and the time, each with its format (Qt date-time format texts).
QString texteDate(const QDateTime& quand, const QString& formatDate, const QString& formatHeure);

// " ", then the read-only word when the file cannot be written.
QString texteAttributs(bool lectureSeule, const QString& libelleLectureSeule);
