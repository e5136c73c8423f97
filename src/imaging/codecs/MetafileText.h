#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace imaging {

// The text of a metafile's text record, whose bytes are in the character set of the font it
// is drawn with: the Symbol font's own encoding (Greek letters, mathematical signs) for a
// symbol font or one named Symbol, else Windows-1252 (the ANSI set, which the other Western
// sets metafiles name also read as); the sets of other scripts through Qt's converters where
// it has them.
QString metafileText(QByteArrayView bytes, int charset, QStringView face);

// True when a font of that character set and face name is read with the Symbol font's codes.
bool isSymbolFont(int charset, QStringView face);

} // namespace imaging
