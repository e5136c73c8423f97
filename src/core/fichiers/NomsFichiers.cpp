/*
 * Implements the shared naming helpers: zero-padded counter text, the check for characters a name
 * may not hold, and splitting a name at its extension dot.
 */
#include "NomsFichiers.h"

#include <algorithm>

QString CompleteZeros(qint64 nombre, int largeur) {
    const QString texte = QString::number(nombre);
    // 12345 at width 3 gives "123", while 7 at width 3 gives "007".
    if (texte.size() >= largeur)
        return texte.left(largeur);
    return QString(largeur - texte.size(), u'0') + texte;
}

bool NomValide(const QString& texte) {
    return std::none_of(texte.begin(), texte.end(), [](QChar c) {
        return c.unicode() < 32 || c == u'*' || c == u'?';
    });
}

namespace {

// The position of the extension's dot; -1 when the name has none.
qsizetype pointExtension(const QString& nom) {
    const qsizetype point = nom.lastIndexOf(u'.');
    // A dot at position 0 is no extension: ".profile" keeps its whole name and has no extension.
    return point > 0 ? point : -1;
}

} // namespace

QString nomSansExtension(const QString& nom) {
    const qsizetype point = pointExtension(nom);
    return point < 0 ? nom : nom.left(point);
}

QString extensionDe(const QString& nom) {
    const qsizetype point = pointExtension(nom);
    return point < 0 ? QString() : nom.mid(point);
}
