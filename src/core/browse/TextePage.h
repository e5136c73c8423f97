#pragma once

#include <QByteArrayView>
#include <QString>

// The text of a web page from its bytes: in the encoding the page declares (a byte-order mark
// or a "charset" in its head), else UTF-8; bytes that are not UTF-8 in a page that declares
// nothing else are Windows-1252, which old pages written without a declaration use.
QString textePage(QByteArrayView octets);
