#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The language files, the link file and the favourites file are Windows-1252 text so that
// files written on the original platform still load. Latin-1 differs from it in 0x80..0x9F
// (euro sign, curly quotes, oe ligature...), so we decode and encode those by hand.
namespace cp1252 {

QString decode(QByteArrayView octets);

// Characters that Windows-1252 cannot hold become '?'.
QByteArray encode(const QString& texte);

// True when every character of the text has a Windows-1252 byte.
bool encodable(const QString& texte);

} // namespace cp1252
