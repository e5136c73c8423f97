#include "core/browse/FiltresImages.h"
#include "core/browse/Frappe.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/browse/TitreListe.h"
#include "support/FichiersTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

TEST(Masque, PatternsMatchWithoutRegardToCase) {
    const struct {
        const char* motifs;
        const char* nom;
        bool accepte;
    } cas[] = {
        {"*.jpg;*.png", "photo.JPG", true},  {"*.jpg;*.png", "photo.png", true},
        {"*.jpg;*.png", "photo.jpeg", false}, {"*.jpg", "jpg", false},
        {"a*.png", "Abc.PNG", true},          {"a*.png", "babc.png", false},
        {"*", "sans extension", true},        {"?.gif", "x.gif", true},
        {"?.gif", "xy.gif", false},           {"*.htm?", "index.html", true},
        {"*.htm?", "index.htm", false},       {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},           {"", "x", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Masque(QString::fromUtf8(c.motifs)).accepte(QString::fromUtf8(c.nom)), c.accepte)
            << c.motifs << " / " << c.nom;
}

TEST(FiltresImages, MaskPrefixGoesIntoEveryPattern) {
    const QString stocke = "Images|*.png;*.jpg|Tout|*";
    EXPECT_EQ(construitFiltres(stocke, "*"),
              QList<FiltreImages>({{"Images", "*.png;*.jpg"}, {"Tout", "*"}}));
    EXPECT_EQ(construitFiltres(stocke, "a*"),
              QList<FiltreImages>({{"Images", "a*.png;a*.jpg"}, {"Tout", "a*"}}));
}

TEST(TitreListe, PluralEndingFollowsTheCount) {
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 0), "fichier");
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 1), "fichier");
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 2), "fichiers");
    EXPECT_EQ(titreListe("Lumeo 6", 2, QString::fromUtf8("fichier¤"), 1,
                         QString::fromUtf8("sélectionné¤")),
              QString::fromUtf8("Lumeo 6 [ 2 fichiers / 1 sélectionné ]"));
}

TEST(Frappe, NinthCharacterStartsANewBufferAndMatchingIsExact) {
    Frappe f;
    for (QChar c : QStringLiteral("abcdefgh"))
        f.ajoute(c);
    EXPECT_EQ(f.tampon(), "abcdefgh");
    EXPECT_EQ(f.ajoute(u'i'), "i");
    const QStringList noms = {"Bateau.jpg", "bateau2.jpg", "ile.png", "image.png"};
    f.vide();
    f.ajoute(u'b');
    EXPECT_EQ(f.premierIndex(noms), 1);
    f.vide();
    f.ajoute(u'B');
    EXPECT_EQ(f.premierIndex(noms), 0);
    f.ajoute(u'x');
    EXPECT_EQ(f.premierIndex(noms), -1);
    f.vide();
    f.ajoute(u'i');
    f.ajoute(u'm');
    EXPECT_EQ(f.premierIndex(noms), 3);
}

TEST(ListeFichiers, RegularFilesOnlyHiddenAndReadOnlyIncludedSortedWithoutCase) {
    QTemporaryDir d;
    for (const char* nom : {"b.jpg", "A.JPG", ".cachee.jpg", "c.txt", "Z.png", "lecture.png"})
        ASSERT_TRUE(ecrisFichier(d.filePath(nom), "x"));
    QFile::setPermissions(d.filePath("lecture.png"), QFile::ReadOwner);
    ASSERT_TRUE(QDir(d.path()).mkdir("dossier.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(d.filePath("tube.jpg")).constData(), 0600), 0);
    EXPECT_EQ(fichiersDuDossier(d.path(), Masque("*.jpg;*.png")),
              QStringList({".cachee.jpg", "A.JPG", "b.jpg", "lecture.png", "Z.png"}));
    EXPECT_EQ(fichiersDuDossier(d.path(), Masque("*")).size(), 6);
    EXPECT_EQ(sousDossiers(d.path()), QStringList({"..", "dossier.jpg"}));
    EXPECT_EQ(sousDossiers("/").first() != "..", true);
}
