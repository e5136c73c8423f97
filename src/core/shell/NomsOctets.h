#pragma once

// File names on Linux are bytes, and old archives or FAT media bring names that are not valid
// UTF-8 (Latin-1 "caf\xe9.png"). Qt decodes such bytes to U+FFFD, which no longer names the
// file, and two such names may even come out as the same text. Here each byte that is not part
// of a valid UTF-8 sequence becomes the lone surrogate U+DC00 + byte instead (the "surrogate
// escape" scheme), which no valid name ever contains: the text stays unique and turns back into
// the very bytes. Header-only, so that the picture engine opens files by the same rule.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace noms_octets {

constexpr char16_t PremierEchappe = 0xDC80; // byte 0x80; bytes below never need escaping
constexpr char16_t DernierEchappe = 0xDCFF; // byte 0xFF

// Length of the valid UTF-8 sequence that starts at `i`, or 0 when the byte there starts none.
inline qsizetype longueurSequence(QByteArrayView o, qsizetype i) {
    const auto b = static_cast<unsigned char>(o[i]);
    if (b < 0x80)
        return 1;
    qsizetype n = 0;
    char32_t minimum = 0, valeur = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2, minimum = 0x80, valeur = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, minimum = 0x800, valeur = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, minimum = 0x10000, valeur = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > o.size())
        return 0;
    for (qsizetype k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(o[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        valeur = (valeur << 6) | (c & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past Unicode are not valid either.
    if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
        return 0;
    return n;
}

} // namespace noms_octets

// The text of a file name read from the system (readdir), unique and reversible.
inline QString nomDepuisOctets(QByteArrayView octets) {
    QString nom;
    qsizetype debut = 0, i = 0;
    while (i < octets.size()) {
        const qsizetype n = noms_octets::longueurSequence(octets, i);
        if (n > 0) {
            i += n;
            continue;
        }
        nom += QString::fromUtf8(octets.sliced(debut, i - debut));
        nom += QChar(char16_t(0xDC00 + static_cast<unsigned char>(octets[i])));
        debut = ++i;
    }
    if (debut == 0)
        return QFile::decodeName(octets.toByteArray());
    nom += QString::fromUtf8(octets.sliced(debut));
    return nom;
}

// True when the text holds bytes of a name that is not valid UTF-8: such a name can only be
// reached through `octetsDuNom`, never through Qt's own file classes.
inline bool nomEchappe(const QString& nom) {
    for (const QChar c : nom)
        if (c.unicode() >= noms_octets::PremierEchappe && c.unicode() <= noms_octets::DernierEchappe)
            return true;
    return false;
}

// The bytes that name the file on the system, for a text made by `nomDepuisOctets` or any path
// that holds one.
inline QByteArray octetsDuNom(const QString& nom) {
    if (!nomEchappe(nom))
        return QFile::encodeName(nom);
    QByteArray octets;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const char16_t c = nom.at(i).unicode();
        if (c < noms_octets::PremierEchappe || c > noms_octets::DernierEchappe)
            continue;
        octets += nom.sliced(debut, i - debut).toUtf8();
        octets += static_cast<char>(c - 0xDC00);
        debut = i + 1;
    }
    octets += nom.sliced(debut).toUtf8();
    return octets;
}
