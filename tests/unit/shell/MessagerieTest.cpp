/*
 * Tests message boxes. prepareMessage turns a code string, a label number, a kind and two texts
 * into a DemandeMessage, and Messagerie asks its invite to show it and maps the answer. The
 * scripted invite records each box asked for (text, title, buttons) and replies from a queue. The
 * label table is filled with numbered texts so that a label number can be traced to the text
 * shown. Fatal errors are checked to show a box each time but ask to end only once.
 */
#include "core/shell/Gamelle.h"
#include "core/shell/Messagerie.h"
#include "core/shell/TableLibelles.h"
#include "support/InviteScriptee.h"

#include <gtest/gtest.h>

namespace {

// The table holds "Libellé 1" to "Libellé 70", so label 63 shows as "Libellé 63". The name given
// to Messagerie becomes the title of neutral and plain boxes.
struct Fixture : ::testing::Test {
    TableLibelles table;
    InviteScriptee invite;
    Messagerie messagerie{invite, table, QStringLiteral("Lumeo 6")};
    void SetUp() override {
        QString texte;
        for (int k = 1; k <= 70; ++k)
            texte += QStringLiteral("Libellé %1\n").arg(k);
        ASSERT_EQ(table.chargeTexte(texte).echec, TableLibelles::Echec::Aucun);
    }
};

} // namespace

// The code's first character picks the buttons. M gives Ok; d and z give Yes/No; D, a digit, ? or
// an accented letter gives Yes/No/Cancel. A leading space makes a plain text box.
TEST(PrepareMessage, CodeLetterPicksButtons) {
    struct Cas {
        const char* code;
        Boutons boutons;
    };
    const Cas cas[] = {{"M", Boutons::Ok},           {"D", Boutons::OuiNonAnnuler},
                       {"d", Boutons::OuiNon},       {"z", Boutons::OuiNon},
                       {"7", Boutons::OuiNonAnnuler}, {"?", Boutons::OuiNonAnnuler},
                       {"é", Boutons::OuiNonAnnuler}, {" texte", Boutons::Simple}};
    for (const Cas& c : cas)
        EXPECT_EQ(prepareMessage(QString::fromUtf8(c.code), 5, 4, "L", "T").boutons, c.boutons)
            << c.code;
}

// Kinds 1 to 4 get their own kind and title, 5 takes the program name passed last, and the
// out-of-range 0 and 9 fall back to a warning.
TEST(PrepareMessage, KindGivesTitleAndUnknownKindsWarn) {
    const struct {
        int genre;
        GenreMessage attendu;
        const char* titre;
    } cas[] = {{1, GenreMessage::Avertissement, "Avertissement"},
               {2, GenreMessage::Erreur, "Erreur"},
               {3, GenreMessage::Information, "Information"},
               {4, GenreMessage::Confirmation, "Confirmation"},
               {5, GenreMessage::Neutre, "Lumeo 6"},
               {0, GenreMessage::Avertissement, "Avertissement"},
               {9, GenreMessage::Avertissement, "Avertissement"}};
    for (const auto& c : cas) {
        const DemandeMessage d = prepareMessage("M", 63, c.genre, "texte", "Lumeo 6");
        EXPECT_EQ(d.genre, c.attendu);
        EXPECT_EQ(d.titre, QString::fromUtf8(c.titre));
    }
}

// The Ok box returns Cancel although the script answers Yes, and its text comes from label 63
// rather than from the code "M".
TEST_F(Fixture, OkOnlyBoxesAnswerCancelWhateverTheUserDoes) {
    invite.reponses = {Reponse::Oui};
    EXPECT_EQ(messagerie.BoiteMessage("M", 63, 1), Reponse::Annuler);
    ASSERT_EQ(invite.posees.size(), 1);
    EXPECT_EQ(invite.posees[0].texte, QString::fromUtf8("Libellé 63"));
    EXPECT_EQ(invite.posees[0].titre, QStringLiteral("Avertissement"));
    EXPECT_EQ(invite.posees[0].boutons, Boutons::Ok);

    // A code starting with a space is itself the text shown, and the title is the program name
    // even though kind 2 is asked for.
    invite.reponses = {Reponse::Oui};
    EXPECT_EQ(messagerie.BoiteMessage(" juste un texte", 3, 2), Reponse::Annuler);
    EXPECT_EQ(invite.posees[1].texte, QStringLiteral(" juste un texte"));
    EXPECT_EQ(invite.posees[1].boutons, Boutons::Simple);
    EXPECT_EQ(invite.posees[1].titre, QStringLiteral("Lumeo 6"));
}

// With a letter code and -1, the text after the letter is shown, leading space included; with a
// label number, the label's text is shown instead.
TEST_F(Fixture, QuestionsReturnTheAnswerAndTextFollowsTheLetterWithMinusOne) {
    invite.reponses = {Reponse::Non, Reponse::Oui};
    EXPECT_EQ(messagerie.BoiteMessage("D", 12, 4), Reponse::Non);
    const QString code = QString::fromUtf8("d Supprimer l'accès direct sélectionné ?");
    EXPECT_EQ(messagerie.BoiteMessage(code, -1, 4), Reponse::Oui);
    EXPECT_EQ(invite.posees[1].texte, QString::fromUtf8(" Supprimer l'accès direct sélectionné ?"));
    EXPECT_EQ(invite.posees[1].boutons, Boutons::OuiNon);
    // Unanswered (Escape): No in a Yes/No box, Cancel in a Yes/No/Cancel box.
    EXPECT_EQ(messagerie.BoiteMessage("d", 5, 4), Reponse::Non);
    EXPECT_EQ(messagerie.BoiteMessage("D", 5, 4), Reponse::Annuler);
}

// Each text gets a leading space and then a carriage return and the Gamelle closing sentence. The
// second call still shows a box but does not run the end callback again.
TEST_F(Fixture, FatalErrorShowsPlainBoxWithClosingSentenceAndAsksToEndOnce) {
    int fins = 0;
    messagerie.setSurFin([&] { ++fins; });
    messagerie.ErreurFatale(QStringLiteral("Quelque chose"));
    messagerie.ErreurFatale(QStringLiteral("Et encore"));
    EXPECT_TRUE(messagerie.finDemandee());
    EXPECT_EQ(fins, 1);
    ASSERT_EQ(invite.posees.size(), 2);
    EXPECT_EQ(invite.posees[0].boutons, Boutons::Simple);
    EXPECT_EQ(invite.posees[0].texte,
              QStringLiteral(" Quelque chose\r") + Gamelle::texte(Gamelle::FinFatale));
}

// Casts every integer from 0 to NombreEntrees into Entree, then checks a few entries by their
// exact text.
TEST(Gamelle, EveryEntryIsReadable) {
    for (int e = 0; e < Gamelle::NombreEntrees; ++e)
        EXPECT_FALSE(Gamelle::texte(static_cast<Gamelle::Entree>(e)).isEmpty()) << e;
    EXPECT_EQ(Gamelle::texte(Gamelle::FormatDate), QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(Gamelle::texte(Gamelle::EchecDemarrage).contains(QString::fromUtf8("démarrer")));
    EXPECT_TRUE(Gamelle::texte(Gamelle::ListeFiltres).startsWith(QStringLiteral("Toutes")));
}
