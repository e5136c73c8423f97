/*
 * Checks how the command that opens a picture for editing is built. A forced editor path comes
 * first. Otherwise the picture's extension is looked up in the given section of an INI file. When
 * nothing applies, the picture path alone comes back.
 */
#include "core/picture/CommandeEdition.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandeEdition, ForcedEditorThenExtensionsFile) {
    QTemporaryDir d;
    const QString ini = d.filePath("lumeo_editeurs.ini");
    // The jpg value holds a %1 where the path goes. The PNG key is upper-case and its value has no
    // blank. The case below expects it to be found yet to give no program, so only the path is
    // returned.
    ASSERT_TRUE(ecrisFichier(ini, "[Extensions]\njpg=gimp %1\nPNG=krita\n"));
    const struct {
        const char* chemin;
        bool force;
        const char* commande;
        const char* programme;
    } cas[] = {
        {"/p/a.jpg", true, "/usr/bin/ed /p/a.jpg", ""},
        {"/p/a.jpg", false, "gimp /p/a.jpg", "gimp "},
        {"/p/a.png", false, "/p/a.png", ""},           // found upper-cased, no blank: no program
        {"/p/photo.old.jpg", false, "/p/photo.old.jpg", ""}, // key "old.jpg": nothing
        {"/p/sans", false, "/p/sans", ""},
    };
    for (const auto& c : cas) {
        const CommandeEdition r = commandeEdition(c.chemin, c.force, "/usr/bin/ed", ini, "Extensions");
        EXPECT_EQ(r.commande, c.commande) << c.chemin;
        EXPECT_EQ(r.programmeAssocie, c.programme) << c.chemin;
    }
    // With no forced editor and a missing INI file, the command is the bare path.
    EXPECT_EQ(commandeEdition("/p/a.jpg", false, "", d.filePath("absent.ini"), "Extensions").commande,
              "/p/a.jpg");
}
