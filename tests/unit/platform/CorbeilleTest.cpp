// The trash: files and folders go to the home trash with their information file, the trash is
// made where the data folder is missing, and what cannot go there is reported and left alone.
#include "platform/Corbeille.h"
#include "support/FichiersTest.h"
#include "support/VariableProvisoire.h"
#include "support/Pannes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
