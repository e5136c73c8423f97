/*
 * Builds the direct-access link manager and runs it modally on a GestionLiens copy of the links
 * passed to montre. A double click loads one link into the text and target boxes and enables
 * Modifier, Supprimer and Vérifier. Create, modify and delete go through gestion_, then
 * apresChangement redraws the two-column list and writes the whole list to the link file. The list
 * montre returns is gestion_'s list when the dialog closes, whatever closed it.
 */
#include "TFAccesDirect.h"

#include "core/acces/FichierLignes.h"
#include "core/acces/LiensAcces.h"
#include "core/shell/Invite.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both edit boxes are capped at this many characters.
constexpr int kLongueurMax = 254;
constexpr int kSujetAide = 18;

} // namespace

TFAccesDirect::TFAccesDirect(Paroles& paroles, SelectionListe& selection, Session& session,
                             QWidget* parent)
    : QDialog(parent), paroles_(paroles), selection_(selection), session_(session) {
    setObjectName(QStringLiteral("TFAccesDirect"));
    setWindowTitle(QStringLiteral("Gestion des liens d'accès direct"));
    setSizeGripEnabled(true);
    resize(560, 420);

    auto* l = new QVBoxLayout(this);
    auto* titreListe = nomme<QLabel>("Label3", this);
    titreListe->setText(
        QStringLiteral("Liste des liens accès direct: (double clic pour éditer)"));
    l->addWidget(titreListe);
    listeAcces_ = nomme<QTreeWidget>("ListeAcces", this, QStringLiteral("Liens d'accès direct"));
    listeAcces_->setColumnCount(2);
    listeAcces_->setHeaderLabels({QStringLiteral("Texte"), QStringLiteral("Cible correspondante")});
    listeAcces_->header()->setObjectName(QStringLiteral("HeaderControl1"));
    listeAcces_->header()->setStretchLastSection(true);
    listeAcces_->setRootIsDecorated(false);
    listeAcces_->setUniformRowHeights(true);
    listeAcces_->setTextElideMode(Qt::ElideNone); // clipped to the column, as drawn by hand
    titreListe->setBuddy(listeAcces_);
    l->addWidget(listeAcces_, 1);

    auto* bas = nomme<QWidget>("Panel1", this);
    auto* g = new QGridLayout(bas);
    g->setContentsMargins(0, 0, 0, 0);
    auto* lbTexte = nomme<QLabel>("Label1", bas);
    lbTexte->setText(QStringLiteral("Texte utilisé pour l'accès direct :"));
    texte_ = nomme<QLineEdit>("Texte", bas);
    texte_->setMaxLength(kLongueurMax);
    lbTexte->setBuddy(texte_);
    auto* lbCible = nomme<QLabel>("Label2", bas);
    lbCible->setText(QStringLiteral("Cible (Répertoire ou fichier) qui sera accédée :"));
    cible_ = nomme<QLineEdit>("Cible", bas);
    cible_->setMaxLength(kLongueurMax);
    lbCible->setBuddy(cible_);
    auto* cherche = boutonNomme("Cherche", QStringLiteral("..."), bas);
    cherche->setAccessibleName(QStringLiteral("Choisir le fichier cible"));
    auto* rappel = nomme<QLabel>("Label4", bas);
    rappel->setText(
        QStringLiteral("Pour un répertoire, assurez-vous de laisser un / à la fin du nom..."));
    g->addWidget(lbTexte, 0, 0, 1, 2);
    g->addWidget(texte_, 1, 0, 1, 2);
    g->addWidget(lbCible, 2, 0, 1, 2);
    g->addWidget(cible_, 3, 0);
    g->addWidget(cherche, 3, 1);
    g->addWidget(rappel, 4, 0, 1, 2);

    auto* boutons = new QHBoxLayout;
    creation_ = boutonNomme("Creation", QStringLiteral("Créer"), bas);
    modification_ = boutonNomme("Modification", QStringLiteral("Modifier"), bas);
    suppression_ = boutonNomme("suppression", QStringLiteral("Supprimer"), bas);
    verification_ = boutonNomme("verification", QStringLiteral("Vérifier"), bas);
    auto* fermer = boutonNomme("OKBtn", QStringLiteral("Fermer"), bas);
    auto* aide = boutonNomme("btAide", QStringLiteral("Aide"), bas);
    // These four start disabled: Créer waits for a permitted text, the other three for a double
    // click on a link.
    for (QPushButton* b : {creation_, modification_, suppression_, verification_})
        b->setEnabled(false);
    for (QWidget* b : {static_cast<QWidget*>(creation_), static_cast<QWidget*>(modification_),
                       static_cast<QWidget*>(suppression_), static_cast<QWidget*>(verification_)})
        boutons->addWidget(b);
    boutons->addStretch(1);
    boutons->addWidget(fermer);
    boutons->addWidget(aide);
    g->addLayout(boutons, 5, 0, 1, 2);
    l->addWidget(bas);

    connect(texte_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // GestionLiens::creationPermise decides Créer on each text change, including the one
        // prepare makes with setText.
        creation_->setEnabled(GestionLiens::creationPermise(t));
    });
    connect(listeAcces_, &QTreeWidget::itemDoubleClicked, this, [this] { ListeAccesDblClick(); });
    connect(creation_, &QPushButton::clicked, this, [this] { CreationClick(); });
    connect(modification_, &QPushButton::clicked, this, [this] { ModificationClick(); });
    connect(suppression_, &QPushButton::clicked, this, [this] { suppressionClick(); });
    connect(verification_, &QPushButton::clicked, this, [this] { verificationClick(); });
    connect(cherche, &QPushButton::clicked, this, [this] { ChercheClick(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
}

QString TFAccesDirect::cheminFichier(const QString& dossierProgramme) {
    // No separator is added here, so the program folder must end with one for the file to lie
    // inside it.
    return dossierProgramme + QLatin1String(liens::kFichier);
}

void TFAccesDirect::prepare(const QString& texte, const QString& cible) {
    texte_->setText(texte);
    cible_->setText(cible);
    // Set again here because setText emits textChanged only when the text actually differs.
    creation_->setEnabled(GestionLiens::creationPermise(texte));
    // Modifier stays off until a link is picked, even if the boxes already hold one.
    modification_->setEnabled(false);
}

QStringList TFAccesDirect::montre(const QStringList& liens) {
    gestion_.ouvre(liens);
    remplitListe();
    // The exec result is ignored: each change has been saved as it happened, so Fermer and the
    // title bar give the same list.
    exec();
    return gestion_.liste().lignes();
}

void TFAccesDirect::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    texte_->setFocus();
    // Splits the header in halves, rounding up for the first column: a 501-pixel header gives it
    // 251 pixels.
    listeAcces_->header()->resizeSection(0, (listeAcces_->header()->width() + 1) / 2);
}

void TFAccesDirect::remplitListe() {
    listeAcces_->clear();
    for (const QString& ligne : gestion_.liste().lignes())
        listeAcces_->addTopLevelItem(new QTreeWidgetItem({liens::texte(ligne), liens::cible(ligne)}));
}

void TFAccesDirect::ListeAccesDblClick() {
    // indexOfTopLevelItem gives -1 for a null item, and the checks below return before that index
    // reaches gestion_.
    const int index = listeAcces_->indexOfTopLevelItem(listeAcces_->currentItem());
    if (!listeAcces_->currentItem() || !listeAcces_->currentItem()->isSelected() ||
        !gestion_.edite(index))
        return;
    const QString& ligne = gestion_.liste().ligne(index);
    texte_->setText(liens::texte(ligne));
    cible_->setText(liens::cible(ligne));
    for (QPushButton* b : {modification_, suppression_, verification_})
        b->setEnabled(true);
    texte_->setFocus();
}

// After any change the list is redrawn from gestion_, the file is written and the selection is
// cleared; only Modifier is switched off, so a new double click is needed before the next
// modification.
void TFAccesDirect::apresChangement() {
    remplitListe();
    SauveAccesDirect();
    listeAcces_->clearSelection();
    listeAcces_->setCurrentItem(nullptr);
    modification_->setEnabled(false);
}

void TFAccesDirect::CreationClick() {
    // The boxes are emptied after the creation, whatever cree did.
    gestion_.cree(texte_->text(), cible_->text());
    apresChangement();
    texte_->clear();
    cible_->clear();
}

void TFAccesDirect::ModificationClick() {
    // A refused modification returns early, so the typed text and target stay for correction.
    if (!gestion_.modifie(texte_->text(), cible_->text()))
        return;
    apresChangement();
    texte_->clear();
    cible_->clear();
}

void TFAccesDirect::suppressionClick() {
    if (paroles_.BoiteMessage(QStringLiteral("d Supprimer l'accès direct sélectionné ?"), -1, 3) !=
        Reponse::Oui)
        return;
    QTreeWidgetItem* choisi = listeAcces_->currentItem();
    // Without a selected row, -1 goes to supprime; the confirmation has already been given by
    // then.
    gestion_.supprime(choisi && choisi->isSelected() ? listeAcces_->indexOfTopLevelItem(choisi) : -1);
    apresChangement();
}

void TFAccesDirect::verificationClick() {
    using V = GestionLiens::Verification;
    // Each outcome of the check has its own message, with a different box kind for found and for
    // missing; Rien shows nothing.
    switch (GestionLiens::verifie(cible_->text())) {
    case V::Rien: return;
    case V::DossierExiste:
        paroles_.BoiteMessage(QStringLiteral("M Ce répertoire existe!"), -1, 3);
        return;
    case V::DossierAbsent:
        paroles_.BoiteMessage(QStringLiteral("M Ce répertoire n'existe pas!"), -1, 2);
        return;
    case V::FichierExiste:
        paroles_.BoiteMessage(QStringLiteral("M Ce fichier existe!"), -1, 3);
        return;
    case V::FichierAbsent:
        paroles_.BoiteMessage(QStringLiteral("M Ce fichier n'existe pas!"), -1, 2);
        return;
    }
}

void TFAccesDirect::ChercheClick() {
    // The picker starts in the main window's folder with its image filters; a cancelled pick
    // leaves the target as it was.
    const QString choisi = paroles_.invite().choisitImage(windowTitle(), selection_.RepCourant(),
                                                          selection_.filtresImages());
    if (!choisi.isEmpty())
        cible_->setText(choisi);
}

void TFAccesDirect::SauveAccesDirect() {
    // A non-empty result from ecritFichierLignes signals a failed write; the message gives no
    // detail, and the list in memory is kept.
    if (!ecritFichierLignes(cheminFichier(session_.dossierProgramme()), gestion_.liste().lignes())
             .isEmpty())
        paroles_.MessageSimple(QStringLiteral("erreur en sauvegarde - accès direct"));
}
