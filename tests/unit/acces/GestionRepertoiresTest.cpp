// The folder manager's operations: the path of a folder to create, creating nested folders,
// renaming without ever replacing, and the refusals with their label numbers.
#include "core/acces/GestionRepertoires.h"
#include "core/browse/ListeFichiers.h"
#include "support/FichiersTest.h"
#include "support/Pannes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using repertoires::Refus;

namespace repertoires {
// Failures print the label number.
void PrintTo(Refus refus, std::ostream* os) { *os << int(refus); }
} // namespace repertoires

namespace {

TEST(GestionRepertoires, PathOfTheFolderToCreate) {
    struct Cas {
        const char* courant;
        const char* nom;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"/photos", "a/b", "/photos/a/b"}, Cas{"/photos/", "a", "/photos/a"},
                         Cas{"/photos", "/a", "/photos/a"}, Cas{"/", "a", "/a"}})
        EXPECT_EQ(repertoires::cheminACreer(c.courant, c.nom), QString::fromUtf8(c.attendu))
            << c.courant << " + " << c.nom;
}

// Each case runs against the same temporary folder in order, so the third case finds "a/b" already
// made by the first and still expects Refus::Aucun: an existing target is not a refusal.
TEST(GestionRepertoires, CreatesEveryMissingLevelOrSaysWhy) {
    QTemporaryDir d;
    const QString r = d.path();
    struct Cas {
        QString courant;
        QString nom;
        Refus attendu;
        QString cree; // a folder that must exist afterwards
    };
    for (const Cas& c : {Cas{r, "a/b", Refus::Aucun, r + "/a/b"},
                         Cas{r + "/a", "/c", Refus::Aucun, r + "/a/c"},
                         Cas{r + "/a", "b", Refus::Aucun, r + "/a/b"}, // already there
                         Cas{r + "/absent", "x", Refus::Inaccessible, {}},
                         Cas{r, "", Refus::Inaccessible, {}}}) {
        // The streamed name labels which case failed.
        EXPECT_EQ(repertoires::creeRepertoire(c.courant, c.nom), c.attendu) << qPrintable(c.nom);
        if (!c.cree.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.cree).isDir()) << qPrintable(c.cree);
        }
    }
    // The refusal for a missing current folder must not leave that folder created along the way.
    EXPECT_FALSE(QFileInfo::exists(r + "/absent"));

    // A file where a folder of the path should be, then a folder nobody may write in.
    ASSERT_TRUE(ecrisFichier(r + "/fichier", "x"));
    // A regular file standing where a level of the path should be gives Refus::Echec, not
    // Inaccessible: the current folder itself was reachable.
    EXPECT_EQ(repertoires::creeRepertoire(r, "fichier/x"), Refus::Echec);
    QDir().mkpath(r + "/verrouille");
    DossierVerrouille verrou(r + "/verrouille");
    // When the folder cannot be locked, the rest of the test is skipped and the lock's reason is
    // reported.
    if (!verrou.actif())
        GTEST_SKIP() << qPrintable(verrou.raison());
    EXPECT_EQ(repertoires::creeRepertoire(r + "/verrouille", "x/y"), Refus::Echec);
    // The failed creation of "x/y" must leave no partial "x" level behind.
    EXPECT_FALSE(QFileInfo::exists(r + "/verrouille/x"));
}

TEST(GestionRepertoires, RenamesWithinTheParentNeverOntoATakenName) {
    QTemporaryDir d;
    const QString r = d.path();
    ASSERT_TRUE(ecrisFichier(r + "/vieux/photo.jpg", "v"));
    ASSERT_TRUE(ecrisFichier(r + "/voisin/garde.jpg", "g"));
    QDir().mkpath(r + "/vide");
    struct Cas {
        QString courant;
        QString nom;
        Refus attendu;
    };
    // Names that leave the parent (a slash, ".."), an empty name, the root and a missing folder
    // are all Inaccessible; a name already taken is Echec, even by an empty folder or by the
    // folder itself.
    for (const Cas& c : {Cas{r + "/vieux", "a/b", Refus::Inaccessible},
                         Cas{r + "/vieux", "..", Refus::Inaccessible},
                         Cas{r + "/vieux", "", Refus::Inaccessible},
                         Cas{"/", "x", Refus::Inaccessible},
                         Cas{r + "/absent", "x", Refus::Inaccessible},
                         // Taken by a folder with files, by an empty one, by itself.
                         Cas{r + "/vieux", "voisin", Refus::Echec},
                         Cas{r + "/vieux", "vide", Refus::Echec},
                         Cas{r + "/vieux", "vieux", Refus::Echec}})
        EXPECT_EQ(repertoires::renommeRepertoire(c.courant, c.nom), c.attendu) << qPrintable(c.nom);
    // None of the refused renames may have touched either folder's files or the empty folder.
    EXPECT_EQ(lisFichier(r + "/vieux/photo.jpg"), "v");
    EXPECT_EQ(lisFichier(r + "/voisin/garde.jpg"), "g");
    EXPECT_TRUE(QFileInfo(r + "/vide").isDir());

    // A trailing slash on the current folder is accepted, and the renamed folder keeps its
    // contents under the non-ASCII name.
    EXPECT_EQ(repertoires::renommeRepertoire(r + "/vieux/", QString::fromUtf8("été")), Refus::Aucun);
    EXPECT_EQ(lisFichier(r + QString::fromUtf8("/été/photo.jpg")), "v");
    EXPECT_FALSE(QFileInfo::exists(r + "/vieux"));
}

// Each mounted volume's root must be recognised as one and refused for renaming, while an ordinary
// temporary folder is not a root.
TEST(GestionRepertoires, VolumeRootsAreNeitherRenamedNorDeleted) {
    QTemporaryDir d;
    for (const QString& volume : volumesMontes()) {
        EXPECT_TRUE(repertoires::estRacineDeVolume(volume)) << qPrintable(volume);
        EXPECT_EQ(repertoires::renommeRepertoire(volume, "x"), Refus::Inaccessible);
    }
    EXPECT_FALSE(repertoires::estRacineDeVolume(d.path()));
    EXPECT_EQ(repertoires::suppressionPermise("/"), Refus::NonSupprimable);
    // An empty path is refused for deletion just like "/".
    EXPECT_EQ(repertoires::suppressionPermise(""), Refus::NonSupprimable);
    EXPECT_EQ(repertoires::suppressionPermise(d.path()), Refus::Aucun);
    // The trailing slash is dropped before going up, so "<d>/a/" gives "<d>", and the parent of
    // "/a" is "/".
    EXPECT_EQ(repertoires::parentDe(d.path() + "/a/"), d.path());
    EXPECT_EQ(repertoires::parentDe("/a"), QStringLiteral("/"));
}

} // namespace
