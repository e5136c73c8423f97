// Where the program reads and writes its own files: beside the executable in a build tree,
// share/lumeo/ and the user's folder once installed.
#include "core/shell/DossiersProgramme.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QSet<QString> fichiers;
bool existe(const QString& chemin) { return fichiers.contains(chemin); }

TEST(DossiersProgramme, PortableOrInstalled) {
    struct Cas {
        QSet<QString> presents;
        QString executable, ressources, ecriture;
    };
    const QString fr = QString::fromUtf8("français.lng");
    const QString donnees = "/home/x/.local/share/lumeo/";
    const QList<Cas> cas = {
        // A build tree: the language file beside the executable.
        {{"/src/build/bin/" + fr}, "/src/build/bin", "/src/build/bin/", "/src/build/bin/"},
        // Installed under /usr/local.
        {{"/usr/local/share/lumeo/" + fr}, "/usr/local/bin/", "/usr/local/share/lumeo/", donnees},
        // Both: the folder beside the executable wins, as a portable copy.
        {{"/opt/l/bin/" + fr, "/opt/l/share/lumeo/" + fr}, "/opt/l/bin", "/opt/l/bin/", "/opt/l/bin/"},
        // Neither: the executable's folder, where the start then says the file is missing.
        {{}, "/nulle/part/bin", "/nulle/part/bin/", "/nulle/part/bin/"},
    };
    for (const Cas& c : cas) {
        fichiers = c.presents;
        const DossiersProgramme d = dossiersProgramme(c.executable, "/home/x/.local/share/lumeo", existe);
        EXPECT_EQ(d.ressources, c.ressources) << qPrintable(c.executable);
        EXPECT_EQ(d.ecriture, c.ecriture) << qPrintable(c.executable);
    }
}

} // namespace
