// One file's copy: whole or nothing, the source's date, the permissions it should have, and a
// name taken while the copy ran left alone.
#include "core/fichiers/CopieFichier.h"
#include "support/FichiersTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CopieUnFichier : ::testing::Test {
    QTemporaryDir dossier;
    QString source = dossier.filePath("source.jpg");
    QString cible = dossier.filePath("cible.jpg");
    QByteArray contenu;

    void SetUp() override {
        // Over one block, so that the copy takes several steps.
        contenu.resize(9 * 1024 * 1024 + 17);
        for (qsizetype i = 0; i < contenu.size(); ++i)
            contenu[i] = static_cast<char>(i * 31 % 251);
        ASSERT_TRUE(ecrisFichier(source, contenu));
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    QStringList entrees() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(CopieUnFichier, NewCopyHasTheBytesDateAndPermissionsOfItsSource) {
    int etapes = 0;
    ASSERT_EQ(fichiers::copieFichier(source, cible, false, [&](qint64, qint64) { return ++etapes > 0; }), QString());
    EXPECT_EQ(lisFichier(cible), contenu);
    EXPECT_GE(etapes, 2);
    EXPECT_EQ(QFileInfo(cible).lastModified(), QFileInfo(source).lastModified());
    EXPECT_EQ(QFileInfo(cible).permissions(), QFileInfo(source).permissions());
    EXPECT_EQ(entrees(), (QStringList{"cible.jpg", "source.jpg"}));
}

TEST_F(CopieUnFichier, ReplacingKeepsTheReplacedFilesPermissions) {
    ASSERT_TRUE(ecrisFichier(cible, "ancien"));
    const auto droits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    QFile::setPermissions(cible, droits);
    ASSERT_EQ(fichiers::copieFichier(source, cible, true), QString());
    EXPECT_EQ(lisFichier(cible), contenu);
    const auto sansUtilisateur = QFile::Permissions(0x7077); // the "User" bits follow who runs the test
    EXPECT_EQ(QFileInfo(cible).permissions() & sansUtilisateur, droits & sansUtilisateur);
}

TEST_F(CopieUnFichier, StoppedOrOvertakenCopiesLeaveEverythingAsItWas) {
    ASSERT_TRUE(ecrisFichier(cible, "ancien"));
    EXPECT_NE(fichiers::copieFichier(source, cible, true, [](qint64, qint64) { return false; }), QString());
    EXPECT_EQ(lisFichier(cible), "ancien");
    // A file of the target's name appears while a new copy runs: it stays.
    const QString nouvelle = dossier.filePath("nouvelle.jpg");
    const QString erreur = fichiers::copieFichier(source, nouvelle, false, [&](qint64, qint64) {
        if (!QFileInfo::exists(nouvelle))
            ecrisFichier(nouvelle, "arrivee");
        return true;
    });
    EXPECT_EQ(erreur, QStringLiteral("un fichier de ce nom est apparu entre-temps"));
    EXPECT_EQ(lisFichier(nouvelle), "arrivee");
    EXPECT_EQ(entrees(), (QStringList{"cible.jpg", "nouvelle.jpg", "source.jpg"}));
    EXPECT_NE(fichiers::copieFichier(dossier.filePath("absent.jpg"), cible, true), QString());
}

} // namespace
