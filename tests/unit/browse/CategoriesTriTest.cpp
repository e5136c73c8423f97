// The sorted view's categories: keys, captions and order, as one table.
#include "core/browse/CategoriesTri.h"

#include <gtest/gtest.h>

namespace {

// Only the name is given; the other facts keep whatever FaitsFichier leaves them. The helpers
// below each add one fact to it.
FaitsFichier nomme(const char* nom) {
    return {QString::fromUtf8(nom)};
}

FaitsFichier pese(const char* nom, qint64 taille) {
    FaitsFichier f = nomme(nom);
    f.taille = taille;
    return f;
}

FaitsFichier date(const char* nom, QDate jour) {
    FaitsFichier f = nomme(nom);
    f.date = jour;
    return f;
}

FaitsFichier mesure(const char* nom, int dimension) {
    FaitsFichier f = nomme(nom);
    f.dimension = dimension;
    return f;
}

// Captions in the tree's category order, so a single comparison checks both the text and the
// order.
QStringList legendes(const ArbreTrie& arbre) {
    QStringList l;
    for (const CategorieTri& c : arbre.categories)
        l << c.legende;
    return l;
}

} // namespace

// In the Taille case, 1536/1024 = 1.5 and 2560/1024 = 2.5 both give 2, while 512 and an unread 0
// give 0. That makes the counts [2], [2] and [1] for 10 k. A null QDate shows as 30/12/1899 and
// sorts first. The two widths of 640 share one key, and width 0 comes first.
TEST(CategoriesTri, CaptionsAndOrderByCriterion) {
    const struct {
        const char* cas;
        CritereTri critere;
        QList<FaitsFichier> fichiers;
        QStringList attendues;
    } cas[] = {
        {"extensions, any case",
         CritereTri::Format,
         {nomme("c.png"), nomme("b.JPG"), nomme("a.jpg")},
         {"JPG [2]", "PNG [1]"}},
        {"no extension first",
         CritereTri::Format,
         {nomme("a.jpg"), nomme("LISEZMOI")},
         {" [1]", "JPG [1]"}},
        {"first letters, any case",
         CritereTri::Nom,
         {nomme("apple.jpg"), nomme("Avocado.png"), nomme("banane.gif")},
         {" A... [2]", " B... [1]"}},
        // 1.5 and 2.5 kB both round to 2; 0.5 to 0; an unread size is 0.
        {"kilobytes, halves to even",
         CritereTri::Taille,
         {pese("a", 1536), pese("b", 2560), pese("c", 512), pese("d", 0), pese("e", 10 * 1024)},
         {"<= 0 k. [2]", "<= 2 k. [2]", "<= 10 k. [1]"}},
        {"days in calendar order",
         CritereTri::Date,
         {date("a", QDate(2004, 3, 3)), date("b", QDate(1999, 12, 31)), date("c", QDate())},
         {"30/12/1899 [1]", "31/12/1999 [1]", "03/03/2004 [1]"}},
        {"widths in numeric order",
         CritereTri::Largeur,
         {mesure("a", 1200), mesure("b", 640), mesure("c", 0), mesure("d", 640)},
         {" 0 pts. [1]", " 640 pts. [2]", " 1200 pts. [1]"}},
        {"an empty folder", CritereTri::Hauteur, {}, {}},
    };
    // The remembered name is empty, so the choice of category is not under test here.
    for (const auto& c : cas)
        EXPECT_EQ(legendes(arbreTrie(c.critere, c.fichiers, QString())), c.attendues) << c.cas;
}

// "ANNE.jpg" picks "anne.JPG" despite the case difference. JPG comes before PNG, so
// categorieChoisie is 0, and within it "anne.JPG" sorts before "zoe.jpg", so nomChoisi is 0. A
// remembered name that matches no file gives -1.
TEST(CategoriesTri, NamesSortedWithinAKeyAndTheRememberedOneChosen) {
    const ArbreTrie arbre = arbreTrie(
        CritereTri::Format, {nomme("zoe.jpg"), nomme("Marc.png"), nomme("anne.JPG")}, "ANNE.jpg");
    ASSERT_EQ(arbre.categories.size(), 2);
    EXPECT_EQ(arbre.categories[0].noms, QStringList({"anne.JPG", "zoe.jpg"}));
    EXPECT_EQ(arbre.categorieChoisie, 0);
    EXPECT_EQ(arbre.nomChoisi, 0);
    EXPECT_EQ(arbreTrie(CritereTri::Nom, {nomme("a")}, "b").categorieChoisie, -1);
}
