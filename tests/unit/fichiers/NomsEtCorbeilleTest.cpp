// Name case, ".jpeg" to ".jpg" and the deletion list: the rules alone, on a real folder.
#include "core/fichiers/NomsEtCorbeille.h"
#include "support/FichiersTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Noms, CaseRulesAndTheJpgName) {
    const QLocale francais(QLocale::French, QLocale::France);
    // The expectation shows only the ASCII letters raised, so "é" stays lower case while "t" and
    // the extension go to capitals.
    EXPECT_EQ(nomEnMajuscules(QString::fromUtf8("été.jpg")), QString::fromUtf8("éTé.JPG"));
    // With a French locale the accented capital "É" is lowered too, so the whole name comes back
    // in lower case.
    EXPECT_EQ(nomEnMinuscules(QString::fromUtf8("ÉTÉ.JPG"), francais), QString::fromUtf8("été.jpg"));
    EXPECT_EQ(nomJpg(QStringLiteral("a.JPEG")), QStringLiteral("a.jpg"));
    EXPECT_EQ(nomJpg(QStringLiteral("a.b.jpeg")), QStringLiteral("a.b.jpg"));
    // An empty string means there is nothing to rename: the name already ends in ".jpg", or, as in
    // the next case, "jpeg" has no dot before it.
    EXPECT_EQ(nomJpg(QStringLiteral("a.jpg")), QString());
    EXPECT_EQ(nomJpg(QStringLiteral("jpeg")), QString());
}

// "a.jpg" to "A.JPG" while "A.JPG" is another file: refused, both files kept.
TEST(Noms, CaseChangeNeverReplacesAnotherFile) {
    QTemporaryDir d;
    const QString dossier = d.path() + "/";
    ASSERT_TRUE(ecrisFichier(dossier + "a.jpg", "petit"));
    ASSERT_TRUE(ecrisFichier(dossier + "A.JPG", "grand"));
    // A non-empty return is the refusal text; the two reads below prove neither file was
    // overwritten or moved.
    EXPECT_NE(changeCasse(dossier, "a.jpg", "A.JPG"), QString());
    EXPECT_EQ(lisFichier(dossier + "a.jpg"), "petit");
    EXPECT_EQ(lisFichier(dossier + "A.JPG"), "grand");
    // A case change that lands on no other file succeeds with an empty string, and the content
    // follows the new name.
    EXPECT_EQ(changeCasse(dossier, "a.jpg", "a.JPG"), QString());
    EXPECT_EQ(lisFichier(dossier + "a.JPG"), "petit");
    // A source that does not exist also yields a non-empty text rather than silent success.
    EXPECT_EQ(changeCasse(dossier, "absent.jpg", "ABSENT.JPG").isEmpty(), false);
}

TEST(ListeCorbeille, ListOfPathsAndWhatBecameOfEach) {
    // Paths are joined with a NUL character between them; the expected value shows none after the
    // last path.
    EXPECT_EQ(listeSuppression({"/a", "/b"}), QString("/a") + QChar(u'\0') + "/b");
    // The callback decides each file's outcome: an empty string sends it to the trash, a non-empty
    // one is the reason for a refusal.
    const BilanCorbeille bilan = metFichiersALaCorbeille({"/a", "/b", "/c"}, [](const QString& c) {
        return c == "/b" ? QStringLiteral("pas de corbeille") : QString();
    });
    // "partis" keeps the order of the input paths and skips the refused one.
    EXPECT_EQ(bilan.partis, (QStringList{"/a", "/c"}));
    ASSERT_EQ(bilan.refus.size(), 1);
    // Each refusal keeps the reason string returned by the callback as the pair's second member.
    EXPECT_EQ(bilan.refus[0].second, QStringLiteral("pas de corbeille"));
}

} // namespace
