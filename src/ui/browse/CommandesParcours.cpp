/*
 * Builds the browsing feature's side of the main window: it finds its controls by name, wires
 * their signals and event filters to the handlers, and answers other features' questions about the
 * file list (current row, names, selection, filters). Pictures are asked of a ChargeurVue child
 * whose chargee signal lands in imageChargee, while a timer passes its progress to the occupation
 * indicator for as long as a load holds the guard. The edit and framing features are attached
 * afterwards by branche; until then the wrappers over them allow everything and do nothing. Keys
 * pressed in the file list are caught here: F1 and F5 become commands, printable characters feed
 * the search by typed name.
 */
#include "CommandesParcours.h"

#include "ChargeurVue.h"

#include "core/browse/Frappe.h"
#include "core/shell/Demarrage.h"
#include "core/shell/EtatCommandes.h"
#include "core/shell/NomsOctets.h"
#include "ui/app/Construction.h"
#include "ui/picture/PictureView.h"
#include "ui/services/CadrageVue.h"
#include "ui/services/ControleEdition.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

CommandesParcours::CommandesParcours(Controles controles, Paroles& paroles, Occupation& occupation,
                                     RegleCommandes& regle, Session& session,
                                     std::int64_t budgetAnnulations, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), session_(session), editeurImage_(budgetAnnulations) {
    // The controls are fetched before connecte runs, since every connection and filter there uses
    // these pointers.
    setObjectName(QStringLiteral("CommandesParcours"));
    lecteurs_ = controles_.controle<QComboBox>("Lecteurs");
    dossiers_ = controles_.controle<QListWidget>("Dossiers");
    arbre_ = controles_.controle<QTreeView>("Arbre");
    selfics_ = controles_.controle<QLineEdit>("selfics");
    filterComboBox1_ = controles_.controle<QComboBox>("FilterComboBox1");
    fichiers_ = controles_.controle<QListWidget>("Fichiers");
    pageControl1_ = controles_.controle<QTabWidget>("PageControl1");
    pageControl2_ = controles_.controle<QTabWidget>("PageControl2");
    reducimage_ = controles_.controle<PictureView>("reducimage");
    nomImage_ = controles_.controle<QLabel>("NomImage");
    panel2_ = controles_.controle<QWidget>("Panel2");
    panelImage_ = controles_.controle<QWidget>("Panel_Image");
    visuAuto_ = controles_.controle<QAction>("VisuAuto");
    turbo_ = controles_.controle<QCheckBox>("Turbo");
    // Parented to this object, so it goes with it; its chargee signal is the only way a decoded
    // picture reaches the view.
    chargeur_ = new ChargeurVue(this);
    connect(chargeur_, &ChargeurVue::chargee, this, &CommandesParcours::imageChargee);
    // The bar follows the load from here, never from the decoding thread, and at a pace that
    // costs the window nothing.
    jaugeChargement_ = new QTimer(this);
    // 50 ms gives about twenty updates of the bar a second.
    jaugeChargement_->setInterval(50);
    connect(jaugeChargement_, &QTimer::timeout, this, [this] {
        // The timer may tick after a load ended; only while gardeChargement_ is held (set in
        // demandeImage, reset by imageChargee and lacheChargement) is the progress reported.
        if (gardeChargement_)
            occupation_.progressionSansRepeindre()(chargeur_->progression());
    });
    connecte();
}

CommandesParcours::~CommandesParcours() {
    // A load still under way gives the indicator back while this feature is whole.
    lacheChargement();
}

// Kept as plain pointers; each wrapper below tests them for null before use.
void CommandesParcours::branche(CadrageVue& cadrage, ControleEdition& edition) {
    cadrage_ = &cadrage;
    edition_ = &edition;
}

// The tab index is cast straight to the enum, so the tabs' order must follow the enum's. The
// extension is the suffix in capitals: "photo.jpeg" gives "JPEG".
void CommandesParcours::remplitSituation(SituationCommandes& s) const {
    s.commandesActives = commandesActives_;
    s.nbModifs = image_.nbModifs;
    s.nbSelectionnes = NbSelectionnes();
    s.modifiable = image_.modifiable;
    s.lectureSeule = image_.lectureSeule;
    s.sauvegardeDemandee = image_.sauvegardeDemandee;
    s.onglet = static_cast<SituationCommandes::Onglet>(pageControl1_->currentIndex());
    s.extension = QFileInfo(image_.chemin).suffix().toUpper();
    // True once metEdition has built an Edit command line for the shown file.
    s.commandeEdition = !commandeEdition_.isEmpty();
    s.nbFichiers = fichiers_->count();
}

// The edits belong to the edit feature, the framing to the zoom feature; until they exist
// (while the window is being built) nothing is pending and nothing is framed.
bool CommandesParcours::ControleModif() {
    return edition_ ? edition_->ControleModif() : true;
}

void CommandesParcours::EtatModif() {
    if (edition_)
        edition_->EtatModif();
}

void CommandesParcours::AjusteVue() {
    if (cadrage_)
        cadrage_->AjusteVue();
}

void CommandesParcours::rafraichitVue() {
    if (cadrage_)
        cadrage_->FiltreZoom();
}

void CommandesParcours::avance(bool suivante) {
    // Any false value steps backwards; only the two neighbouring directions are reachable from
    // here.
    Naviguer(suivante ? Navigation::Suivant : Navigation::Precedent);
}

void CommandesParcours::connecte() {
    // The tree does not refresh itself.
    arbreDesDossiers(*arbre_)->setOption(QFileSystemModel::DontWatchForChanges);
    // The viewport, not the tree, receives the mouse presses eventFilter turns into a right-click
    // selection.
    arbre_->viewport()->installEventFilter(this);
    connect(arbre_, &QTreeView::doubleClicked, this, [this] { ArbreDblClick(); });

    connect(lecteurs_, &QComboBox::activated, this, [this](int i) { LecteursClick(i); });
    connect(dossiers_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { DossiersDblClick(item->text()); });
    connect(filterComboBox1_, &QComboBox::activated, this, [this] { Raffraichissement(); });
    connect(selfics_, &QLineEdit::returnPressed, this, [this] {
        // An empty mask becomes "*" before the refresh, so the field never stays blank.
        if (selfics_->text().isEmpty())
            selfics_->setText(QStringLiteral("*"));
        Raffraichissement();
    });
    selfics_->installEventFilter(this);
    nomImage_->installEventFilter(this);
    fichiers_->installEventFilter(this);
    fichiers_->viewport()->installEventFilter(this);
    connect(fichiers_, &QListWidget::itemClicked, this, [this] { Fichiers1Click(); });
    connect(fichiers_, &QListWidget::currentRowChanged, this, [this] {
        // A row change that leaves the new item unselected, such as the row -1 set when the mask
        // field takes focus, shows nothing.
        if (fichiers_->currentItem() && fichiers_->currentItem()->isSelected())
            Fichiers1Click();
    });
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this](int onglet) {
        regle_.appliqueEtatCommandes();
        emit ongletChange(onglet);
    });
    // The lock of file commands depends on whether anything is selected.
    connect(fichiers_, &QListWidget::itemSelectionChanged, this, [this] {
        regle_.appliqueEtatCommandes();
        emit selectionChangee();
    });

    // Each direction is captured by value, so every command keeps its own.
    for (Navigation sens : {Navigation::Debut, Navigation::Precedent, Navigation::Suivant,
                            Navigation::Selectionne, Navigation::Fin})
        controles_.relie({commandeNavigation(sens)}, this, [this, sens] { Naviguer(sens); });
    connect(controles_.controle<QToolButton>("ActuAffich"), &QToolButton::clicked, this,
            [this] { ActuAffichClick(); });
    connect(controles_.controle<QAction>("Actualiser1"), &QAction::triggered, this,
            [this] { ActuAffichClick(); });
    connect(controles_.controle<QToolButton>("ExploFics"), &QToolButton::clicked, this,
            [this] { ExploFicsClick(); });
    connect(controles_.controle<QAction>("Gestionnairedefichiers1"), &QAction::triggered, this,
            [this] { ExploFicsClick(); });
    connect(visuAuto_, &QAction::triggered, this, [this] { VisuAutoClick(); });
    controles_.recoitDepots(this);
    reconstruitFiltres();
    // File commands stay locked until an entry is shown: Fichiers1Click unlocks them.
    ActiveCommandes(false);
}

bool CommandesParcours::eventFilter(QObject* objet, QEvent* e) {
    // Events of the dialogs' parent go to filtreDepots, whose answer decides whether they are
    // consumed.
    if (objet == controles_.parentDialogues())
        return filtreDepots(e);
    if (objet == nomImage_ && e->type() == QEvent::MouseButtonRelease) {
        emit nomImageClique(static_cast<QMouseEvent*>(e)->button());
        return true;
    }
    if (objet == fichiers_ && e->type() == QEvent::KeyPress) {
        // While another operation holds the occupation, keys in the list are swallowed; the guard
        // of a load of this feature's own does not count, so stepping through pictures goes on
        // during a decode.
        if (occupeAilleurs())
            return true;
        auto* touche = static_cast<QKeyEvent*>(e);
        if (FichiersKeyDown(touche->key()))
            return true;
        const QString texte = touche->text();
        // Spaces and Ctrl or Alt combinations fall through to the list's own handling; other
        // printable text is taken by the search.
        if (!texte.isEmpty() && texte.at(0).isPrint() && !texte.at(0).isSpace() &&
            !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            FichiersFrappe(texte);
            return true;
        }
        return false;
    }
    if (objet == fichiers_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // Not consumed: the list still handles the click, the title only follows it.
        MajTitre();
        return false;
    }
    if (objet == selfics_ && e->type() == QEvent::FocusIn) {
        // Row -1 is set without touching the selection model, so the list loses its focused entry
        // and the row-change handler loads nothing.
        fichiers_->clearSelection();
        fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        return false;
    }
    if (objet == arbre_->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::RightButton) // right click selects, as in file managers
            arbre_->setCurrentIndex(arbre_->indexAt(souris->position().toPoint()));
        return false;
    }
    return false;
}

QString CommandesParcours::RepCourant() const {
    // Callers append a file name directly to it, as Fichiers1Click does.
    return avecSeparateur(dossierCourant_);
}

int CommandesParcours::ligneDuNom(const QString& nom) const {
    // The file itself first: a.png and A.png are two files here. A name differing only by
    // case is taken when no entry has the exact name (a file system that ignores case).
    QList<QListWidgetItem*> trouves =
        fichiers_->findItems(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Example: the list holds only "A.png" and "a.png" is asked; the exact search finds nothing,
    // the fixed-string one, which ignores case, gives the row of "A.png".
    if (trouves.isEmpty())
        trouves = fichiers_->findItems(nom, Qt::MatchFixedString);
    return trouves.isEmpty() ? -1 : fichiers_->row(trouves.first());
}

void CommandesParcours::gardeSeulementCourant() {
    const int courant = fichiers_->currentRow();
    // The current row keeps whatever selection state it had; only the other rows lose theirs.
    for (int i = 0; i < fichiers_->count(); ++i)
        if (i != courant && fichiers_->item(i)->isSelected())
            fichiers_->item(i)->setSelected(false);
}

bool CommandesParcours::visuAuto() const {
    return visuAuto_->isChecked();
}

void CommandesParcours::activeVisuAuto() {
    // Triggered rather than checked, so that the action's triggered handler runs as on a user's
    // click.
    if (!visuAuto_->isChecked())
        visuAuto_->trigger();
}

int CommandesParcours::ligneCourante() const {
    return fichiers_->currentRow();
}

void CommandesParcours::selectionneLigne(int ligne) {
    // Rows outside the list are ignored; a valid one emits currentRowChanged, which shows the
    // entry when it ends up selected.
    if (ligne >= 0 && ligne < fichiers_->count())
        fichiers_->setCurrentRow(ligne);
}

// Returns the former state so the caller can put it back afterwards.
bool CommandesParcours::poseTurbo(bool actif) {
    const bool avant = turbo_->isChecked();
    turbo_->setChecked(actif);
    return avant;
}

void CommandesParcours::ecouteTouches(QObject* filtre) {
    // Qt calls the last installed filter first, so this one sees the list's keys before the filter
    // installed in connecte.
    fichiers_->installEventFilter(filtre);
}

QString CommandesParcours::nomCourant() const {
    return fichiers_->currentItem() ? fichiers_->currentItem()->text() : QString();
}

QStringList CommandesParcours::nomsSelectionnes() const {
    QStringList noms;
    for (int i = 0; i < fichiers_->count(); ++i)
        if (fichiers_->item(i)->isSelected())
            noms.append(fichiers_->item(i)->text());
    return noms;
}

QStringList CommandesParcours::nomsListe() const {
    QStringList noms;
    noms.reserve(fichiers_->count());
    for (int i = 0; i < fichiers_->count(); ++i)
        noms.append(fichiers_->item(i)->text());
    return noms;
}

int CommandesParcours::NbSelectionnes() const {
    // selectedItems counts in qsizetype; a list's rows fit in an int.
    return static_cast<int>(fichiers_->selectedItems().size());
}

QStringList CommandesParcours::filtresImages() const {
    QStringList filtres;
    for (int i = 0; i < filterComboBox1_->count(); ++i) {
        // Qt reads the patterns between the parentheses, separated by blanks.
        const QString description = filterComboBox1_->itemText(i).section(u'(', 0, 0).trimmed();
        const QString motifs = filterComboBox1_->itemData(i).toString().replace(u';', u' ');
        filtres.append(QStringLiteral("%1 (%2)").arg(description, motifs));
    }
    return filtres;
}

// True when the key was used, so eventFilter consumes the event.
bool CommandesParcours::FichiersKeyDown(int touche) {
    switch (touche) {
    case Qt::Key_F1:
        paroles_.AfficheAide(1);
        return true;
    case Qt::Key_F5:
        ActuAffichClick();
        return true;
    default:
        return false;
    }
}

void CommandesParcours::FichiersFrappe(const QString& texte) {
    // Without Turbo, pending events are handled before the keystroke is taken into the search.
    if (!turbo_->isChecked())
        QCoreApplication::processEvents();
    for (QChar c : texte)
        frappe_.ajoute(c);
    QStringList noms;
    noms.reserve(fichiers_->count());
    for (int i = 0; i < fichiers_->count(); ++i)
        noms.append(fichiers_->item(i)->text());
    // The selection is cleared even when no name matches, leaving nothing selected; this clear is
    // not blocked, so its selection signal is heard.
    fichiers_->clearSelection();
    const int index = frappe_.premierIndex(noms);
    if (index < 0)
        return;
    // Selected and focused, but not shown: typing goes on without loading pictures.
    const QSignalBlocker bloque(fichiers_);
    // Under the blocker, neither currentRowChanged nor itemSelectionChanged fires for this row, so
    // no load starts and the command lock is not re-applied here.
    fichiers_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    fichiers_->viewport()->update();
}
