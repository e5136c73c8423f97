// "Renommer" of the replace question: the existing target moves out of the way under the name
// the rename dialog answers, never over another file, and every outcome is reported.
#include "core/fichiers/LotCopie.h"
#include "core/shell/NomsOctets.h"
#include "support/FichiersTest.h"
#include "support/InviteFichiersScriptee.h"
#include "support/PortsScriptes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* nom;
    ReponseRenommage reponse;
    bool prisAvant;     // another file holds "b.jpg" when the rename comes
    bool existantParti; // the existing file vanished while the dialog was open
    bool renomme;
    QStringList signales; // error boxes
    QStringList avis;     // plain boxes ("@" stands for the new path)
    QStringList fichiers; // the folder afterwards
};

} // namespace

TEST(RenommeExistant, EachAnswerAndFault) {
    const QString pris = QStringLiteral("ERREUR : Fichier existant - trouver un autre nom!");
    const Cas cas[] = {
        {"free name",
         {ReponseRenommage::Ok, "b"},
         false,
         false,
         true,
         {},
         {"Image sauvegardée: \r --> @"},
         {"b.jpg"}},
        {"name taken meanwhile",
         {ReponseRenommage::Ok, "b"},
         true,
         false,
         false,
         {},
         {pris},
         {"a.jpg", "b.jpg"}},
        {"same name", {ReponseRenommage::Ok, "a"}, false, false, false, {}, {}, {"a.jpg"}},
        {"cancelled", {ReponseRenommage::Annule, "b"}, false, false, false, {}, {}, {"a.jpg"}},
        {"empty name", {ReponseRenommage::Ok, ""}, false, false, false, {"L330"}, {}, {"a.jpg"}},
        {"invalid name",
         {ReponseRenommage::Ok, "b*"},
         false,
         false,
         false,
         {"L330"},
         {},
         {"a.jpg"}},
        {"rename fails", {ReponseRenommage::Ok, "b"}, false, true, false, {"L112"}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir racine;
        const QString dossier = racine.path() + "/cible/";
        ASSERT_TRUE(QDir().mkpath(dossier));
        const QString existant = dossier + "a.jpg";
        if (!c.existantParti)
            ASSERT_TRUE(ecrisFichier(existant, "ancien"));
        if (c.prisAvant)
            ASSERT_TRUE(ecrisFichier(dossier + "b.jpg", "autre"));
        InviteFichiersScriptee questions;
        questions.reponsesRenommage = {c.reponse};
        PortsScriptes avis;

        EXPECT_EQ(RenommeExistant(existant, questions, avis), c.renomme);

        ASSERT_EQ(questions.renommages.size(), 1);
        const DemandeRenommage& d = questions.renommages.first();
        EXPECT_EQ(d.titre, "L114");
        EXPECT_EQ(d.dossier, dossier);
        EXPECT_FALSE(d.serie);
        EXPECT_EQ(d.nom, "a");
        EXPECT_EQ(d.extension, ".jpg");
        EXPECT_EQ(avis.signales, c.signales);
        QStringList attendus = c.avis;
        attendus.replaceInStrings("@", dossier + "b.jpg");
        EXPECT_EQ(avis.avis, attendus);
        EXPECT_EQ(QDir(dossier).entryList(QDir::Files, QDir::Name), c.fichiers);
        // The file that held the name is never touched.
        if (c.prisAvant)
            EXPECT_EQ(lisFichier(dossier + "b.jpg"), "autre");
        if (c.renomme)
            EXPECT_EQ(lisFichier(dossier + "b.jpg"), "ancien");
    }
}

// A name that is not valid UTF-8 keeps its bytes: the dialog sees the name without its
// extension, and the file moves by its own bytes.
TEST(RenommeExistant, NameOfAnyBytes) {
    QTemporaryDir racine;
    const QString dossier = racine.path() + "/";
    const QString existant = dossier + nomDepuisOctets("\xE9t\xE9.jpg");
    ASSERT_TRUE(ecrisFichier(existant, "ancien"));
    InviteFichiersScriptee questions;
    questions.reponsesRenommage = {{ReponseRenommage::Ok, "ete"}};
    PortsScriptes avis;
    EXPECT_TRUE(RenommeExistant(existant, questions, avis));
    EXPECT_EQ(octetsDuNom(questions.renommages.first().nom), QByteArray("\xE9t\xE9"));
    EXPECT_EQ(lisFichier(dossier + "ete.jpg"), "ancien");
}
