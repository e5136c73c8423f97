// Direct-access links: the link file's text form, the sorted lists, finding a link by its
// target, and what the manager does with its copy of the links.
#include "core/acces/Favoris.h"
#include "core/acces/FichierLignes.h"
#include "core/acces/GestionLiens.h"
#include "core/acces/LiensAcces.h"
#include "core/acces/ListeLiens.h"
#include "core/shell/NomsOctets.h"
#include "support/FichiersTest.h"
#include "support/Pannes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray lis(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written on the original platform: Windows-1252 accents and euro sign, CR LF.
const QByteArray kFichierAncien = "Zoo\t/Z/\r\n"
                                  "Vacances \x80 \xE9t\xE9\t/photos/\xC9t\xE9/plage.jpg\r\n"
                                  "sans tabulation\r\n"
                                  "alpha\t/a.jpg\r\n";

TEST(FichierLiens, RoundTripsByteForByteAndReadsEveryLineEnd) {
    const QStringList lignes = lignesDuTexte(kFichierAncien);
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[1], QString::fromUtf8("Vacances € été\t/photos/Été/plage.jpg"));
    EXPECT_EQ(texteDesLignes(lignes), kFichierAncien);
    // A lone LF, a lone CR and CR LF each end a line; a last line may lack its end.
    EXPECT_EQ(lignesDuTexte("a\nb\rc\r\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(lignesDuTexte("a\r\n\r\nb\n"), (QStringList{"a", "", "b"}));
}

// A folder name Windows-1252 cannot hold is kept: that file is written in UTF-8 behind a mark.
TEST(FichierLiens, NamesBeyondWindows1252SurviveInUtf8) {
    const QStringList lignes{QString::fromUtf8("Фото\t/home/x/Фото/"), QStringLiteral("b\t/b/")};
    const QByteArray texte = texteDesLignes(lignes);
    EXPECT_TRUE(texte.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(texte.endsWith("b\t/b/\r\n"));
    EXPECT_EQ(lignesDuTexte(texte), lignes);
}

TEST(FichierLiens, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QString::fromLatin1(liens::kFichier));
    ASSERT_EQ(ecritFichierLignes(chemin, {"ancien\t/a/"}), QString());
    EXPECT_EQ(lis(chemin), "ancien\t/a/\r\n");
    {
        DossierVerrouille verrou(dossier.path());
        if (!verrou.actif())
            GTEST_SKIP() << qPrintable(verrou.raison());
        EXPECT_NE(ecritFichierLignes(chemin, {"nouveau\t/n/"}), QString());
    }
    EXPECT_EQ(lis(chemin), "ancien\t/a/\r\n");
    const LignesLues absent = lisFichierLignes(dossier.filePath("absent"));
    EXPECT_TRUE(absent.lignes.isEmpty());
    EXPECT_FALSE(absent.tropGrand);
}

// Folder names that no line of Windows-1252 text can hold, a line break or bytes that are not
// UTF-8, read back byte for byte after a restart; a list of ordinary names, backslashes
// included, keeps the old form.
TEST(FichierLiens, AnyFolderNameReadsBackByteForByte) {
    const QStringList etranges{
        QStringLiteral("deux\t/photos/ligne\nsuite/"),
        QStringLiteral("/retour\rchariot/"),
        nomDepuisOctets("Caf\xe9\t/m\xe9" "dia/caf\xe9/"),
        QStringLiteral("barre\t/a\\n\\\\b/"), // a backslash before n, then two backslashes
        QString::fromUtf8("Été\t/été/"),
    };
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QString::fromLatin1(liens::kFichier));
    ASSERT_EQ(ecritFichierLignes(chemin, etranges), QString());
    const QStringList relues = lisFichierLignes(chemin).lignes;
    ASSERT_EQ(relues.size(), etranges.size()) << qPrintable(relues.join('|'));
    for (int i = 0; i < etranges.size(); ++i)
        EXPECT_EQ(octetsDuNom(relues[i]), octetsDuNom(etranges[i])) << i;

    const QStringList ordinaires{QStringLiteral("Windows\tC:\\Images\\"), QString::fromUtf8("€\t/été/")};
    EXPECT_EQ(texteDesLignes(ordinaires), QByteArray("Windows\tC:\\Images\\\r\n\x80\t/\xE9t\xE9/\r\n"));
    EXPECT_EQ(lignesDuTexte(texteDesLignes(ordinaires)), ordinaires);
}

// A link or favourites file far beyond any real list is neither read (it would cost seconds
// and hundreds of megabytes at start) nor replaced by the next write.
TEST(FichierLiens, AFileTooLargeIsNeitherReadNorReplaced) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("favoris.lumeo");
    QByteArray enorme;
    while (enorme.size() <= kTailleMaxFichierLignes)
        enorme += "/un/dossier/parmi/tant/d/autres/\r\n";
    ASSERT_TRUE(ecrisFichier(chemin, enorme));
    const LignesLues lues = lisFichierLignes(chemin);
    EXPECT_TRUE(lues.tropGrand);
    EXPECT_TRUE(lues.lignes.isEmpty());
    EXPECT_EQ(lues.taille, enorme.size());

    Favoris favoris;
    EXPECT_FALSE(favoris.charge(chemin));
    EXPECT_NE(favoris.ajoute(QStringLiteral("/nouveau/")), QString());
    EXPECT_EQ(lis(chemin), enorme);

    ASSERT_TRUE(ecrisFichier(chemin, "/a/\r\n"));
    EXPECT_TRUE(favoris.charge(chemin));
    EXPECT_EQ(favoris.ajoute(QStringLiteral("/b/")), QString());
    EXPECT_EQ(lis(chemin), "/a/\r\n/b/\r\n");
}

TEST(ListeLiens, SortedWithoutCaseAndFoundByTargetInAnyCase) {
    ListeLiens liste;
    int changements = 0;
    liste.setSurChangement([&] { ++changements; });
    liste.remplace(lignesDuTexte(kFichierAncien));
    EXPECT_EQ(liens::texte(liste.liste().ligne(0)), QStringLiteral("alpha"));
    EXPECT_EQ(liens::texte(liste.liste().ligne(3)), QStringLiteral("Zoo"));
    // Upper-cased by the locale's rules, accents included; a line without a tab is its target.
    EXPECT_EQ(liste.ChercheCible(QString::fromUtf8("/PHOTOS/été/Plage.JPG")), 2);
    EXPECT_EQ(liste.ChercheCible(QStringLiteral("SANS TABULATION")), 1);
    EXPECT_EQ(liste.ChercheCible(QStringLiteral("/z")), -1);

    // Retargeting keeps the text and the place; a line without a tab becomes the path.
    liste.recible(2, QStringLiteral("/ailleurs/plage.jpg"));
    EXPECT_EQ(liste.liste().ligne(2), QString::fromUtf8("Vacances € été\t/ailleurs/plage.jpg"));
    liste.recible(1, QStringLiteral("/x/"));
    EXPECT_EQ(liste.liste().ligne(1), QStringLiteral("/x/"));
    liste.retire(0);
    liste.retire(7); // beyond the list: nothing
    EXPECT_EQ(liste.liste().taille(), 3);
    EXPECT_EQ(changements, 4);
}

TEST(Liens, FolderPartsAndTheProposedTarget) {
    EXPECT_EQ(liens::dossierDe(QStringLiteral("/photos/X.JPG")), QStringLiteral("/photos/"));
    EXPECT_EQ(liens::dossierDe(QStringLiteral("/photos/")), QStringLiteral("/photos/"));
    EXPECT_EQ(liens::cibleProposee({}, QStringLiteral("/home/x/Images")), QStringLiteral("/home/x/Images/"));
    EXPECT_EQ(liens::cibleProposee({}, QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(liens::cibleProposee(QStringLiteral("/a/b.png"), QStringLiteral("/a")),
              QStringLiteral("/a/b.png"));
}

TEST(GestionLiens, CreateChangeDeleteAndTheEditedEntry) {
    GestionLiens g;
    g.ouvre({"Zoo\t/z/", "alpha\t/a/"});
    EXPECT_FALSE(GestionLiens::creationPermise(QStringLiteral("   ")));
    EXPECT_TRUE(GestionLiens::creationPermise(QStringLiteral(" x ")));
    // "Modifier" before any double click changes nothing.
    EXPECT_FALSE(g.modifie(QStringLiteral("t"), QStringLiteral("/t/")));
    EXPECT_FALSE(g.edite(5));
    // "Créer" puts the link in its place, with no duplicate check and an empty target allowed.
    EXPECT_EQ(g.cree(QStringLiteral("Mer"), QString()), 1);
    EXPECT_EQ(g.cree(QStringLiteral("alpha"), QStringLiteral("/a/")), 1);
    ASSERT_TRUE(g.edite(3));
    EXPECT_EQ(g.entreeEditee(), 3);
    EXPECT_TRUE(g.modifie(QStringLiteral("Aaa"), QStringLiteral("/aaa/")));
    EXPECT_EQ(g.liste().ligne(3), QStringLiteral("Aaa\t/aaa/")); // its place until the next fill
    EXPECT_EQ(g.entreeEditee(), -1);
    g.edite(0);
    g.supprime(0);
    EXPECT_EQ(g.entreeEditee(), -1);
    EXPECT_EQ(g.liste().lignes(), (QStringList{"alpha\t/a/", "Mer\t", "Aaa\t/aaa/"}));
    g.ouvre(g.liste().lignes());
    EXPECT_EQ(g.liste().ligne(0), QStringLiteral("Aaa\t/aaa/"));
}

TEST(GestionLiens, CheckTellsFoldersFromFilesByTheFinalSeparator) {
    QTemporaryDir dossier;
    QFile(dossier.filePath("photo.jpg")).open(QIODevice::WriteOnly);
    using V = GestionLiens::Verification;
    const struct {
        QString cible;
        V attendu;
    } cas[] = {
        {QString(), V::Rien},
        {dossier.path() + "/", V::DossierExiste},
        {dossier.path(), V::FichierAbsent}, // no final separator: a file of that name
        {dossier.path() + "/absent/", V::DossierAbsent},
        {dossier.filePath("photo.jpg"), V::FichierExiste},
        {dossier.filePath("photo.jpg") + "/", V::DossierAbsent},
    };
    for (const auto& c : cas)
        EXPECT_EQ(GestionLiens::verifie(c.cible), c.attendu) << qPrintable(c.cible);
}

} // namespace
