/*
 * Builds and runs the rename dialog. A caller first sets the mode and texts with `prepareSeul` or
 * `prepareSerie`, then calls `montre`. `montre` packs the texts into a `DemandeRenommage` and
 * passes it to `questions_`, which may answer by calling `repond`; `repond` shows the dialog
 * modally. The answer's texts are written back into the fields, so the accessors read the result.
 * Which controls are enabled and which button is the default come from a `FormeRenommer` built
 * from the current field texts. That form is re-applied after each preparation and each keystroke.
 */
#include "TFicheRenommer.h"

#include "core/browse/FiltresImages.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/fichiers/RenommageSerie.h"
#include "core/shell/Gamelle.h"
#include "ui/app/AppliqueActifs.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 24;

// Creates a named line edit with a starting text and a maximum length.
QLineEdit* champ(const char* nom, const QString& texte, int longueur, QWidget* parent) {
    auto* c = nomme<QLineEdit>(nom, parent);
    c->setText(texte);
    c->setMaxLength(longueur);
    return c;
}

} // namespace

TFicheRenommer::TFicheRenommer(Paroles& paroles, SelectionListe& selection,
                               InviteFichiers& questions, QWidget* parent)
    : QDialog(parent), paroles_(paroles), selection_(selection), questions_(questions) {
    setObjectName(QStringLiteral("TFicheRenommer"));
    construit();
    // Annuler starts as the default button; `suitSaisie` can move the default later.
    choisitDefaut(annuler_);
}

void TFicheRenommer::construit() {
    auto* l = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;

    auto* seul = new QGridLayout;
    lbFichierSeul_ = nomme<QLabel>("lbFichierSeul", this);
    lbFichierSeul_->setText(QStringLiteral(" Fichier seul "));
    auto* label1 = nomme<QLabel>("Label1", this);
    auto* label2 = nomme<QLabel>("Label2", this);
    // These starting texts are replaced by `prepareSeul` before the dialog is first shown.
    edNomFic_ = champ("EdNomFic", QStringLiteral("NomFic"), 200, this);
    extension_ = champ("Extension", QStringLiteral(".EXT"), 40, this);
    // Only the base name is edited; the extension is shown but cannot be changed.
    extension_->setReadOnly(true);
    auto* label3 = nomme<QLabel>("Label3", this);
    auto* label4 = nomme<QLabel>("Label4", this);
    ok_ = boutonNomme("Ok", QStringLiteral("OK"), this);
    seul->addWidget(lbFichierSeul_, 0, 0, 1, 2);
    seul->addWidget(label1, 1, 0, 1, 2);
    seul->addWidget(label2, 2, 0, 1, 2);
    seul->addWidget(edNomFic_, 3, 0);
    seul->addWidget(extension_, 3, 1);
    seul->addWidget(label3, 4, 0, 1, 2);
    seul->addWidget(label4, 5, 0, 1, 2);
    seul->addWidget(ok_, 6, 1);
    gauche->addLayout(seul);

    auto* serie = new QGridLayout;
    lbSerie_ = nomme<QLabel>("lbSerie", this);
    lbSerie_->setText(QStringLiteral(" Série "));
    auto* label6 = nomme<QLabel>("Label6", this);
    auto* label7 = nomme<QLabel>("Label7", this);
    auto* lbRacine = nomme<QLabel>("lbRacine", this);
    racine_ = champ("Racine", QStringLiteral("Image"), 30, this);
    lbRacine->setBuddy(racine_);
    auto* lbCompteur = nomme<QLabel>("lbCompteur", this);
    // The counter's maximum length of 6 also limits the width `CompteurAutoClick` computes.
    compteur_ = champ("Compteur", QStringLiteral("*"), 6, this);
    lbCompteur->setBuddy(compteur_);
    racineDate_ = boutonNomme("RacineDate", QStringLiteral("Date"), this);
    compteurAuto_ = boutonNomme("CompteurAuto", QStringLiteral("auto"), this);
    serier_ = boutonNomme("Serier", QStringLiteral("Série"), this);
    serie->addWidget(lbSerie_, 0, 0, 1, 3);
    serie->addWidget(label6, 1, 0, 1, 3);
    serie->addWidget(label7, 2, 0, 1, 3);
    serie->addWidget(lbRacine, 3, 0);
    serie->addWidget(racine_, 3, 1);
    serie->addWidget(racineDate_, 3, 2);
    serie->addWidget(lbCompteur, 4, 0);
    serie->addWidget(compteur_, 4, 1);
    serie->addWidget(compteurAuto_, 4, 2);
    serie->addWidget(serier_, 5, 2);
    gauche->addLayout(serie);

    auto* boutons = new QHBoxLayout;
    annuler_ = boutonNomme("Annuler", QStringLiteral("Annuler"), this);
    auto* aide = boutonNomme("BtAide", QStringLiteral("Aide"), this);
    boutons->addStretch(1);
    boutons->addWidget(annuler_);
    boutons->addWidget(aide);
    gauche->addLayout(boutons);
    l->addLayout(gauche, 1);

    auto* droite = new QVBoxLayout;
    rep_ = nomme<QLabel>("rep", this);
    filtre_ = nomme<QComboBox>("FilterComboBox1", this, QStringLiteral("Types de fichiers"));
    fics_ = nomme<QListWidget>("fics", this, QStringLiteral("Fichiers du dossier"));
    droite->addWidget(rep_);
    droite->addWidget(filtre_);
    droite->addWidget(fics_, 1);
    l->addLayout(droite, 1);

    // `textEdited` fires only on user typing, not on `setText`. The handlers therefore do not run
    // again when code rewrites a field, for example when `suitSaisie` resets the counter.
    connect(edNomFic_, &QLineEdit::textEdited, this, [this] { EdNomFicChange(); });
    connect(racine_, &QLineEdit::textEdited, this, [this] { RacineChange(); });
    connect(compteur_, &QLineEdit::textEdited, this, [this] { CompteurChange(); });
    // Enter in the name or counter field goes through `entree`; the root field has no such
    // connection.
    connect(edNomFic_, &QLineEdit::returnPressed, this, [this] { entree(); });
    connect(compteur_, &QLineEdit::returnPressed, this, [this] { entree(); });
    connect(racineDate_, &QPushButton::clicked, this, [this] { RacineDateClick(); });
    connect(compteurAuto_, &QPushButton::clicked, this, [this] { CompteurAutoClick(); });
    connect(fics_, &QListWidget::itemDoubleClicked, this, [this] { ficsDblClick(); });
    // These codes become the return value of `exec`, which `affiche` and then `repond` pass back.
    connect(ok_, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(serier_, &QPushButton::clicked, this, [this] { done(Serie); });
    connect(annuler_, &QPushButton::clicked, this, [this] { done(Annule); });
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
    connect(filtre_, &QComboBox::activated, this, [this] { remplitFichiers(); });
}

// Labels are fetched from `Paroles` each time the dialog is shown, not once at construction.
void TFicheRenommer::poseLibelles() {
    // The group headings stand between blanks.
    const QString blanc = QStringLiteral(" ");
    lbFichierSeul_->setText(blanc + paroles_.Libelle(331) + blanc);
    lbSerie_->setText(blanc + paroles_.Libelle(332) + blanc);
    poseLegendes(*this,
                 {{"Label1", 224}, {"Label2", 225}, {"Label3", 226}, {"Label4", 227}, {"Ok", 228},
                  {"Label6", 333}, {"Label7", 334}, {"lbRacine", 335}, {"lbCompteur", 336},
                  {"Serier", 337}, {"Annuler", 229}, {"BtAide", 28}},
                 [this](int n) { return paroles_.Libelle(n); });
}

void TFicheRenommer::prepareSeul(const QString& titre, const QString& nom,
                                 const QString& extension, const QString& dossier) {
    edNomFic_->setText(nom);
    extension_->setText(extension);
    // The mode is stored before `appliqueEtat`, because the form reads `serie_` to decide what is
    // enabled.
    prepare(titre, dossier, false);
}

void TFicheRenommer::prepareSerie(const QString& titre, const QString& dossier) {
    // Only the name is cleared; the root and counter keep their last texts as the starting point
    // for the next series.
    edNomFic_->clear();
    prepare(titre, dossier, true);
}

void TFicheRenommer::prepare(const QString& titre, const QString& dossier, bool serie) {
    setWindowTitle(titre);
    dossier_ = dossier;
    serie_ = serie;
    appliqueEtat();
}

int TFicheRenommer::montre() {
    // Only the current mode's texts are put into the request; the other mode's fields stay at
    // their defaults.
    DemandeRenommage demande;
    demande.titre = windowTitle();
    demande.dossier = dossier_;
    demande.serie = serie_;
    if (serie_) {
        demande.racine = racine_->text();
        demande.compteur = compteur_->text();
    } else {
        demande.nom = edNomFic_->text();
        demande.extension = extension_->text();
    }
    const ReponseRenommage reponse = questions_.renommage(demande);
    // The dialog keeps the answer's texts, as it keeps those typed into it.
    edNomFic_->setText(reponse.nom);
    if (serie_) {
        racine_->setText(reponse.racine);
        compteur_->setText(reponse.compteur);
    }
    return reponse.resultat;
}

ReponseRenommage TFicheRenommer::repond(const DemandeRenommage& demande) {
    // Root and counter are set before `prepareSerie` because that call keeps them as they are.
    if (demande.serie) {
        racine_->setText(demande.racine);
        compteur_->setText(demande.compteur);
        prepareSerie(demande.titre, demande.dossier);
    } else {
        prepareSeul(demande.titre, demande.nom, demande.extension, demande.dossier);
    }
    const int resultat = affiche();
    return {resultat, nom(), racine(), compteur()};
}

// Refreshes the labels, the enabled state, the folder label, the filter list and the folder's
// files, puts the focus in the main field, then blocks until a button closes the dialog.
int TFicheRenommer::affiche() {
    poseLibelles();
    appliqueEtat();
    rep_->setText(dossier_);
    remplitFiltres(*filtre_, selection_.filtresImages());
    remplitFichiers();
    champPrincipal()->setFocus();
    return exec();
}

FormeRenommer TFicheRenommer::forme() const {
    return {serie_, edNomFic_->text(), racine_->text(), compteur_->text()};
}

void TFicheRenommer::appliqueEtat() { appliqueActifs(*this, forme().actifs()); }

QLineEdit* TFicheRenommer::champPrincipal() const {
    // The field is found by the object name the form returns, so it depends on the names given in
    // `construit`.
    return findChild<QLineEdit*>(forme().champ());
}

void TFicheRenommer::remplitFichiers() {
    fics_->clear();
    // The filter's item data is the mask, so the list holds only the folder's files that match the
    // chosen filter.
    fics_->addItems(fichiersDuDossier(dossier_, Masque(filtre_->currentData().toString())));
}

void TFicheRenommer::choisitDefaut(QPushButton* bouton) {
    // At most one of the three buttons ends up as default; a button outside the three clears all
    // of them.
    for (QPushButton* b : {ok_, serier_, annuler_})
        b->setDefault(b == bouton);
}

void TFicheRenommer::entree() {
    // All three buttons are checked, so a press of Enter never closes the dialog twice.
    for (const QPushButton* b : {ok_, serier_, annuler_})
        if (b->isDefault() && b->isEnabled())
            return; // the dialog presses it
    done(Ok);
}

// The form decides how to respond to typing. When the counter is no longer valid it is reset with
// a beep, either to label 263's text or to "00001". The default button may move to the one the
// form names. After the enabled state is re-applied, a refusal shows a message and returns the
// focus to the field.
SuiteSaisie TFicheRenommer::suitSaisie(ChampRenommer champ, QLineEdit* saisi) {
    const SuiteSaisie suite = forme().apresSaisie(champ);
    if (suite.compteur != SuiteSaisie::Compteur::Garde) {
        QApplication::beep();
        compteur_->setText(suite.compteur == SuiteSaisie::Compteur::Joker ? paroles_.Libelle(263)
                                                                          : QStringLiteral("00001"));
    }
    if (!suite.defaut.isEmpty())
        choisitDefaut(findChild<QPushButton*>(suite.defaut));
    appliqueEtat();
    if (suite.refus) {
        paroles_.BoiteMessage(QStringLiteral("M"), 330, 2);
        saisi->setFocus();
    }
    return suite;
}

void TFicheRenommer::EdNomFicChange() {
    // After a refusal no list search is made.
    if (suitSaisie(ChampRenommer::Nom, edNomFic_).refus)
        return;
    const QString texte = edNomFic_->text();
    // The folder's first name that begins with the text shows which names are taken.
    for (int i = 0; i < fics_->count(); ++i)
        if (fics_->item(i)->text().startsWith(texte, Qt::CaseInsensitive)) {
            fics_->setCurrentRow(i);
            break;
        }
}

void TFicheRenommer::RacineChange() { suitSaisie(ChampRenommer::Racine, racine_); }

void TFicheRenommer::CompteurChange() { suitSaisie(ChampRenommer::Compteur, compteur_); }

void TFicheRenommer::RacineDateClick() {
    // The date format is read from `Gamelle`. `setText` does not emit `textEdited`, so
    // `RacineChange` is called directly to update the form as typing would.
    racine_->setText(QDateTime::currentDateTime().toString(Gamelle::texte(Gamelle::FormatDateRacine)));
    RacineChange();
}

void TFicheRenommer::CompteurAutoClick() {
    // The whole dialog is disabled while the folder is scanned, which blocks clicks and typing
    // until the result is known.
    setEnabled(false);
    const QString suivant = compteurAutoDuDossier(dossier_, racine_->text(), compteur_->maxLength());
    setEnabled(true);
    // An empty result means no counter could be computed; the counter field is then left
    // unchanged.
    if (suivant.isEmpty())
        paroles_.MessageSimple(QStringLiteral("Aucun fichier trouvé pour calculer le compteur"));
    else
        compteur_->setText(suivant);
}

void TFicheRenommer::ficsDblClick() {
    const QListWidgetItem* entree = fics_->currentItem();
    if (!entree)
        return;
    // A preview opens only after `poseApercu` has supplied a window.
    if (apercu_)
        apercu_->montreApercu(dossier_ + entree->text());
    // The name, without its extension, starts the new name or the root.
    champPrincipal()->setText(nomSansExtension(entree->text()));
}

void TFicheRenommer::setCompteur(const QString& compteur) { compteur_->setText(compteur); }

QString TFicheRenommer::nom() const { return edNomFic_->text(); }
QString TFicheRenommer::extension() const { return extension_->text(); }
QString TFicheRenommer::racine() const { return racine_->text(); }
QString TFicheRenommer::compteur() const { return compteur_->text(); }
