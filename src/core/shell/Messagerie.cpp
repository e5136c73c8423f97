/*
 * Turns a code, a label number and a kind into a DemandeMessage and hands it to the Invite for an
 * answer. prepareMessage picks the buttons from the code's first character, the title from the
 * kind, and the text from either the code or a label. Messagerie fetches the label and turns
 * answers of OK-only boxes into Reponse::Annuler. ErreurFatale shows a plain box and then calls
 * the end handler, only on the first call.
 */
#include "Messagerie.h"

#include "Gamelle.h"
#include "TableLibelles.h"

namespace {

// Kinds outside 1 to 5, such as 0 or 9, show as a warning.
GenreMessage genreDe(int genre) {
    if (genre >= 1 && genre <= 5)
        return static_cast<GenreMessage>(genre);
    return GenreMessage::Avertissement;
}

QString titreDe(GenreMessage genre, const QString& titreProgramme) {
    switch (genre) {
    case GenreMessage::Avertissement: return QStringLiteral("Avertissement");
    case GenreMessage::Erreur: return QStringLiteral("Erreur");
    case GenreMessage::Information: return QStringLiteral("Information");
    case GenreMessage::Confirmation: return QStringLiteral("Confirmation");
    case GenreMessage::Neutre: break;
    }
    return titreProgramme;
}

} // namespace

DemandeMessage prepareMessage(const QString& code, int n, int genre, const QString& texteLibelle,
                              const QString& titreProgramme) {
    // An empty code counts as "M": an OK box whose text is empty when n is -1.
    const QChar lettre = code.isEmpty() ? QChar(u'M') : code.at(0);
    // The plain box keeps the whole code as its text, leading space included.
    if (lettre == u' ')
        return {Boutons::Simple, GenreMessage::Neutre, titreProgramme, code};

    DemandeMessage demande;
    demande.genre = genreDe(genre);
    demande.titre = titreDe(demande.genre, titreProgramme);
    demande.texte = n == -1 ? code.mid(1) : texteLibelle;
    // Code "oEffacer ?" with n = -1 gives Yes/No and the text "Effacer ?". Code "Q" with n = 12
    // gives Yes/No/Cancel with label 12.
    if (lettre == u'M')
        demande.boutons = Boutons::Ok;
    else if (lettre >= u'a' && lettre <= u'z') // upper-casing changes only a to z
        demande.boutons = Boutons::OuiNon;
    else
        demande.boutons = Boutons::OuiNonAnnuler;
    return demande;
}

Messagerie::Messagerie(Invite& invite, const TableLibelles& libelles, QString titreProgramme)
    : invite_(invite), libelles_(libelles), titre_(std::move(titreProgramme)) {}

int Messagerie::BoiteMessage(const QString& code, int n, int genre) {
    // The label is fetched only when the text comes from it, so n = -1 or a plain box never
    // triggers the table's out-of-range report.
    const bool parLibelle = n != -1 && !code.startsWith(u' ');
    const DemandeMessage demande =
        prepareMessage(code, n, genre, parLibelle ? libelles_.Libelle(n) : QString(), titre_);
    const int reponse = invite_.message(demande);
    // Boxes that only have OK answer Annuler, whatever the Invite returned.
    if (demande.boutons == Boutons::Simple || demande.boutons == Boutons::Ok)
        return Reponse::Annuler;
    return reponse;
}

void Messagerie::MessageSimple(const QString& texte) {
    invite_.message({Boutons::Simple, GenreMessage::Neutre, titre_, texte});
}

void Messagerie::ErreurFatale(const QString& texte) {
    // The leading space makes a plain box, so kind 5 goes unused. The CR puts the closing sentence
    // on its own line.
    BoiteMessage(QStringLiteral(" ") + texte + u'\r' + Gamelle::texte(Gamelle::FinFatale), -1, 5);
    // The flag is set before the handler runs. A later or nested fatal error still shows its text
    // but never calls the handler again.
    if (finDemandee_)
        return;
    finDemandee_ = true;
    if (surFin_)
        surFin_();
}
