#include "core/shell/ChoixLangue.h"
#include "core/shell/Demarrage.h"
#include "platform/DossierTemporaire.h"
#include "platform/LanceurBureau.h"
#include "support/FichiersTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(Demarrage, CommandLineWordsFormOnePath) {
    EXPECT_EQ(cheminLigneCommande({}), QString());
    EXPECT_EQ(cheminLigneCommande({"/home/a/mon", "image.jpg"}), "/home/a/mon image.jpg");
    EXPECT_EQ(cheminLigneCommande({" x.png "}), "x.png");
}

TEST(Demarrage, NormalWindowIsPutBackOnScreen) {
    struct Cas {
        Cadre avant;
        Cadre apres;
    };
    const Cas cas[] = {
        {{1, 1, 599, 505}, {1, 1, 599, 505}},        // fits
        {{-5, 20, 599, 505}, {10, 10, 790, 590}},    // left of the screen
        {{300, 200, 599, 505}, {10, 10, 790, 590}},  // beyond the right edge
        {{0, 0, 599, 505}, {1, 1, 599, 505}},        // left and top at least 1
        {{5, 5, 300, 200}, {5, 5, 553, 403}},        // too small for the information panel
    };
    for (const Cas& c : cas)
        EXPECT_EQ(corrigeCadreNormal(c.avant, 800, 600, 550, 400), c.apres);
}

TEST(DossierTemporaire, EmptiedEvenWithReadOnlyContent) {
    QTemporaryDir racine;
    const QString dossier = racine.filePath("ilumeo");
    ASSERT_TRUE(creeDossierTemporaire(dossier));
    ASSERT_TRUE(ecrisFichier(dossier + "/a.jpg", "x"));
    ASSERT_TRUE(ecrisFichier(dossier + "/sous/b.jpg", "y"));
    QFile::setPermissions(dossier + "/a.jpg", QFile::ReadOwner);
    QFile::setPermissions(dossier + "/sous", QFile::ReadOwner | QFile::ExeOwner);
    videDossierTemporaire(dossier);
    EXPECT_FALSE(QFileInfo::exists(dossier));
    videDossierTemporaire(dossier); // a missing folder is no error
}

// A link inside, or in the place of, the temporary folder is removed and what it points to
// stays; a folder of another user is not entered.
TEST(DossierTemporaire, NeverFollowsALinkNorEntersAnotherUsersFolder) {
    QTemporaryDir racine;
    const QString dehors = racine.filePath("precieux");
    ASSERT_TRUE(ecrisFichier(dehors + "/photo.jpg", "garder"));
    const QString dossier = racine.filePath("ilumeo");
    ASSERT_TRUE(creeDossierTemporaire(dossier));
    ASSERT_TRUE(QFile::link(dehors, dossier + "/lien"));
    ASSERT_TRUE(QFile::link(dehors + "/photo.jpg", dossier + "/lien.jpg"));
    videDossierTemporaire(dossier);
    EXPECT_FALSE(QFileInfo::exists(dossier));
    EXPECT_EQ(lisFichier(dehors + "/photo.jpg"), QByteArray("garder"));

    ASSERT_TRUE(QFile::link(dehors, dossier)); // the folder itself replaced by a link
    videDossierTemporaire(dossier);
    EXPECT_FALSE(QFileInfo(dossier).isSymLink());
    EXPECT_EQ(lisFichier(dehors + "/photo.jpg"), QByteArray("garder"));

    if (geteuid() != 0)
        GTEST_SKIP() << "only the administrator can give a folder to another user here";
    ASSERT_TRUE(creeDossierTemporaire(dossier));
    ASSERT_TRUE(ecrisFichier(dossier + "/autrui/sien.jpg", "a lui"));
    ASSERT_EQ(chown(QFile::encodeName(dossier + "/autrui").constData(), 65534, 65534), 0);
    videDossierTemporaire(dossier);
    EXPECT_EQ(lisFichier(dossier + "/autrui/sien.jpg"), QByteArray("a lui"));
}

TEST(Demarrage, FolderTextsEndWithOneSeparator) {
    EXPECT_EQ(avecSeparateur("/"), "/");
    EXPECT_EQ(avecSeparateur("/home/x"), "/home/x/");
    EXPECT_EQ(avecSeparateur("/home/x/"), "/home/x/");
}

// The language files come from the resources; the choice is written into the program's own
// writable folder (the same folder in a build tree, two folders once installed).
TEST(ChoixLangue, ChosenFileBecomesTheLoadedOne) {
    QTemporaryDir prog;
    const QString ressources = prog.path() + "/share/";
    const QString dossier = prog.path() + "/utilisateur/";
    ASSERT_TRUE(QDir().mkpath(dossier));
    ASSERT_TRUE(ecrisFichier(ressources + QString::fromUtf8("français.lng"), "fr"));
    ASSERT_TRUE(ecrisFichier(ressources + "english.lng", "en"));
    EXPECT_EQ(fichiersLangue(ressources), QStringList({"english.lng", QString::fromUtf8("français.lng")}));
    EXPECT_EQ(fichierLangueActif(dossier, ressources), ressources + QString::fromUtf8("français.lng"));
    EXPECT_FALSE(installeLangue(ressources, dossier, "absent.lng"));
    EXPECT_EQ(fichierLangueActif(dossier, ressources), ressources + QString::fromUtf8("français.lng"));
    ASSERT_TRUE(installeLangue(ressources, dossier, "english.lng"));
    EXPECT_EQ(fichierLangueActif(dossier, ressources), dossier + "libs.txt");
    QFile libs(dossier + "libs.txt");
    ASSERT_TRUE(libs.open(QIODevice::ReadOnly));
    EXPECT_EQ(libs.readAll(), "en");
}

TEST(LanceurBureau, ExecArgumentIsQuotedSoThatNoCharacterChangesWhatStarts) {
    EXPECT_EQ(argumentExec("/opt/lumeo/lumeo"), "\"/opt/lumeo/lumeo\"");
    EXPECT_EQ(argumentExec("/home/a b/lumeo"), "\"/home/a b/lumeo\"");
    // Quoting rule then the string escape of the file format: \" becomes \\" and so on.
    EXPECT_EQ(argumentExec("/x/\"$`\\%"), "\"/x/\\\\\"\\\\$\\\\`\\\\\\\\%%\"");
    const QString texte = texteLanceur({"Lumeo 6", "/p/lumeo", "/p/", "/p/lumeo.svg"});
    EXPECT_TRUE(texte.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(texte.contains("\nExec=\"/p/lumeo\"\n"));
    EXPECT_TRUE(texte.contains("\nPath=/p/\n"));
}
