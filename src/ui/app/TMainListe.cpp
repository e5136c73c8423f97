// The folder pane: drives, folders, the folder tree, the mask and filter, and the file list whose
// selection every command acts on.
#include "TMain.h"
#include "Construction.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"
#include "core/browse/FiltresImages.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/browse/TitreListe.h"
#include "core/shell/Demarrage.h"
#include "core/shell/Gamelle.h"
#include "core/shell/NomsOctets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QStorageInfo>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

// Keeps the current folder, dossierCourant_, stored without a trailing separator, together with
// the lists shown for it: subfolders, files matching the chosen filter, and pages. connecteListe
// wires the pane's controls. Every change of folder goes through ouvreDossier, which asks
// ControleModif about a modified picture and then calls Raffraichissement. Raffraichissement
// rebuilds the filters, blanks the picture zone, disables the commands, relists the folder or
// falls back to the program folder, and records the folder for its drive. ActuListe refreshes and
// reselects a row, Naviguer and typing move the current row, and filtreListe routes keys and
// clicks. Most handlers do nothing while occupe() is true.
void TMain::connecteListe() {
    // The tree does not refresh itself.
    arbreDesDossiers(*arbre_)->setOption(QFileSystemModel::DontWatchForChanges);
    // The viewport filter lets filtreListe see right-button presses on the tree.
    arbre_->viewport()->installEventFilter(this);
    connect(arbre_, &QTreeView::doubleClicked, this, [this] { ArbreDblClick(); });

    connect(lecteurs_, &QComboBox::activated, this, [this](int i) { LecteursClick(i); });
    connect(dossiers_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { DossiersDblClick(item->text()); });
    connect(filterComboBox1_, &QComboBox::activated, this, [this] { Raffraichissement(); });
    // An empty mask field is replaced by "*" before the refresh, so reconstruitFiltres never
    // receives an empty mask.
    connect(selfics_, &QLineEdit::returnPressed, this, [this] {
        if (selfics_->text().isEmpty())
            selfics_->setText(QStringLiteral("*"));
        Raffraichissement();
    });
    selfics_->installEventFilter(this);
    fichiers_->installEventFilter(this);
    fichiers_->viewport()->installEventFilter(this);
    connect(fichiers_, &QListWidget::itemClicked, this, [this] { Fichiers1Click(); });
    // A row that becomes current without being selected loads nothing; only a selected current row
    // reaches Fichiers1Click.
    connect(fichiers_, &QListWidget::currentRowChanged, this, [this] {
        if (fichiers_->currentItem() && fichiers_->currentItem()->isSelected())
            Fichiers1Click();
    });
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this] { appliqueEtatCommandes(); });
    // The lock of file commands depends on whether anything is selected.
    connect(fichiers_, &QListWidget::itemSelectionChanged, this, [this] { appliqueEtatCommandes(); });

    const struct {
        const char* nom;
        Navigation sens;
    } navigation[] = {{"DF_Debut", Navigation::Debut},
                      {"DF_Precedent", Navigation::Precedent},
                      {"DF_Suivant", Navigation::Suivant},
                      {"DF_selectionne", Navigation::Selectionne},
                      {"DF_Fin", Navigation::Fin}};
    // Each button's lambda captures its own direction by value.
    for (const auto& n : navigation)
        connect(findChild<QToolButton*>(QString::fromLatin1(n.nom)), &QToolButton::clicked, this,
                [this, sens = n.sens] { Naviguer(sens); });
    connect(findChild<QToolButton*>(QStringLiteral("ActuAffich")), &QToolButton::clicked, this,
            [this] { ActuAffichClick(); });
    connect(findChild<QAction*>(QStringLiteral("Actualiser1")), &QAction::triggered, this,
            [this] { ActuAffichClick(); });
    connect(findChild<QToolButton*>(QStringLiteral("ExploFics")), &QToolButton::clicked, this,
            [this] { ExploFicsClick(); });
    connect(findChild<QAction*>(QStringLiteral("Gestionnairedefichiers1")), &QAction::triggered,
            this, [this] { ExploFicsClick(); });
    connect(visuAuto_, &QAction::triggered, this, [this] { VisuAutoClick(); });
    reconstruitFiltres();
    // Commands start disabled and stay so until a file is shown.
    ActiveCommandes(false);
}

// Adds back the separator that dossierCourant_ is stored without.
QString TMain::RepCourant() const { return avecSeparateur(dossierCourant_); }

int TMain::ligneDuNom(const QString& nom) const {
    // The file itself first: a.png and A.png are two files here. A name differing only by
    // case is taken when no entry has the exact name (a file system that ignores case).
    QList<QListWidgetItem*> trouves = fichiers_->findItems(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (trouves.isEmpty())
        trouves = fichiers_->findItems(nom, Qt::MatchFixedString);
    // The row of the first match, or -1 when no entry matches.
    return trouves.isEmpty() ? -1 : fichiers_->row(trouves.first());
}

// Clears every selected row except the current one; the current row keeps whatever selection state
// it had.
void TMain::gardeSeulementCourant() {
    const int courant = fichiers_->currentRow();
    for (int i = 0; i < fichiers_->count(); ++i)
        if (i != courant && fichiers_->item(i)->isSelected())
            fichiers_->item(i)->setSelected(false);
}

bool TMain::visuAuto() const { return visuAuto_->isChecked(); }

// trigger() is used rather than setChecked so that the triggered signal runs VisuAutoClick and the
// selected file is shown.
void TMain::activeVisuAuto() {
    if (!visuAuto_->isChecked())
        visuAuto_->trigger();
}

int TMain::ligneCourante() const { return fichiers_->currentRow(); }

void TMain::selectionneLigne(int ligne) {
    if (ligne >= 0 && ligne < fichiers_->count())
        fichiers_->setCurrentRow(ligne);
}

// Returns the previous state so the caller can restore it afterwards.
bool TMain::poseTurbo(bool actif) {
    const bool avant = turbo_->isChecked();
    turbo_->setChecked(actif);
    return avant;
}

void TMain::ecouteTouches(QObject* filtre) { fichiers_->installEventFilter(filtre); }

QString TMain::nomCourant() const {
    return fichiers_->currentItem() ? fichiers_->currentItem()->text() : QString();
}

QStringList TMain::nomsSelectionnes() const {
    QStringList noms;
    for (int i = 0; i < fichiers_->count(); ++i)
        if (fichiers_->item(i)->isSelected())
            noms.append(fichiers_->item(i)->text());
    return noms;
}

QStringList TMain::nomsListe() const {
    QStringList noms;
    noms.reserve(fichiers_->count());
    for (int i = 0; i < fichiers_->count(); ++i)
        noms.append(fichiers_->item(i)->text());
    return noms;
}

int TMain::NbSelectionnes() const { return static_cast<int>(fichiers_->selectedItems().size()); }

QString TMain::lecteurDe(const QString& dossier) const { return volumeDe(dossier); }

// When the folder's drive is not in the combo, the combo is left as it was.
void TMain::selectionneLecteur(const QString& dossier) {
    const int index = lecteurs_->findText(lecteurDe(dossier));
    if (index >= 0)
        lecteurs_->setCurrentIndex(index);
}

// The choice is kept by position, not by text. If entry 4 was chosen and three entries are
// rebuilt, entry 2 is chosen; with no entries the index becomes -1.
void TMain::reconstruitFiltres() {
    const int choisi = std::max(0, filterComboBox1_->currentIndex());
    filterComboBox1_->clear();
    for (const FiltreImages& f :
         construitFiltres(Gamelle::texte(Gamelle::ListeFiltres), selfics_->text()))
        filterComboBox1_->addItem(f.description, f.motifs);
    filterComboBox1_->setCurrentIndex(std::min(choisi, filterComboBox1_->count() - 1));
}

// Builds Qt dialog filters: the text before the first '(' becomes the description, and the ';'
// separators in the data become blanks. An entry "Images (*.png;*.jpg)" with data "*.png;*.jpg"
// gives "Images (*.png *.jpg)".
QStringList TMain::filtresImages() const {
    QStringList filtres;
    for (int i = 0; i < filterComboBox1_->count(); ++i) {
        // Qt reads the patterns between the parentheses, separated by blanks.
        const QString description = filterComboBox1_->itemText(i).section(u'(', 0, 0).trimmed();
        const QString motifs = filterComboBox1_->itemData(i).toString().replace(u';', u' ');
        filtres.append(QStringLiteral("%1 (%2)").arg(description, motifs));
    }
    return filtres;
}

void TMain::ouvreDossier(const QString& dossier) {
    if (!ControleModif()) // the modified picture stays, and so does its folder
        return;
    // Cleaning the path and stripping the separator keeps the comparison in ouvreDossierListe
    // exact.
    dossierCourant_ = sansSeparateurFinal(QDir::cleanPath(dossier));
    Raffraichissement();
}

bool TMain::ouvreDossierListe(const QString& dossier) {
    if (!dossierEntrable(dossier))
        return false;
    ouvreDossier(dossier);
    // Returns false both when the modified picture kept the old folder and when Raffraichissement
    // fell back to the program folder.
    return dossierCourant_ == sansSeparateurFinal(QDir::cleanPath(dossier));
}

void TMain::montreDossiers() {
    pageControl2_->setCurrentWidget(findChild<QWidget*>(QStringLiteral("Retro")));
}

// Skips ControleModif and Raffraichissement; it only resets the folder, the working folder, the
// drive and the three lists.
void TMain::ouvreDossierProgramme() {
    dossierCourant_ = sansSeparateurFinal(env_.dossierProgramme);
    QDir::setCurrent(dossierCourant_);
    selectionneLecteur(dossierCourant_);
    relitDossier();
}

void TMain::relitDossier() {
    // The current filter's data serves as the file mask, and entries matching "*.htm?" fill the
    // page list.
    const ContenuDossier contenu =
        lisDossier(dossierCourant_, Masque(filterComboBox1_->currentData().toString()),
                   Masque(QStringLiteral("*.htm?")));
    dossiers_->clear();
    dossiers_->addItems(contenu.sousDossiers);
    fichiers_->clear();
    fichiers_->addItems(contenu.fichiers);
    lhtml_->clear();
    lhtml_->addItems(contenu.pages);
}

void TMain::videZoneImage() {
    // Nothing of the previous picture stays on screen: the view is blank with the program's
    // title, and the information fields are empty.
    reducimage_->clear();
    imageEnMView1_->clear();
    editeurImage_.setImage(QImage());
    image_.chemin.clear();
    commandeEdition_.clear();
    image_.type = imaging::FileType::Unknown;
    image_.orientation = 1;
    image_.texteDimensions.clear();
    for (const char* champ : {"DimensionsImage", "TailleImage", "Attributs", "DateFic"})
        findChild<QLabel*>(QString::fromLatin1(champ))->clear();
    nomImage_->clear();
    fichiers_->setToolTip(QString());
    findChild<QLabel*>(QStringLiteral("LbAttrib"))->setText(Libelle(41));
}

// Returns false, changing nothing, while busy or when the modified picture is not released. After
// a refresh no row is selected, so callers that want a row must select it again. repDisk_ is
// updated only for drives that already have an entry.
bool TMain::Raffraichissement() {
    if (occupe() || !ControleModif())
        return false;
    reconstruitFiltres();
    videZoneImage();
    ActiveCommandes(false);
    frappe_.vide();
    dernierIndex_ = -1;
    parametres_.dernierRep = dossierCourant_;
    if (!dossierEntrable(dossierCourant_) || !QDir::setCurrent(dossierCourant_)) {
        BoiteMessage(QStringLiteral("M"), 74, 1);
        ouvreDossierProgramme();
    } else {
        selectionneLecteur(dossierCourant_);
        relitDossier();
    }
    fichiers_->setCurrentRow(-1, QItemSelectionModel::Clear);
    MajTitre();
    const QString lecteur = lecteurDe(dossierCourant_);
    if (repDisk_.contains(lecteur))
        repDisk_[lecteur] = dossierCourant_;
    return true;
}

void TMain::ActuListe() {
    // The first selected row is remembered and clamped after the refresh: row 9 with only six
    // files left becomes row 5. With no selection, the picture zone is blanked. A folder that can
    // no longer be entered clears its drive's memory and falls back to the program folder.
    int index = -1;
    for (int i = 0; i < fichiers_->count() && index < 0; ++i)
        if (fichiers_->item(i)->isSelected())
            index = i;
    if (!dossierEntrable(dossierCourant_)) {
        BoiteMessage(QStringLiteral("M"), 44, 1);
        repDisk_[lecteurDe(dossierCourant_)] = QString();
        ouvreDossierProgramme();
        MajTitre();
    } else if (!Raffraichissement()) {
        revientALEntreeAffichee(); // a save that did not happen keeps the picture and the list
        return;
    }
    if (index >= fichiers_->count())
        index = fichiers_->count() - 1;
    if (index < 0) {
        videZoneImage();
        ActiveCommandes(false);
    } else {
        fichiers_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    frappe_.vide();
    Fichiers1Click();
}

void TMain::ActiveCommandes(bool actives) {
    commandesActives_ = actives;
    // Disabling the commands also drops any pending save request.
    if (!actives)
        image_.sauvegardeDemandee = false;
    appliqueEtatCommandes();
    zoom_->vueRecadree();
}

void TMain::FocusListe() {
    if (pageControl1_->currentIndex() == 0 && fichiers_->isEnabled())
        fichiers_->setFocus();
    else if (pageControl1_->currentIndex() == 1 && treeView1_->isEnabled())
        treeView1_->setFocus();
}

void TMain::MajTitre() {
    setWindowTitle(titreListe(titre_, fichiers_->count(), Libelle(403), NbSelectionnes(),
                              Libelle(404)));
}

void TMain::LecteursClick(int index) {
    if (occupe() || repDisk_.isEmpty() || lecteurs_->count() == 0 || index < 0)
        return;
    // If the current folder has vanished, its drive's memory is cleared and the program folder is
    // opened first. The chosen drive then opens at its remembered folder, or at the drive itself
    // when none is remembered.
    if (!dossierEntrable(dossierCourant_)) {
        BoiteMessage(QStringLiteral("M"), 70, 2);
        repDisk_[lecteurDe(dossierCourant_)] = QString();
        ouvreDossierProgramme();
    }
    const QString lecteur = lecteurs_->itemText(index);
    const QString memorise = repDisk_.value(lecteur);
    ouvreDossier(memorise.isEmpty() ? lecteur : memorise);
}

void TMain::ArbreDblClick() {
    if (occupe())
        return;
    auto* modele = static_cast<QFileSystemModel*>(arbre_->model());
    const QString chemin = modele->filePath(arbre_->currentIndex());
    if (chemin.isEmpty() || !dossierEntrable(chemin))
        return; // nothing changes and nothing is reported
    // Coming from the tree, the filter is reset to its first entry, as histClick also does.
    filterComboBox1_->setCurrentIndex(0);
    ouvreDossier(chemin);
}

void TMain::DossiersDblClick(const QString& nom) {
    if (occupe())
        return;
    // The folder list and every path of the program are texts; such a folder could be listed
    // but not walked into, so the user is told which one.
    if (nomEchappe(nom)) {
        BoiteMessage(QStringLiteral("M") + Libelle(480) + QStringLiteral("\r[ ") + nom +
                         QStringLiteral(" ]"),
                     -1, 1);
        return;
    }
    ouvreDossier(QDir(dossierCourant_).filePath(nom));
}

// Precedent does nothing at row 0, and Suivant with nothing selected goes to row 0. Debut,
// Precedent, Suivant and Fin deselect only the current row, so other selected rows stay selected.
// Selectionne deselects nothing and extends the selection to the next row; for example, with row 2
// current and selected it adds row 3.
void TMain::Naviguer(Navigation sens) {
    if (occupe() || fichiers_->count() == 0)
        return;
    const int dernier = fichiers_->count() - 1;
    int courant = fichiers_->currentRow();
    const auto deselectionne = [&] {
        if (courant >= 0)
            fichiers_->item(courant)->setSelected(false);
    };
    switch (sens) {
    case Navigation::Debut:
        deselectionne();
        courant = 0;
        break;
    case Navigation::Precedent:
        if (courant <= 0)
            return;
        deselectionne();
        --courant;
        break;
    case Navigation::Suivant:
        if (NbSelectionnes() == 0) {
            courant = 0;
        } else {
            if (courant >= dernier)
                return;
            deselectionne();
            ++courant;
        }
        break;
    case Navigation::Selectionne:
        if (courant < 0 || courant >= dernier)
            return;
        ++courant;
        break;
    case Navigation::Fin:
        deselectionne();
        courant = dernier;
        break;
    }
    // Select adds the new row to the selection; together with deselectionne this moves a single
    // selection one step.
    fichiers_->setCurrentRow(courant, QItemSelectionModel::Select);
    Fichiers1Click();
}

void TMain::ActuAffichClick() {
    if (occupe() || !ControleModif())
        return;
    ActuListe();
}

void TMain::ExploFicsClick() {
    if (occupe())
        return;
    // The folder is one argument and no shell reads it, so no name can run anything.
    if (env_.lanceProgramme)
        env_.lanceProgramme(Libelle(111), {RepCourant()});
}

void TMain::VisuAutoClick() {
    const QList<QListWidgetItem*> choisis = fichiers_->selectedItems();
    int index = -1;
    // With exactly one row selected, the current row stays and the selection is untouched. With
    // several, the first selected row becomes current.
    if (choisis.size() == 1)
        index = fichiers_->currentRow();
    else if (!choisis.isEmpty())
        index = fichiers_->row(choisis.first());
    fichiers_->viewport()->update();
    if (index >= 0)
        fichiers_->setCurrentRow(index, choisis.size() == 1 ? QItemSelectionModel::NoUpdate
                                                            : QItemSelectionModel::Select);
    dernierIndex_ = -1;
    Fichiers1Click();
}

bool TMain::FichiersKeyDown(int touche) {
    switch (touche) {
    // Only F1 and F5 are consumed here; every other key goes on to typing or to default handling.
    case Qt::Key_F1: AfficheAide(1); return true;
    case Qt::Key_F5: ActuAffichClick(); return true;
    default: return false;
    }
}

void TMain::FichiersFrappe(const QString& texte) {
    if (!turbo_->isChecked())
        QCoreApplication::processEvents();
    for (QChar c : texte)
        frappe_.ajoute(c);
    QStringList noms;
    noms.reserve(fichiers_->count());
    for (int i = 0; i < fichiers_->count(); ++i)
        noms.append(fichiers_->item(i)->text());
    // The selection is cleared even when nothing matches, so an unmatched keystroke leaves no row
    // selected.
    fichiers_->clearSelection();
    const int index = frappe_.premierIndex(noms);
    if (index < 0)
        return;
    // Selected and focused, but not shown: typing goes on without loading pictures.
    const QSignalBlocker bloque(fichiers_);
    fichiers_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    fichiers_->viewport()->update();
}

bool TMain::filtreListe(QObject* objet, QEvent* e) {
    // While busy, every key on the list is swallowed. Printable characters other than blanks,
    // typed without Ctrl or Alt, go to type-ahead; arrows, Enter and similar keys keep the list's
    // own handling.
    if (objet == fichiers_ && e->type() == QEvent::KeyPress) {
        if (occupe())
            return true;
        auto* touche = static_cast<QKeyEvent*>(e);
        if (FichiersKeyDown(touche->key()))
            return true;
        const QString texte = touche->text();
        if (!texte.isEmpty() && texte.at(0).isPrint() && !texte.at(0).isSpace() &&
            !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            FichiersFrappe(texte);
            return true;
        }
        return false;
    }
    if (objet == fichiers_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // Releasing the mouse updates the selected count shown in the title.
        MajTitre();
        return false;
    }
    if (objet == selfics_ && e->type() == QEvent::FocusIn) {
        // Entering the mask field drops the list's selection and current row.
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
