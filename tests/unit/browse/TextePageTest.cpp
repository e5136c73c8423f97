/*
 * Checks how a page's bytes become text: a BOM or a declared charset, in a meta tag or an
 * http-equiv content, is used first; otherwise valid UTF-8 is read as UTF-8, and anything else as
 * Windows-1252.
 */
#include "core/browse/TextePage.h"

#include <gtest/gtest.h>

namespace {

struct CasPage {
    const char* nom;
    QByteArray octets;
    QString texte; // what the page's text must contain
};

TEST(TextePage, EncodageDeclareSinonUtf8SinonWindows1252) {
    const CasPage cas[] = {
        {"UTF-8 without declaration", "<p>caf\xc3\xa9</p>", QString::fromUtf8("café")},
        {"declared Latin-1", "<meta charset=\"iso-8859-1\"><p>caf\xe9</p>",
         QString::fromUtf8("café")},
        {"declared in http-equiv",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
         "<p>\x80 5</p>",
         QString::fromUtf8("€ 5")},
        {"undeclared Windows-1252", "<p>\x93\xe9t\xe9\x94 \x80</p>", QString::fromUtf8("“été” €")},
        {"byte-order mark", "\xef\xbb\xbf<p>\xc5\x93uvre</p>", QString::fromUtf8("œuvre")},
    };
    // Only containment is checked, so the markup around the text does not matter; a failure prints
    // the whole decoded page.
    for (const CasPage& c : cas)
        EXPECT_TRUE(textePage(c.octets).contains(c.texte))
            << c.nom << ": " << textePage(c.octets).toStdString();
}

} // namespace
