/*
 * Tests the browse helpers that sit between the folder and the list view: name patterns, the
 * filter menu built from stored patterns, the list title's plural endings, the type-ahead buffer,
 * folder listing, and names whose bytes are not UTF-8. The listing tests build real folders with
 * QTemporaryDir and POSIX calls, so file kinds and raw byte names come from the file system
 * itself. The byte-name tests convert raw names to text and back, and then reach the same file
 * through etatFichier, FileBytes and sousDossiers.
 */
#include "core/browse/EtatFichier.h"
#include "core/browse/FiltresImages.h"
#include "core/browse/Frappe.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/browse/TitreListe.h"
#include "core/shell/NomsOctets.h"
#include "imaging/FileBytes.h"
#include "support/FichiersTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Each case gives a ';'-separated pattern list, a name and whether it is accepted. The whole name
// must match: "*.jpg" refuses "jpg" for lack of the dot, and "a*b*c" refuses "aXbYbZ" because it
// does not end in c. '?' stands for exactly one character, so "?.gif" refuses "xy.gif". An empty
// pattern list accepts nothing.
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
        {"*.htm?", "index.htm", true},        {"*.htm?", "index.htmlx", false},
        {"*.htm?", "index.ht", false},        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},           {"", "x", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Masque(QString::fromUtf8(c.motifs)).accepte(QString::fromUtf8(c.nom)), c.accepte)
            << c.motifs << " / " << c.nom;
}

// The stored text alternates caption and patterns. The mask replaces each pattern's leading star:
// with "a*", "*.png" becomes "a*.png" and "*" becomes "a*". The mask "*" leaves the patterns
// unchanged.
TEST(FiltresImages, MaskPrefixGoesIntoEveryPattern) {
    const QString stocke = "Images|*.png;*.jpg|Tout|*";
    EXPECT_EQ(construitFiltres(stocke, "*"),
              QList<FiltreImages>({{"Images", "*.png;*.jpg"}, {"Tout", "*"}}));
    EXPECT_EQ(construitFiltres(stocke, "a*"),
              QList<FiltreImages>({{"Images", "a*.png;a*.jpg"}, {"Tout", "a*"}}));
}

// The ¤ marker becomes "s" only for counts above one, so 0 and 1 both drop it. The title puts both
// agreed counts in brackets after the program's name.
TEST(TitreListe, PluralEndingFollowsTheCount) {
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 0), "fichier");
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 1), "fichier");
    EXPECT_EQ(accordePluriel(QString::fromUtf8("fichier¤"), 2), "fichiers");
    EXPECT_EQ(titreListe("Lumeo 6", 2, QString::fromUtf8("fichier¤"), 1,
                         QString::fromUtf8("sélectionné¤")),
              QString::fromUtf8("Lumeo 6 [ 2 fichiers / 1 sélectionné ]"));
}

// Eight characters fill the buffer, and the ninth starts a new one holding just itself.
// premierIndex looks for a case-sensitive prefix. "b" finds "bateau2.jpg" at index 1, not
// "Bateau.jpg". "Bx" finds nothing, giving -1. "im" passes over "ile.png" and lands on index 3.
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

// A directory and a named pipe are given names that the mask accepts, so only their kind keeps
// them out. The result is sorted without regard to case. The mask "*" lists all six written files,
// c.txt included.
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
    // Subfolders start with "..", which is the first entry everywhere except at the root, where
    // there is no parent.
    EXPECT_EQ(sousDossiers(d.path()), QStringList({"..", "dossier.jpg"}));
    EXPECT_EQ(sousDossiers("/").first() != "..", true);
}

// Names that are not valid UTF-8 get a text of their own that turns back into their bytes;
// valid names are Qt's usual text.
TEST(NomsOctets, EveryNameComesBackAsItsOwnBytes) {
    const struct {
        QByteArray octets;
        bool echappe;
    } cas[] = {
        {"photo.png", false},          {"caf\xc3\xa9.png", false},   {"caf\xe9.png", true},
        {"\xff", true},                {"\xc0\xaf.png", true},         // overlong "/"
        {"\xed\xa0\x80.png", true},    {"euro\xe2\x82", true},         // surrogate, cut sequence
        {"\xf0\x9f\x96\xbc.jpg", false}, {"\xf4\x90\x80\x80", true},   // emoji, past Unicode
    };
    // Collects every decoded text so that the last check can show that no two byte names share
    // one.
    QSet<QString> textes;
    for (const auto& c : cas) {
        const QString nom = nomDepuisOctets(c.octets);
        EXPECT_EQ(nomEchappe(nom), c.echappe) << c.octets.toHex().constData();
        EXPECT_EQ(octetsDuNom(nom), c.octets) << c.octets.toHex().constData();
        // The conversion applies to the name inside a longer path, and the folder prefix comes
        // back as the same bytes.
        EXPECT_EQ(octetsDuNom(QStringLiteral("/dossier/") + nom), "/dossier/" + c.octets);
        textes.insert(nom);
        if (!c.echappe) {
            // Only valid names are compared with Qt's own decoding; the escaped ones differ from
            // it on purpose.
            EXPECT_EQ(nom, QFile::decodeName(c.octets));
        }
    }
    EXPECT_EQ(textes.size(), std::size(cas)); // no two names share a text
}

// A Latin-1 name from an old archive is listed, found, and its picture's bytes are read.
TEST(ListeFichiers, ANameThatIsNotUtf8IsListedAndReachable) {
    QTemporaryDir d;
    // The file is made with ::open on raw bytes so that its name never goes through Qt's text
    // encoding.
    const QByteArray natif = QFile::encodeName(d.path()) + "/caf\xe9.png";
    const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);
    // A folder with a non-UTF-8 name, read back later as the second entry of sousDossiers, after
    // "..".
    ASSERT_EQ(::mkdir((QFile::encodeName(d.path()) + "/\xe9t\xe9").constData(), 0755), 0);
    ASSERT_TRUE(ecrisFichier(d.filePath("b.png"), "x"));

    const QStringList noms = fichiersDuDossier(d.path(), Masque("*.png"));
    ASSERT_EQ(noms.size(), 2);
    // The listing's order between the two names is not assumed; the one that is not "b.png" is
    // taken.
    const QString latin = noms.at(1) == "b.png" ? noms.at(0) : noms.at(1);
    EXPECT_TRUE(nomEchappe(latin));
    const EtatFichier etat = etatFichier(d.path() + u'/' + latin);
    EXPECT_TRUE(etat.regulier);
    EXPECT_EQ(etat.taille, 3);
    // A path using U+FFFD, which is what lossy decoding would produce, must not reach the file.
    EXPECT_FALSE(etatFichier(d.path() + QStringLiteral("/caf\uFFFD.png")).existe);
    // Reading the picture's bytes goes through the escaped name, so FileBytes has to turn it back
    // into the real bytes.
    const imaging::FileBytes octets(d.path() + u'/' + latin);
    ASSERT_TRUE(octets.ok()) << qPrintable(octets.error());
    EXPECT_EQ(octets.view(), QByteArrayView("abc"));
    EXPECT_EQ(octetsDuNom(sousDossiers(d.path()).at(1)), QByteArray("\xe9t\xe9"));
}
