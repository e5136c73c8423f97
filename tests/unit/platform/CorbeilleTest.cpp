// The trash: files and folders go to the home trash with their information file, the trash is
// made where the data folder is missing, and what cannot go there is reported and left alone.
#include "core/fichiers/CopieFichier.h"
#include "core/shell/NomsOctets.h"
#include "platform/Corbeille.h"
#include "support/FichiersTest.h"
#include "support/VariableProvisoire.h"
#include "support/Pannes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A home and a data folder of the test's own, on the volume of the entries it trashes, so that
// the home trash is the one used.
struct Corbeille : ::testing::Test {
    QTemporaryDir racine;
    QString donnees = racine.path() + "/donnees";
    VariableProvisoire home{"HOME", QFile::encodeName(racine.path())};
    VariableProvisoire xdg{"XDG_DATA_HOME", QFile::encodeName(donnees)};

    QString corbeille() const { return donnees + "/Trash"; }
    QString dansLaCorbeille(const QString& nom) const { return corbeille() + "/files/" + nom; }
    QString info(const QString& nom) const { return corbeille() + "/info/" + nom + ".trashinfo"; }
};

// The bytes an information file's Path= line names, percent-decoded.
QByteArray cheminDeLaFiche(const QString& fiche) {
    for (const QByteArray& ligne : lisFichier(fiche).split('\n'))
        if (ligne.startsWith("Path="))
            return QByteArray::fromPercentEncoding(ligne.mid(5));
    return {};
}

TEST_F(Corbeille, FileAndFolderGoToTheHomeTrashEvenWhereTheDataFolderIsMissing) {
    ASSERT_FALSE(QFileInfo::exists(donnees));
    const QString travail = racine.path() + "/travail";
    ASSERT_TRUE(ecrisFichier(travail + "/photo.jpg", "x"));
    ASSERT_TRUE(ecrisFichier(travail + "/album/sous/a.jpg", "a"));
    // Qt would write the trash's folders into the working folder were the data folder missing.
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(travail));

    EXPECT_EQ(metALaCorbeille(travail + "/photo.jpg"), QString());
    EXPECT_EQ(metALaCorbeille(travail + "/album/"), QString());
    QDir::setCurrent(avant);

    EXPECT_FALSE(QFileInfo::exists(travail + "/photo.jpg"));
    EXPECT_FALSE(QFileInfo::exists(travail + "/album"));
    EXPECT_FALSE(QFileInfo::exists(travail + "/files"));
    EXPECT_EQ(lisFichier(dansLaCorbeille("photo.jpg")), "x");
    EXPECT_EQ(lisFichier(dansLaCorbeille("album") + "/sous/a.jpg"), "a");
    for (const char* nom : {"photo.jpg", "album"})
        EXPECT_TRUE(lisFichier(info(nom)).contains("Path=" + QFile::encodeName(travail) + '/' + nom))
            << nom;
    for (const QString& d : {corbeille(), corbeille() + "/files", corbeille() + "/info"})
        EXPECT_EQ(int(QFileInfo(d).permissions()) & 0x7777, 0x7700) << qPrintable(d); // rwx------
}

TEST_F(Corbeille, WhatCannotGoIsReportedAndStays) {
    EXPECT_NE(metALaCorbeille(racine.path() + "/absent"), QString());
    EXPECT_NE(metALaCorbeille(QString()), QString());
    EXPECT_NE(metALaCorbeille(QStringLiteral("/")), QString());

    const QString verrouille = racine.path() + "/verrouille";
    ASSERT_TRUE(ecrisFichier(verrouille + "/photo.jpg", "x"));
    {
        DossierVerrouille verrou(verrouille);
        if (!verrou.actif())
            GTEST_SKIP() << qPrintable(verrou.raison());
        const QString raison = metALaCorbeille(verrouille + "/photo.jpg");
        EXPECT_NE(raison, QString());
        EXPECT_TRUE(raison.contains(verrouille + "/photo.jpg")) << qPrintable(raison);
    }
    EXPECT_EQ(lisFichier(verrouille + "/photo.jpg"), "x");
    EXPECT_FALSE(QFileInfo::exists(dansLaCorbeille("photo.jpg")));
    EXPECT_FALSE(QFileInfo::exists(info("photo.jpg")));
}

// Names are bytes: a Latin-1 name sends its own file to the trash, never the file whose name Qt
// would make of it (the same name with U+FFFD), and its information file names its bytes.
TEST_F(Corbeille, ALatinOneNameSendsItsOwnFileNeverItsTwin) {
    const QByteArray travail = QFile::encodeName(racine.path()) + "/travail";
    const QString latin = nomDepuisOctets(travail + "/caf\xe9.jpg");
    const QString jumeau = nomDepuisOctets(travail + "/caf\xef\xbf\xbd.jpg");
    const QString album = nomDepuisOctets(travail + "/\xe9t\xe9");
    ASSERT_TRUE(ecrisFichier(latin, "latin"));
    ASSERT_TRUE(ecrisFichier(jumeau, "jumeau"));
    ASSERT_TRUE(ecrisFichier(album + "/a.jpg", "a"));

    EXPECT_EQ(metALaCorbeille(latin), QString());
    EXPECT_EQ(metALaCorbeille(album), QString());
    EXPECT_FALSE(fichiers::nomPris(latin));
    EXPECT_FALSE(fichiers::nomPris(album));
    EXPECT_EQ(lisFichier(jumeau), "jumeau");
    EXPECT_EQ(lisFichier(dansLaCorbeille(nomDepuisOctets("caf\xe9.jpg"))), "latin");
    EXPECT_EQ(lisFichier(dansLaCorbeille(nomDepuisOctets("\xe9t\xe9")) + "/a.jpg"), "a");
    EXPECT_EQ(cheminDeLaFiche(info(nomDepuisOctets("caf\xe9.jpg"))), travail + "/caf\xe9.jpg");
    EXPECT_TRUE(lisFichier(info(nomDepuisOctets("caf\xe9.jpg"))).contains("/caf%E9.jpg\n"));
    EXPECT_EQ(cheminDeLaFiche(info(nomDepuisOctets("\xe9t\xe9"))), travail + "/\xe9t\xe9");

    // Once it is gone the name is refused as missing, and the twin still stays.
    const QString raison = metALaCorbeille(latin);
    EXPECT_TRUE(raison.contains(QStringLiteral("n'existe pas"))) << qPrintable(raison);
    EXPECT_EQ(lisFichier(jumeau), "jumeau");
}

// A name the trash already holds, even an entry left there without its information file: each
// new entry takes a name of its own, and nothing in the trash is replaced.
TEST_F(Corbeille, ANameAlreadyInTheTrashGetsAnotherOne) {
    const QString photo = racine.path() + "/travail/photo.jpg";
    ASSERT_TRUE(ecrisFichier(dansLaCorbeille("photo.jpg"), "orphelin"));
    for (const QByteArray contenu : {"premier", "second"}) {
        ASSERT_TRUE(ecrisFichier(photo, contenu));
        EXPECT_EQ(metALaCorbeille(photo), QString());
    }
    EXPECT_EQ(lisFichier(dansLaCorbeille("photo.jpg")), "orphelin");
    const QStringList entrees = QDir(corbeille() + "/files").entryList(QDir::Files);
    ASSERT_EQ(entrees.size(), 3);
    QByteArrayList contenus;
    for (const QString& nom : entrees) {
        contenus.append(lisFichier(dansLaCorbeille(nom)));
        if (nom != "photo.jpg")
            EXPECT_EQ(cheminDeLaFiche(info(nom)), QFile::encodeName(photo)) << qPrintable(nom);
    }
    std::sort(contenus.begin(), contenus.end());
    EXPECT_EQ(contenus, (QByteArrayList{"orphelin", "premier", "second"}));
    EXPECT_EQ(QDir(corbeille() + "/info").entryList(QDir::Files).size(), 2);
}

// The trash at the top of another volume: the shared ".Trash/<uid>" when ".Trash" is a real
// folder with the sticky bit, else the user's ".Trash-<uid>"; a trash folder that is a link or
// belongs to someone else is refused and the entry stays. Path= is relative to the top.
TEST_F(Corbeille, AVolumesTrashFollowsTheRulesAndRefusesALink) {
    const QString uid = QString::number(::geteuid());
    const QString ailleurs = racine.path() + "/ailleurs"; // where a planted link leads
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    ASSERT_EQ(::chmod(QFile::encodeName(ailleurs).constData(), 01777), 0);
    const auto dossier = [](const QString& chemin, mode_t mode) {
        return QDir().mkpath(chemin) && ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
    };
    const struct {
        const char* quoi;
        std::function<bool(const QString& sommet)> prepare; // false: not possible here
        QString corbeille;                                  // empty: refused
    } cas[] = {
        {"no shared trash", [](const QString&) { return true; }, ".Trash-" + uid},
        {"shared trash with the sticky bit", [&](const QString& s) { return dossier(s + "/.Trash", 01777); },
         ".Trash/" + uid},
        {"shared trash without the sticky bit", [&](const QString& s) { return dossier(s + "/.Trash", 0777); },
         ".Trash-" + uid},
        {"shared trash that is a link", [&](const QString& s) { return QFile::link(ailleurs, s + "/.Trash"); },
         ".Trash-" + uid},
        {"own trash that is a link",
         [&](const QString& s) { return QFile::link(ailleurs, s + "/.Trash-" + uid); }, QString()},
        {"own trash of another user",
         [&](const QString& s) {
             return ::geteuid() == 0 && dossier(s + "/.Trash-" + uid, 0700) &&
                    ::chown(QFile::encodeName(s + "/.Trash-" + uid).constData(), 65534, 65534) == 0;
         },
         QString()},
    };
    int numero = 0;
    for (const auto& c : cas) {
        const QString sommet = racine.path() + "/volume" + QString::number(++numero);
        const QString photo = sommet + "/dossier/photo.jpg";
        ASSERT_TRUE(ecrisFichier(photo, "x"));
        if (!c.prepare(sommet))
            continue;
        const QString raison = metALaCorbeilleDuVolume(photo, sommet);
        if (c.corbeille.isEmpty()) {
            EXPECT_NE(raison, QString()) << c.quoi;
            EXPECT_EQ(lisFichier(photo), "x") << c.quoi;
            continue;
        }
        EXPECT_EQ(raison, QString()) << c.quoi;
        const QString dans = sommet + '/' + c.corbeille;
        EXPECT_FALSE(fichiers::nomPris(photo)) << c.quoi;
        EXPECT_EQ(lisFichier(dans + "/files/photo.jpg"), "x") << c.quoi;
        EXPECT_EQ(cheminDeLaFiche(dans + "/info/photo.jpg.trashinfo"), "dossier/photo.jpg") << c.quoi;
        EXPECT_EQ(int(QFileInfo(dans).permissions()) & 0x7777, 0x7700) << c.quoi;
    }
    EXPECT_EQ(QDir(ailleurs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

} // namespace
