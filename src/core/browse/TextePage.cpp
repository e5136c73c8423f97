/*
 * Decodes page bytes with Qt's HTML encoding detection, and falls back to Windows-1252 as the
 * header describes.
 */
#include "TextePage.h"

#include "core/shell/Cp1252.h"

#include <QStringDecoder>

QString textePage(QByteArrayView octets) {
    QStringDecoder decodeur = QStringDecoder::decoderForHtml(octets);
    if (!decodeur.isValid()) // a declared encoding we cannot read
        return cp1252::decode(octets);
    QString texte = decodeur(octets);
    // Any failed UTF-8 decode, declared or by default, falls back; other encodings keep their
    // decoded text.
    if (decodeur.hasError() && qstrcmp(decodeur.name(), "UTF-8") == 0)
        return cp1252::decode(octets);
    return texte;
}
