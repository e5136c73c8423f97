/*
 * Builds the folder manager and runs it modally from montre, which returns the folder its lists
 * end on. A NavigationDossiers object drives the volume and folder lists; its change signal
 * updates the current-folder label and lists every file in that folder. Create and rename act on
 * the name typed in Edit1 relative to the current folder, and delete moves the current folder to
 * the trash. Each outcome code from the repertoires helpers passes through accepte, which shows a
 * message for any non-zero code. Captions come from Paroles each time montre runs.
 */
#include "TGesRep.h"

#include "NavigationDossiers.h"
#include "core/acces/GestionRepertoires.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/shell/Demarrage.h"
#include "core/shell/Invite.h"
#include "platform/Corbeille.h"
#include "ui/app/Construction.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 20;
constexpr int kLongueurMax = 200;

constexpr int kLibelleAide = 6;
constexpr int kLibelleFermer = 172;
constexpr int kLibelleRepCourant = 267;
constexpr int kLibelleSupprimer = 268;
constexpr int kLibelleCreer = 269;
constexpr int kLibelleBoutonSupprimer = 270;
constexpr int kLibelleBoutonCreer = 271;
constexpr int kLibelleNonOuvert = 277;
constexpr int kLibelleTitre = 338;

// Kinds of message box passed to BoiteMessage.
constexpr int kAvertissement = 1;
constexpr int kErreur = 2;
constexpr int kConfirmation = 4;

} // namespace

TGesRep::TGesRep(Paroles& paroles, SelectionListe& selection, ParcoursListe& parcours,
                 Session& session, std::function<std::optional<QString>()> choixDestination,
                 QWidget* parent)
    : QDialog(parent), paroles_(paroles), selection_(selection), parcours_(parcours),
      session_(session), choixDestination_(std::move(choixDestination)) {
    setObjectName(QStringLiteral("TGesRep"));
    // A dialog border: the size follows the contents, no grip, no maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* l = new QVBoxLayout(this);
    // The fixed size constraint makes the window take exactly the size its contents ask for.
    l->setSizeConstraint(QLayout::SetFixedSize);

    auto* haut = new QHBoxLayout;
    lbRepCour_ = nomme<QLabel>("lbRepCour", this);
    nomRepCourant_ = nomme<QLabel>("NomRepCourant", this);
    // The current folder stands out in the selection colours.
    nomRepCourant_->setBackgroundRole(QPalette::Highlight);
    nomRepCourant_->setForegroundRole(QPalette::HighlightedText);
    nomRepCourant_->setAutoFillBackground(true);
    // The folder path can be selected and copied but not edited.
    nomRepCourant_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nomRepCourant_->setMinimumWidth(360);
    lbRepCour_->setBuddy(nomRepCourant_);
    auto* destin = boutonNomme("BtDestin", QStringLiteral("..."), this);
    destin->setAccessibleName(QStringLiteral("Choisir le répertoire"));
    haut->addWidget(lbRepCour_);
    haut->addWidget(nomRepCourant_, 1);
    haut->addWidget(destin);
    l->addLayout(haut);

    auto* listes = new QGridLayout;
    auto* lecteur = nomme<QComboBox>("LecteurGR", this, QStringLiteral("Volumes"));
    auto* dossiers = nomme<QListWidget>("ListeGR", this, QStringLiteral("Dossiers"));
    fichiers_ = nomme<QListWidget>("FileListBox1", this, QStringLiteral("Fichiers du dossier"));
    dossiers->setMinimumSize(240, 220);
    fichiers_->setMinimumSize(240, 220);
    listes->addWidget(lecteur, 0, 0);
    listes->addWidget(dossiers, 1, 0);
    listes->addWidget(fichiers_, 0, 1, 2, 1);
    l->addLayout(listes);

    memo2_ = nomme<QLabel>("Memo2", this);
    memo2_->setWordWrap(true);
    supRep_ = boutonNomme("SupRep", QString(), this);
    l->addWidget(memo2_);
    l->addWidget(supRep_, 0, Qt::AlignLeft);

    memo1_ = nomme<QLabel>("Memo1", this);
    memo1_->setWordWrap(true);
    edit1_ = nomme<QLineEdit>("Edit1", this, QStringLiteral("Nom du répertoire"));
    edit1_->setMaxLength(kLongueurMax);
    memo1_->setBuddy(edit1_);
    creer_ = boutonNomme("creer", QString(), this);
    renom_ = boutonNomme("Renom", QStringLiteral("Renommer!"), this);
    auto* nom = new QHBoxLayout;
    nom->addWidget(edit1_, 1);
    nom->addWidget(creer_);
    nom->addWidget(renom_);
    l->addWidget(memo1_);
    l->addLayout(nom);

    auto* bas = new QHBoxLayout;
    aide_ = boutonNomme("btAide", QString(), this);
    fermer_ = boutonNomme("btFermer", QString(), this);
    bas->addStretch(1);
    bas->addWidget(aide_);
    bas->addWidget(fermer_);
    l->addLayout(bas);

    creer_->setEnabled(false);
    renom_->setEnabled(false);

    // The per-volume memory is the session's map, shared with the main window and the destination
    // chooser.
    navigation_ = new NavigationDossiers(lecteur, dossiers, session_.RepDisk(), this);
    connect(navigation_, &NavigationDossiers::change, this,
            [this](const QString& dossier) { surChangement(dossier); });
    connect(edit1_, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // Enter in the name box acts as "Créer!" once there is a name.
    connect(edit1_, &QLineEdit::returnPressed, this, [this] {
        if (creer_->isEnabled())
            creerClick();
    });
    connect(creer_, &QPushButton::clicked, this, [this] { creerClick(); });
    connect(renom_, &QPushButton::clicked, this, [this] { RenomClick(); });
    connect(supRep_, &QPushButton::clicked, this, [this] { SupRepClick(); });
    connect(destin, &QPushButton::clicked, this, [this] { BtDestinClick(); });
    connect(aide_, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
    connect(fichiers_, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    connect(fermer_, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads every caption again from Paroles; montre calls it first on each show.
void TGesRep::poseLibelles() {
    setWindowTitle(paroles_.Libelle(kLibelleTitre));
    lbRepCour_->setText(paroles_.Libelle(kLibelleRepCourant));
    memo2_->setText(paroles_.Libelle(kLibelleSupprimer));
    supRep_->setText(paroles_.Libelle(kLibelleBoutonSupprimer));
    memo1_->setText(paroles_.Libelle(kLibelleCreer));
    creer_->setText(paroles_.Libelle(kLibelleBoutonCreer));
    aide_->setText(paroles_.Libelle(kLibelleAide));
    fermer_->setText(paroles_.Libelle(kLibelleFermer));
}

QString TGesRep::montre(const QString& dossier) {
    poseLibelles();
    // The volumes are read before the folder is entered, so a newly listed volume can be selected.
    navigation_->rafraichit();
    // Three tries: the folder without its final separator, then its volume, then "/". With
    // "/mnt/x/gone/" missing, "/mnt/x/gone" fails and the volume from volumeDe is tried next.
    if (!navigation_->vaA(sansSeparateurFinal(dossier)) && !navigation_->vaA(volumeDe(dossier)))
        navigation_->vaA(QStringLiteral("/"));
    edit1_->clear();
    edit1_->setFocus();
    exec();
    // The folder shown on closing, which the destination chooser's folder-manager button then goes
    // to.
    return navigation_->dossier();
}

void TGesRep::FileListBox1DblClick() {
    if (apercu_ && fichiers_->currentItem())
        apercu_->montreApercu(avecSeparateur(navigation_->dossier()) +
                              fichiers_->currentItem()->text());
}

void TGesRep::surChangement(const QString& dossier) {
    nomRepCourant_->setText(dossier);
    fichiers_->clear();
    // Every file is listed with the mask "*", whatever filter the chooser uses.
    fichiers_->addItems(fichiersDuDossier(dossier, Masque(QStringLiteral("*"))));
}

void TGesRep::rafraichit() {
    navigation_->rafraichit();
}

bool TGesRep::accepte(int refus) {
    // Zero means the action was allowed or done; any other value goes to BoiteMessage as a
    // warning, and the caller stops.
    if (refus == 0)
        return true;
    paroles_.BoiteMessage(QStringLiteral("M"), refus, kAvertissement);
    return false;
}

void TGesRep::Edit1Change() {
    // Créer and Renommer are enabled together, and only while the name box is not empty.
    creer_->setEnabled(!edit1_->text().isEmpty());
    renom_->setEnabled(creer_->isEnabled());
}

void TGesRep::creerClick() {
    // The new folder is made inside the current one; on refusal the name stays in the box for
    // correction.
    if (!accepte(int(repertoires::creeRepertoire(navigation_->dossier(), edit1_->text()))))
        return;
    // Refreshing re-reads the current folder so the new sub-folder shows in the folder list.
    rafraichit();
    edit1_->clear();
}

void TGesRep::RenomClick() {
    const QString courant = navigation_->dossier();
    // Renames the current folder itself to the typed name, not an entry inside it.
    if (!accepte(int(repertoires::renommeRepertoire(courant, edit1_->text()))))
        return;
    // The renamed folder's old path is gone: the lists show its parent, which holds it.
    navigation_->vaA(repertoires::parentDe(courant));
    rafraichit();
    edit1_->clear();
}

void TGesRep::SupRepClick() {
    const QString courant = navigation_->dossier();
    // Removal must pass suppressionPermise and then get an explicit yes to a question that shows
    // the folder.
    if (!accepte(int(repertoires::suppressionPermise(courant))))
        return;
    if (paroles_.BoiteMessage(QStringLiteral("d") + paroles_.Libelle(kLibelleSupprimer) +
                                  QStringLiteral("\r[ ") + courant + QStringLiteral(" ]"),
                              -1, kConfirmation) != Reponse::Oui)
        return;
    // Whether the main window shows this very folder: then it moves up with the manager,
    // wherever the manager was opened from.
    const bool montreParLaPrincipale =
        QDir::cleanPath(selection_.RepCourant()) == QDir::cleanPath(courant);
    // The lists leave the folder first, so that nothing of this window holds it open.
    navigation_->vaA(repertoires::parentDe(courant));
    // An empty reason means the folder went to the trash.
    const QString raison = metALaCorbeille(courant);
    if (!raison.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + raison, -1, kErreur);
        // On failure the lists go back into the folder they had left.
        navigation_->vaA(courant);
        return;
    }
    // The main list is refreshed only when it showed the deleted folder and its parent could be
    // opened.
    if (montreParLaPrincipale && parcours_.ouvreDossierListe(repertoires::parentDe(courant)))
        parcours_.ActuListe();
    rafraichit();
}

void TGesRep::BtDestinClick() {
    // No answer means the chooser could not be opened or none was given; an empty answer means it
    // was cancelled.
    const std::optional<QString> choisi = choixDestination_ ? choixDestination_() : std::nullopt;
    if (!choisi) {
        paroles_.BoiteMessage(QStringLiteral("M"), kLibelleNonOuvert, kErreur);
        return;
    }
    if (choisi->isEmpty())
        return;
    const QString avant = nomRepCourant_->text();
    // The label shows the choice at once and is put back if vaA refuses it; on success, change
    // writes the cleaned path over it.
    nomRepCourant_->setText(*choisi);
    if (!navigation_->vaA(sansSeparateurFinal(*choisi))) {
        paroles_.BoiteMessage(QStringLiteral("M"), kLibelleNonOuvert, kErreur);
        nomRepCourant_->setText(avant);
    }
}
