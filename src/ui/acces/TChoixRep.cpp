/*
 * Builds the destination chooser and runs it modally. A NavigationDossiers object drives the
 * volume and folder lists, and its change signal puts the folder into edit1 and refills the file
 * pane. The tree, favourites, direct links, "=" and folder-manager buttons move the folder only
 * through navigation_->vaA, so edit1 follows the lists. montre refills the filter, link and
 * favourite lists before each modal run, and repond wraps it for a request: the chosen folder with
 * a separator, or empty on cancel. Favourite edits are stored through Favoris, and a save error is
 * reported but the list keeps the change.
 */
#include "TChoixRep.h"

#include "NavigationDossiers.h"
#include "core/acces/Favoris.h"
#include "core/acces/LiensAcces.h"
#include "core/acces/ListeLiens.h"
#include "core/browse/FiltresImages.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/shell/Demarrage.h"
#include "core/shell/Invite.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 19;

} // namespace

TChoixRep::TChoixRep(Paroles& paroles, SelectionListe& selection, Session& session,
                     ListeLiens& liens, Favoris& favoris,
                     std::function<QString(const QString&)> gereDossiers, QWidget* parent)
    : QDialog(parent), paroles_(paroles), selection_(selection), session_(session), liens_(liens),
      lesFavoris_(favoris), gereDossiers_(std::move(gereDossiers)) {
    setObjectName(QStringLiteral("TChoixRep"));
    setWindowTitle(titreParDefaut());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(620, 480);
    construit();
}

TChoixRep::~TChoixRep() = default;

void TChoixRep::construit() {
    auto* l = new QVBoxLayout(this);

    auto* haut = new QGridLayout;
    auto* lbDest = nomme<QLabel>("lbDest", this);
    lbDest->setText(QStringLiteral("Destination"));
    edit1_ = nomme<QLineEdit>("edit1", this);
    edit1_->setReadOnly(true); // chosen, never typed
    lbDest->setBuddy(edit1_);
    auto* parcourir = nomme<QToolButton>("edit1Parcourir", this, QStringLiteral("Parcourir"));
    parcourir->setText(QStringLiteral("..."));
    auto* egal = boutonNomme("Button1", QStringLiteral("="), this);
    egal->setAccessibleName(QStringLiteral("Répertoire de la fenêtre principale"));
    auto* gestion = boutonNomme("Button4", QStringLiteral("..."), this);
    gestion->setAccessibleName(QStringLiteral("Gestion des répertoires"));
    haut->addWidget(lbDest, 0, 0);
    haut->addWidget(edit1_, 0, 1);
    haut->addWidget(parcourir, 0, 2);
    haut->addWidget(egal, 0, 3);
    haut->addWidget(gestion, 0, 4);

    auto* lbFav = nomme<QLabel>("lbFav", this);
    lbFav->setText(QStringLiteral("Favoris :"));
    favoris_ = nomme<QComboBox>("favoris", this, QStringLiteral("Favoris"));
    favoris_->setMaxVisibleItems(15);
    // A grey box with white bold text sets the favourites apart from the other lists.
    favoris_->setStyleSheet(QStringLiteral("QComboBox { background: grey; color: white; font-weight: bold; }"));
    lbFav->setBuddy(favoris_);
    auto* plus = boutonNomme("Button2", QStringLiteral("+"), this);
    plus->setAccessibleName(QStringLiteral("Ajouter aux favoris"));
    auto* retire = boutonNomme("Button3", QStringLiteral("X"), this);
    retire->setAccessibleName(QStringLiteral("Retirer des favoris"));
    haut->addWidget(lbFav, 1, 0);
    haut->addWidget(favoris_, 1, 1);
    haut->addWidget(plus, 1, 2);
    haut->addWidget(retire, 1, 3);

    auto* lbDirect = nomme<QLabel>("Label1", this);
    lbDirect->setText(QStringLiteral("Direct :"));
    accesDirect_ = nomme<QComboBox>("AccesDirect", this, QStringLiteral("Accès direct"));
    lbDirect->setBuddy(accesDirect_);
    haut->addWidget(lbDirect, 2, 0);
    haut->addWidget(accesDirect_, 2, 1);
    haut->setColumnStretch(1, 1);
    l->addLayout(haut);

    auto* milieu = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    lecteur_ = nomme<QComboBox>("Lecteur", this, QStringLiteral("Volumes"));
    liste_ = nomme<QListWidget>("Liste", this, QStringLiteral("Dossiers"));
    filtre_ = nomme<QComboBox>("FilterComboBox1", this, QStringLiteral("Types de fichiers"));
    fichiers_ = nomme<QListWidget>("FileListBox1", this, QStringLiteral("Fichiers du dossier"));
    gauche->addWidget(lecteur_);
    gauche->addWidget(liste_, 2);
    gauche->addWidget(filtre_);
    gauche->addWidget(fichiers_, 1);
    milieu->addLayout(gauche, 1);
    arbre_ = nomme<QTreeView>("Arbre", this, QStringLiteral("Arborescence des dossiers"));
    arbreDesDossiers(*arbre_);
    arbre_->setHeaderHidden(true);
    milieu->addWidget(arbre_, 1);
    l->addLayout(milieu, 1);

    auto* bas = new QHBoxLayout;
    auto* explorer = boutonNomme("btEplorer", QStringLiteral("Explorer..."), this);
    auto* etendre = boutonNomme("BtEtendre", QStringLiteral("Etendre"), this);
    auto* ok = boutonNomme("btOk", QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* annuler = boutonNomme("btAnnuler", QStringLiteral("Annuler"), this);
    auto* aide = boutonNomme("btAide", QStringLiteral("Aide"), this);
    for (QPushButton* b : {explorer, etendre})
        bas->addWidget(b);
    bas->addStretch(1);
    for (QPushButton* b : {ok, annuler, aide})
        bas->addWidget(b);
    l->addLayout(bas);

    // The per-volume memory is bound by reference to the session's map, so folders first visited
    // here are also seen by the main window.
    navigation_ = new NavigationDossiers(lecteur_, liste_, session_.RepDisk(), this);
    connect(navigation_, &NavigationDossiers::change, this,
            [this](const QString& dossier) { surChangement(dossier); });
    connect(arbre_, &QTreeView::doubleClicked, this, [this] { ArbreDblClick(); });
    connect(fichiers_, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    connect(parcourir, &QToolButton::clicked, this, [this] { edit1Parcourir(); });
    connect(egal, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(gestion, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(accesDirect_, &QComboBox::activated, this, [this](int i) { AccesDirectChange(i); });
    connect(favoris_, &QComboBox::activated, this, [this](int i) { favorisChange(i); });
    connect(plus, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(retire, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(explorer, &QPushButton::clicked, this, [this] { btEplorerClick(); });
    connect(etendre, &QPushButton::clicked, this, [this] { BtEtendreClick(); });
    // A new file type refills the file pane for the same folder; the folder lists are left as they
    // are.
    connect(filtre_, &QComboBox::activated, this, [this] { remplitFichiers(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
}

// Replaces the captions of the named widgets with the texts Paroles gives for these numbers;
// repond calls it before each show, so the captions are read again on each request.
void TChoixRep::poseLibelles() {
    poseLegendes(*this,
                 {{"lbDest", 182},
                  {"lbFav", 233},
                  {"btEplorer", 234},
                  {"BtEtendre", 235},
                  {"btOk", 228},
                  {"btAnnuler", 229},
                  {"btAide", 28}},
                 [this](int n) { return paroles_.Libelle(n); });
}

QString TChoixRep::choisi() const { return edit1_->text(); }

// Each show rebuilds the filter, direct-access and favourite lists from their sources, so changes
// made since the last show appear, and both combo boxes start with no entry selected.
bool TChoixRep::montre() {
    favoris_->setCurrentIndex(-1);
    findChild<QPushButton*>(QStringLiteral("btOk"))->setFocus();
    remplitFiltres(*filtre_, selection_.filtresImages());
    accesDirect_->clear();
    for (const QString& ligne : liens_.liste().lignes())
        accesDirect_->addItem(liens::texte(ligne), ligne);
    accesDirect_->setCurrentIndex(-1);
    remplitFavoris();
    // Reads the volumes again and re-enters the current folder, falling back to its volume's root
    // if the folder has gone.
    navigation_->rafraichit();
    return exec() == QDialog::Accepted;
}

QString TChoixRep::repond(const DemandeDestination& demande) {
    if (!demande.titre.isEmpty())
        setWindowTitle(demande.titre);
    // When the requested start cannot be entered, vaA changes nothing, so the chooser opens on the
    // folder it showed last time.
    navigation_->vaA(demande.depart);
    poseLibelles();
    // The result ends with a separator, e.g. "/home/a" is returned as "/home/a/"; cancel gives an
    // empty string.
    return montre() ? avecSeparateur(choisi()) : QString();
}

void TChoixRep::surChangement(const QString& dossier) {
    // edit1 is read-only and written only here, so choisi returns the last folder the lists
    // entered.
    edit1_->setText(dossier);
    remplitFichiers();
}

void TChoixRep::remplitFavoris() {
    const QSignalBlocker bloque(favoris_);
    favoris_->clear();
    favoris_->addItems(lesFavoris_.liste().lignes());
    favoris_->setCurrentIndex(-1);
}

void TChoixRep::FileListBox1DblClick() {
    // Does nothing until poseApercu has given a preview window, or when no file is current.
    if (apercu_ && fichiers_->currentItem())
        apercu_->montreApercu(avecSeparateur(navigation_->dossier()) +
                              fichiers_->currentItem()->text());
}

void TChoixRep::remplitFichiers() {
    fichiers_->clear();
    fichiers_->addItems(
        fichiersDuDossier(navigation_->dossier(), Masque(filtre_->currentData().toString())));
}

void TChoixRep::ArbreDblClick() {
    // The cast takes the tree's model to be a QFileSystemModel; filePath depends on that.
    auto* modele = static_cast<QFileSystemModel*>(arbre_->model());
    const QString chemin = modele->filePath(arbre_->currentIndex());
    // A folder that cannot be entered is passed over without a word.
    if (!chemin.isEmpty())
        navigation_->vaA(chemin);
}

void TChoixRep::edit1Parcourir() {
    // The folder prompt starts on the folder shown in edit1; an empty answer means it was
    // cancelled, and nothing changes.
    const QString chemin = paroles_.invite().choisitDossier(windowTitle(), edit1_->text());
    if (chemin.isEmpty())
        return;
    // The favourite box loses its shown entry, since the folder now comes from browsing.
    favoris_->setCurrentIndex(-1);
    if (!navigation_->vaA(chemin)) {
        paroles_.MessageSimple(paroles_.Libelle(236));
        // After the message the lists fall back to the program's folder rather than staying where
        // they were.
        navigation_->vaA(session_.dossierProgramme());
    }
}

void TChoixRep::Button1Click() {
    // "=" goes to the main window's folder; if that folder cannot be entered, the whole dialog
    // closes as cancelled.
    if (!navigation_->vaA(selection_.RepCourant()))
        reject();
}

void TChoixRep::Button4Click() {
    // The folder manager may have created, renamed or deleted folders; if the folder it ended on
    // cannot be entered, a refresh re-reads the volumes and the current folder.
    const QString fin = gereDossiers_(navigation_->dossier());
    if (!navigation_->vaA(fin))
        navigation_->rafraichit();
}

void TChoixRep::AccesDirectChange(int index) {
    if (index < 0)
        return;
    // The item data is the full link line: its target is taken, then that target's folder, so a
    // link to a file opens the file's folder.
    const QString dossier = liens::dossierDe(liens::cible(accesDirect_->itemData(index).toString()));
    if (!navigation_->vaA(dossier))
        paroles_.BoiteMessage(QStringLiteral("M"), 239, 1);
}

void TChoixRep::favorisChange(int index) {
    if (index < 0)
        return;
    if (navigation_->vaA(favoris_->itemText(index)))
        return;
    paroles_.BoiteMessage(QStringLiteral("M"), 239, 1);
    // A favourite that cannot be entered is dropped; the combo index matches the store's index
    // because remplitFavoris fills the box in the store's order.
    signaleSauvegarde(lesFavoris_.retire(index));
    remplitFavoris();
}

void TChoixRep::Button2Click() {
    const QString dossier = navigation_->dossier();
    if (lesFavoris_.contient(dossier)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 237, 1);
        return;
    }
    // The folder is added only after the user answers yes to a question that shows it between
    // brackets.
    if (paroles_.BoiteMessage(QStringLiteral("d") + paroles_.Libelle(238) + QStringLiteral("\r[ ") +
                                  dossier + QStringLiteral(" ]"),
                              -1, 4) != Reponse::Oui)
        return;
    signaleSauvegarde(lesFavoris_.ajoute(dossier));
    remplitFavoris();
}

void TChoixRep::Button3Click() {
    // The removed favourite is the one at the combo's current index; with none shown there is
    // nothing to remove.
    const int index = favoris_->currentIndex();
    if (index < 0)
        return;
    if (paroles_.BoiteMessage(QStringLiteral("d") + paroles_.Libelle(240) + QStringLiteral("\r[ ") +
                                  navigation_->dossier() + QStringLiteral(" ]"),
                              -1, 4) != Reponse::Oui)
        return;
    signaleSauvegarde(lesFavoris_.retire(index));
    remplitFavoris();
}

void TChoixRep::btEplorerClick() {
    // The folder is one argument of the file manager: no shell reads it.
    session_.lanceProgramme(paroles_.Libelle(111), {avecSeparateur(navigation_->dossier())});
}

void TChoixRep::BtEtendreClick() {
    // With no screen known yet, the primary screen is used. The window keeps its x and width and
    // fills the available height less 30 pixels above and below: 1040 available gives a height of
    // 980 starting at y 30.
    const QRect ecran = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    setGeometry(x(), 30, width(), ecran.height() - 60);
}

// An empty string means the favourites were saved.
void TChoixRep::signaleSauvegarde(const QString& erreur) {
    // The favourites stay in the list for this run; the user learns they were not kept.
    if (!erreur.isEmpty())
        paroles_.MessageSimple(QStringLiteral("erreur en sauvegarde - favoris : ") + erreur);
}
