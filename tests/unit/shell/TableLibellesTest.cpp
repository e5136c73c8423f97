/*
 * Tests the label table. A language file is decoded from Windows-1252 and split into lines, and
 * each line is trimmed and cut by transformeLigne. Libelle(n) returns line n counted from 1.
 * Loading stops at an empty or blank line and keeps the table already loaded, and reading past the
 * end calls the overflow callback. ChampSepare and the cp1252 codec are checked alongside.
 */
#include "core/shell/Cp1252.h"
#include "core/shell/TableLibelles.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads UTF-8 literals so that accented text compares equal to QString values.
QString cr(const char* texte) { return QString::fromUtf8(texte); }

} // namespace

TEST(TableLibelles, LineRules) {
    struct Cas {
        QString ligne;
        QString libelle;
    };
    // Worked cut: 199 y's plus two spaces cut at 200 leave one trailing space, which the second
    // trim removes.
    const QString longue = QString(250, u'x');
    const QString bord = QString(199, u'y') + QStringLiteral("  zzz");
    // A line starting with ; or a tab gives an empty label. Trailing blanks are trimmed, while
    // leading spaces and character 11 are kept.
    const Cas cas[] = {
        {cr("Copier vers..."), cr("Copier vers...")},
        {cr("avec blancs   "), cr("avec blancs")},
        {longue, QString(200, u'x')},
        {bord, QString(199, u'y')}, // cut at 200 then trimmed again
        {cr(";"), QString()},
        {cr("; réservé"), QString()},
        {cr("\tTab en tête"), QString()},
        {cr("\x0b code 11 gardé"), cr("\x0b code 11 gardé")},
        {cr("  blancs en tête gardés"), cr("  blancs en tête gardés")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TableLibelles::transformeLigne(c.ligne), c.libelle) << c.ligne.toStdString();
}

TEST(TableLibelles, LineEndsAndNul) {
    // CR LF, CR and LF each end a line. A final line end adds no empty line, but an empty line
    // before it stays, and a NUL ends the split.
    EXPECT_EQ(TableLibelles::decoupeLignes(cr("a\r\nb\rc\nd")),
              QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(TableLibelles::decoupeLignes(cr("a\r\nb\r\n")), QStringList({"a", "b"}));
    EXPECT_EQ(TableLibelles::decoupeLignes(cr("a\r\nb\r\n\r\n")), QStringList({"a", "b", ""}));
    EXPECT_EQ(TableLibelles::decoupeLignes(QStringLiteral("a\nb") + QChar(u'\0') + "\nc"),
              QStringList({"a", "b"}));
}

TEST(TableLibelles, LibelleReplacesParagraphSignAndReportsOverflow) {
    TableLibelles table;
    QString depassement;
    table.setSurDepassement([&](const QString& t) { depassement = t; });
    QString texte;
    for (int k = 1; k <= 481; ++k)
        texte += (k == 2 ? cr("deux§mots") : QStringLiteral("L%1").arg(k)) + "\r\n";
    ASSERT_EQ(table.chargeTexte(texte).echec, TableLibelles::Echec::Aucun);
    EXPECT_EQ(table.Libelle(2), cr("deux\rmots"));
    EXPECT_EQ(table.Libelle(481), cr("L481"));
    EXPECT_TRUE(depassement.isEmpty());
    // Out-of-range reads return an empty string, and the overflow text reports the index against
    // the count.
    EXPECT_EQ(table.Libelle(482), QString());
    EXPECT_EQ(depassement, cr("Lecture de libellés au-delà de fin de fichier... 482 / 481"));
}

TEST(TableLibelles, EmptyOrBlankLineStopsTheLoadAndKeepsTheTable) {
    TableLibelles table;
    ASSERT_EQ(table.chargeTexte(cr("un\ndeux\n")).echec, TableLibelles::Echec::Aucun);
    // In each text the empty or blank line follows a number of lines, and indexLigneVide gives
    // that number: 4, 4 and 2.
    const struct {
        const char* texte;
        int index;
    } cas[] = {{"1\r\n2\r\n3\r\n4\r\n\r\n6\r\n", 4},
               {"1\r\n2\r\n3\r\n4\r\n   \r\n6\r\n", 4},
               {"1\r\n2\r\n\r\n", 2}};
    for (const auto& c : cas) {
        const auto r = table.chargeTexte(cr(c.texte));
        EXPECT_EQ(r.echec, TableLibelles::Echec::LigneVide);
        EXPECT_EQ(r.indexLigneVide, c.index);
    }
    // The failed loads leave the two labels of the first load in place.
    EXPECT_EQ(table.nombre(), 2);
}

TEST(TableLibelles, LoadsWindows1252File) {
    QTemporaryDir dossier;
    TableLibelles table;
    EXPECT_EQ(table.charge(dossier.filePath("absent.lng")).echec,
              TableLibelles::Echec::FichierAbsent);
    const QString chemin = dossier.filePath("essai.lng");
    ASSERT_TRUE(ecrisFichier(chemin, fichierLangue(481, {{3, "\x80 \x9c\x75vre \xa7 fin"}})));
    ASSERT_EQ(table.charge(chemin).echec, TableLibelles::Echec::Aucun);
    EXPECT_EQ(table.nombre(), 481);
    EXPECT_EQ(table.Libelle(3), cr("€ œuvre \r fin"));
    EXPECT_EQ(table.Libelle(1), cr("Libellé 1"));
}

TEST(TableLibelles, ShippedFrenchFileIsComplete) {
    TableLibelles table;
    ASSERT_EQ(table.charge(cheminLangueFrancaise()).echec, TableLibelles::Echec::Aucun);
    EXPECT_GE(table.nombre(), 481);
    EXPECT_EQ(table.Libelle(111), cr("xdg-open"));
    // Index 6 is the seventh field, which is the last since the label holds six separators.
    EXPECT_EQ(ChampSepare(table.Libelle(435), u';', 6), cr("Mitchell"));
    EXPECT_EQ(table.Libelle(435).count(u';'), 6);
}

// Fields count from 0, and an index past the last gives empty. Text without a separator returns
// itself for any index, and a leading separator makes field 0 empty.
TEST(ChampSepare, Fields) {
    const QString t = cr("un;deux;trois");
    EXPECT_EQ(ChampSepare(t, u';', 0), cr("un"));
    EXPECT_EQ(ChampSepare(t, u';', 1), cr("deux"));
    EXPECT_EQ(ChampSepare(t, u';', 2), cr("trois"));
    EXPECT_EQ(ChampSepare(t, u';', 3), QString());
    for (int i : {0, 1, 5})
        EXPECT_EQ(ChampSepare(cr("seul"), u';', i), cr("seul"));
    EXPECT_EQ(ChampSepare(cr(";b"), u';', 0), QString());
}

TEST(Cp1252, RoundTripOfTheSpecialRange) {
    // These bytes must decode to the listed text and encode back unchanged; a character outside
    // the code page encodes as ?.
    const QByteArray octets("\x80\x8a\x8c\x91\x92\x93\x94\x96\x97\x9c\x9f\xa4\xa7\xe9\xff");
    const QString texte = cp1252::decode(octets);
    EXPECT_EQ(texte, cr("€ŠŒ‘’“”–—œŸ¤§éÿ"));
    EXPECT_EQ(cp1252::encode(texte), octets);
    EXPECT_EQ(cp1252::encode(cr("日")), QByteArray("?"));
}
