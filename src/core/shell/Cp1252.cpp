/*
 * Converts between Windows-1252 bytes and text. Bytes outside 0x80..0x9F map straight to the same
 * code point, and that range goes through one 32-entry table used in both directions.
 */
#include "Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Unicode code points of 0x80..0x9F; 0 marks the five unassigned bytes, kept as their C1 code.
constexpr std::array<char16_t, 32> haut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString decode(QByteArrayView octets) {
    QString texte;
    texte.reserve(octets.size());
    for (char c : octets) {
        const auto o = static_cast<unsigned char>(c);
        if (o >= 0x80 && o < 0xA0 && haut[o - 0x80] != 0)
            texte.append(QChar(haut[o - 0x80]));
        else
            texte.append(QChar(static_cast<char16_t>(o)));
    }
    return texte;
}

QByteArray encode(const QString& texte) {
    QByteArray octets;
    octets.reserve(texte.size());
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        // ASCII and 0xA0..0xFF pass through as the same byte: "é" (U+00E9) becomes byte 0xE9.
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            octets.append(static_cast<char>(u));
            continue;
        }
        char sortie = '?';
        for (std::size_t i = 0; i < haut.size(); ++i)
            if (haut[i] == u || (haut[i] == 0 && u == 0x80 + i))
                sortie = static_cast<char>(0x80 + i);
        octets.append(sortie);
    }
    return octets;
}

// True only when the round trip gives back the text; a character turned into '?' fails, unless it
// was '?' already.
bool encodable(const QString& texte) { return decode(encode(texte)) == texte; }

} // namespace cp1252
