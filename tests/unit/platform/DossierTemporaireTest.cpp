// The program's temporary folder: in a private runtime folder or else a private folder of the
// user's own, never a relative or shared place, and emptied only when the program made it.
#include "platform/DossierTemporaire.h"
#include "support/FichiersTest.h"
#include "support/VariableProvisoire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Temporaire : ::testing::Test {
    QTemporaryDir racine;
    QString base = racine.path() + "/tmp"; // the temporary base ($TMPDIR)
    QString prive = base + "/lumeo-" + QString::number(::geteuid());

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(base)); }
    bool dossier(const QString& chemin, mode_t mode) const {
        return QDir().mkpath(chemin) && ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
    }
    static bool aAutrui(const QString& chemin) {
        return ::geteuid() == 0 &&
               ::chown(QFile::encodeName(chemin).constData(), 65534, 65534) == 0;
    }
    static int mode(const QString& chemin) {
        struct stat s {};
        return ::lstat(QFile::encodeName(chemin).constData(), &s) == 0 ? int(s.st_mode & 07777)
                                                                       : -1;
    }
};

// A runtime folder is used only when it is an absolute, real folder of the user's that nobody
// else may enter; otherwise the private folder under the temporary base, made 0700.
TEST_F(Temporaire, OnlyAPrivateRuntimeFolderIsUsed) {
    const QString execution = racine.path() + "/run";
    const struct {
        const char* quoi;
        QString lieu;
        std::function<bool()> prepare; // false: not possible here
        bool utilise;
    } cas[] = {
        {"private", execution, [&] { return dossier(execution, 0700); }, true},
        {"unset", QString(), [] { return true; }, false},
        {"relative", QStringLiteral("run"), [&] { return dossier(execution, 0700); }, false},
        {"open to others", execution, [&] { return dossier(execution, 0755); }, false},
        {"a link to a private folder", execution,
         [&] {
             return dossier(execution + "-vrai", 0700) &&
                    QFile::link(execution + "-vrai", execution);
         },
         false},
        {"another user's", execution,
         [&] { return dossier(execution, 0700) && aAutrui(execution); }, false},
    };
    for (const auto& c : cas) {
        QDir(execution).removeRecursively();
        QFile::remove(execution);
        if (!c.prepare())
            continue;
        const QString choisi = dossierTemporaireDans(c.lieu, base);
        EXPECT_EQ(choisi, (c.utilise ? execution : prive) + "/ilumeo") << c.quoi;
    }
    EXPECT_EQ(mode(prive), 0700);
}

// The private folder's name is taken by a link or by another user's folder: a new private
// folder is made, and what was there is not used.
TEST_F(Temporaire, APlantedPrivateFolderIsNotUsed) {
    const QString ailleurs = racine.path() + "/ailleurs";
    ASSERT_TRUE(dossier(ailleurs, 0700));
    const struct {
        const char* quoi;
        std::function<bool()> prepare;
    } cas[] = {
        {"a link", [&] { return QFile::link(ailleurs, prive); }},
        {"another user's folder", [&] { return dossier(prive, 0700) && aAutrui(prive); }},
    };
    for (const auto& c : cas) {
        QFile::remove(prive);
        QDir(prive).removeRecursively();
        if (!c.prepare())
            continue;
        const QString choisi = dossierTemporaireDans(QString(), base);
        const QString parent = QFileInfo(choisi).path();
        EXPECT_TRUE(parent.startsWith(prive + '-')) << c.quoi << ' ' << qPrintable(choisi);
        EXPECT_EQ(mode(parent), 0700) << c.quoi;
    }
}

// The session's own: a relative runtime folder, or none that Qt accepts (its fallback made by
// another user), never give a relative folder nor "/ilumeo".
TEST_F(Temporaire, TheProgramsFolderIsNeverRelativeNorAtTheRoot) {
    VariableProvisoire tmpdir("TMPDIR", QFile::encodeName(base));
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(racine.path()));
    ASSERT_TRUE(dossier(racine.path() + "/relatif", 0700));
    {
        VariableProvisoire execution("XDG_RUNTIME_DIR", "relatif");
        EXPECT_EQ(dossierTemporaireDuProgramme(), prive + "/ilumeo");
    }
    QDir::setCurrent(avant);
    const passwd* utilisateur = ::getpwuid(::geteuid());
    const QString repli =
        base + "/runtime-" + QString::fromLocal8Bit(utilisateur ? utilisateur->pw_name : "");
    if (!utilisateur || !dossier(repli, 0700) || !aAutrui(repli))
        GTEST_SKIP() << "only the administrator can give a folder to another user here";
    VariableProvisoire execution("XDG_RUNTIME_DIR", "");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(dossierTemporaireDuProgramme(), prive + "/ilumeo");
}

// Only the folder the program made (the user's, 0700, marked) is emptied: a folder of that
// name made otherwise keeps everything.
TEST_F(Temporaire, OnlyTheFolderTheProgramMadeIsEmptied) {
    const QString ilumeo = racine.path() + "/ilumeo";
    const struct {
        const char* quoi;
        std::function<bool()> prepare;
        bool vide;
    } cas[] = {
        {"made by the program", [&] { return creeDossierTemporaire(ilumeo); }, true},
        {"made otherwise", [&] { return dossier(ilumeo, 0700); }, false},
        {"marked but open to others",
         [&] {
             return creeDossierTemporaire(ilumeo) &&
                    ::chmod(QFile::encodeName(ilumeo).constData(), 0755) == 0;
         },
         false},
        {"marked by a link",
         [&] {
             return dossier(ilumeo, 0700) &&
                    QFile::link(racine.path() + "/a.jpg", ilumeo + "/.lumeo-temporaire");
         },
         false},
    };
    ASSERT_TRUE(ecrisFichier(racine.path() + "/a.jpg", "dehors"));
    for (const auto& c : cas) {
        QDir(ilumeo).removeRecursively();
        ASSERT_TRUE(c.prepare()) << c.quoi;
        ASSERT_TRUE(ecrisFichier(ilumeo + "/photo.jpg", "x"));
        videDossierTemporaire(ilumeo);
        EXPECT_EQ(QFileInfo::exists(ilumeo), !c.vide) << c.quoi;
        EXPECT_EQ(lisFichier(ilumeo + "/photo.jpg"), c.vide ? "" : "x") << c.quoi;
    }
    EXPECT_FALSE(creeDossierTemporaire(ilumeo)); // a name already taken is not taken over
    EXPECT_EQ(lisFichier(racine.path() + "/a.jpg"), "dehors");
}

} // namespace
