// The folder pane: drives, folders, the folder tree, the mask and filter, the refresh of the
// file list and the moves along it.
#include "CommandesParcours.h"

#include "core/browse/FiltresImages.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/browse/TitreListe.h"
#include "core/shell/Demarrage.h"
#include "core/shell/Gamelle.h"
#include "core/shell/NomsOctets.h"
#include "core/shell/Parametres.h"
#include "ui/picture/PictureView.h"
#include "ui/services/CadrageVue.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

// Looks up the drive entry whose text is the folder's volume; when no entry matches, the drive
// list keeps its current choice.
void CommandesParcours::selectionneLecteur(const QString& dossier) {
    const int index = lecteurs_->findText(volumeDe(dossier));
    if (index >= 0)
        lecteurs_->setCurrentIndex(index);
}

void CommandesParcours::reconstruitFiltres() {
    // Clamps an empty combo's -1 to 0 so the previous choice can be restored after the rebuild.
    const int choisi = std::max(0, filterComboBox1_->currentIndex());
    filterComboBox1_->clear();
    for (const FiltreImages& f :
         construitFiltres(Gamelle::texte(Gamelle::ListeFiltres), selfics_->text()))
        filterComboBox1_->addItem(f.description, f.motifs);
    // Keeps the same position if the new list is long enough, otherwise the last entry: choice 3
    // with two filters gives 1; an empty list gives -1.
    filterComboBox1_->setCurrentIndex(std::min(choisi, filterComboBox1_->count() - 1));
}

void CommandesParcours::ouvreDossier(const QString& dossier) {
    if (!ControleModif()) // the modified picture stays, and so does its folder
        return;
    // The path is cleaned and stripped of its final separator so that ouvreDossierListe and the
    // drive memory compare like with like.
    dossierCourant_ = sansSeparateurFinal(QDir::cleanPath(dossier));
    Raffraichissement();
}

bool CommandesParcours::ouvreDossierListe(const QString& dossier) {
    if (!dossierEntrable(dossier))
        return false;
    ouvreDossier(dossier);
    // True only when the folder really became current: a refused save, a busy state or the
    // fallback to the program's folder all leave another path and give false.
    return dossierCourant_ == sansSeparateurFinal(QDir::cleanPath(dossier));
}

void CommandesParcours::montreDossiers() {
    // Brings the page of the control named "Retro" to the front of the second page control.
    pageControl2_->setCurrentWidget(controles_.controle<QWidget>("Retro"));
}

// The fallback when a folder cannot be used: it sets the folder and process directory directly,
// without asking about edits or calling Raffraichissement, so it cannot loop back into it.
void CommandesParcours::ouvreDossierProgramme() {
    dossierCourant_ = sansSeparateurFinal(session_.dossierProgramme());
    QDir::setCurrent(dossierCourant_);
    selectionneLecteur(dossierCourant_);
    relitDossier();
}

void CommandesParcours::relitDossier() {
    // The files are those matching the chosen filter's patterns, kept as the combo item's data;
    // the second mask picks out the pages, which are sent on their own.
    const ContenuDossier contenu =
        lisDossier(dossierCourant_, Masque(filterComboBox1_->currentData().toString()),
                   Masque(QStringLiteral("*.htm?")));
    dossiers_->clear();
    dossiers_->addItems(contenu.sousDossiers);
    fichiers_->clear();
    fichiers_->addItems(contenu.fichiers);
    // The pages go out before listeRelue, so listeners of the second signal already have them.
    emit pagesRelues(contenu.pages);
    emit listeRelue();
}

void CommandesParcours::videZoneImage() {
    // Nothing of the previous picture stays on screen: the view is blank with the program's
    // title, and the information fields are empty.
    lacheChargement();
    reducimage_->clear();
    fermeVignettes();
    editeurImage_.setImage(QImage());
    image_.chemin.clear();
    commandeEdition_.clear();
    image_.type = imaging::FileType::Unknown;
    // Orientation 1 is the neutral value the next picture starts from.
    image_.orientation = 1;
    image_.texteDimensions.clear();
    for (const char* champ : {"DimensionsImage", "TailleImage", "Attributs", "DateFic"})
        controles_.controle<QLabel>(champ)->clear();
    nomImage_->clear();
    fichiers_->setToolTip(QString());
    controles_.controle<QLabel>("LbAttrib")->setText(paroles_.Libelle(41));
}

bool CommandesParcours::Raffraichissement() {
    // Returns false without touching anything while another task runs or when the user keeps
    // unsaved edits.
    if (occupeAilleurs() || !ControleModif())
        return false;
    // Filters are rebuilt first so that relitDossier reads with the current pattern list.
    reconstruitFiltres();
    videZoneImage();
    ActiveCommandes(false);
    frappe_.vide();
    dernierIndex_ = -1;
    // The folder is remembered as the last one before it is checked, and so stored even when it is
    // then replaced by the program's folder.
    session_.parametres().dernierRep = dossierCourant_;
    // The folder must be enterable and become the process's current directory; otherwise message
    // 74 is shown and the program's folder is opened instead.
    if (!dossierEntrable(dossierCourant_) || !QDir::setCurrent(dossierCourant_)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 74, 1);
        ouvreDossierProgramme();
    } else {
        selectionneLecteur(dossierCourant_);
        relitDossier();
    }
    // After a reread no row is current and nothing is selected; ActuListe restores a row itself.
    fichiers_->setCurrentRow(-1, QItemSelectionModel::Clear);
    MajTitre();
    const QString lecteur = volumeDe(dossierCourant_);
    // Only drives already known get their remembered folder updated; a new key is never added
    // here.
    if (session_.RepDisk().contains(lecteur))
        session_.RepDisk()[lecteur] = dossierCourant_;
    return true;
}

void CommandesParcours::ActuListe() {
    int index = -1;
    // Remembers the first selected row so that the same position can be shown after the reread.
    for (int i = 0; i < fichiers_->count() && index < 0; ++i)
        if (fichiers_->item(i)->isSelected())
            index = i;
    // A current folder that vanished gives message 44, forgets that drive's remembered folder and
    // falls back to the program's folder without Raffraichissement.
    if (!dossierEntrable(dossierCourant_)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 44, 1);
        session_.RepDisk()[volumeDe(dossierCourant_)] = QString();
        ouvreDossierProgramme();
        MajTitre();
    } else if (!Raffraichissement()) {
        revientALEntreeAffichee(); // a save that did not happen keeps the picture and the list
        return;
    }
    // The old row is clamped to the new length: row 5 in a list now of 3 files becomes row 2.
    if (index >= fichiers_->count())
        index = fichiers_->count() - 1;
    // With nothing selected before, or an empty list now, the picture zone is cleared and the
    // commands disabled.
    if (index < 0) {
        videZoneImage();
        ActiveCommandes(false);
    } else {
        fichiers_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    frappe_.vide();
    Fichiers1Click();
}

void CommandesParcours::ActiveCommandes(bool actives) {
    commandesActives_ = actives;
    // Disabling the commands also drops any pending save request of the picture.
    if (!actives)
        image_.sauvegardeDemandee = false;
    regle_.appliqueEtatCommandes();
    if (cadrage_) // none yet while the window is being built
        cadrage_->vueRecadree();
}

void CommandesParcours::FocusListe() {
    // Page 0 holds the file list; page 1 is the sorted view, whose page widget itself takes the
    // focus.
    if (pageControl1_->currentIndex() == 0 && fichiers_->isEnabled())
        fichiers_->setFocus();
    else if (pageControl1_->currentIndex() == 1 && pageControl1_->currentWidget()->isEnabled())
        pageControl1_->currentWidget()->setFocus(); // the sorted view's tree
}

void CommandesParcours::MajTitre() {
    // The title combines the window title, the file count and the selected count, with labels 403
    // and 404.
    occupation_.poseTitreFenetre(titreListe(occupation_.Titre(), fichiers_->count(),
                                            paroles_.Libelle(403), NbSelectionnes(),
                                            paroles_.Libelle(404)));
}

void CommandesParcours::LecteursClick(int index) {
    // Ignored when the command is not allowed, no drive memory exists, the combo is empty or no
    // entry is chosen.
    if (!regle_.permet("Lecteurs") || session_.RepDisk().isEmpty() || lecteurs_->count() == 0 ||
        index < 0)
        return;
    // If the current folder has vanished, its drive's memory is cleared and the program's folder
    // is opened before the switch.
    if (!dossierEntrable(dossierCourant_)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 70, 2);
        session_.RepDisk()[volumeDe(dossierCourant_)] = QString();
        ouvreDossierProgramme();
    }
    const QString lecteur = lecteurs_->itemText(index);
    const QString memorise = session_.RepDisk().value(lecteur);
    // Opens the folder last used on that drive, or the drive itself when nothing is remembered for
    // it.
    ouvreDossier(memorise.isEmpty() ? lecteur : memorise);
}

void CommandesParcours::ArbreDblClick() {
    if (!regle_.permet("Arbre"))
        return;
    auto* modele = static_cast<QFileSystemModel*>(arbre_->model());
    const QString chemin = modele->filePath(arbre_->currentIndex());
    if (chemin.isEmpty() || !dossierEntrable(chemin))
        return; // nothing changes and nothing is reported
    // The first filter is chosen before opening, and reconstruitFiltres keeps that index through
    // the refresh.
    filterComboBox1_->setCurrentIndex(0);
    ouvreDossier(chemin);
}

void CommandesParcours::DossiersDblClick(const QString& nom) {
    if (!regle_.permet("Dossiers"))
        return;
    // The folder list and every path of the program are texts; such a folder could be listed
    // but not walked into, so the user is told which one.
    if (nomEchappe(nom)) {
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(480) + QStringLiteral("\r[ ") +
                                  nom + QStringLiteral(" ]"),
                              -1, 1);
        return;
    }
    // The name is joined to the current folder; ouvreDossier then cleans the path.
    ouvreDossier(QDir(dossierCourant_).filePath(nom));
}

const char* CommandesParcours::commandeNavigation(Navigation sens) {
    static const char* const commande[] = {"DF_Debut", "DF_Precedent", "DF_Suivant",
                                           "DF_selectionne", "DF_Fin"};
    // Indexed by the enumerator's value, so the names must stay in the order of Navigation's
    // enumerators.
    return commande[static_cast<int>(sens)];
}

void CommandesParcours::Naviguer(Navigation sens) {
    // The command's own permission is checked first, and an empty list offers nowhere to go.
    if (!regle_.permet(commandeNavigation(sens)) || fichiers_->count() == 0)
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
        // With nothing selected, Suivant starts at the first file without deselecting anything.
        if (NbSelectionnes() == 0) {
            courant = 0;
        } else {
            if (courant >= dernier)
                return;
            deselectionne();
            ++courant;
        }
        break;
    // Selectionne leaves the current row selected and adds the next one: from row 3 of 10 it gives
    // rows 3 and 4, while Suivant gives row 4 alone.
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
    // Select adds to the selection rather than replacing it, which is why the other moves deselect
    // the old row first.
    fichiers_->setCurrentRow(courant, QItemSelectionModel::Select);
    Fichiers1Click();
}

void CommandesParcours::ActuAffichClick() {
    // Checked here as well as in Raffraichissement, so a busy or refused state stops before
    // ActuListe reads the selection.
    if (occupeAilleurs() || !ControleModif())
        return;
    ActuListe();
}

void CommandesParcours::ExploFicsClick() {
    if (occupation_.occupe())
        return;
    // The folder is one argument and no shell reads it, so no name can run anything.
    session_.lanceProgramme(paroles_.Libelle(111), {RepCourant()});
}

void CommandesParcours::VisuAutoClick() {
    const QList<QListWidgetItem*> choisis = fichiers_->selectedItems();
    int index = -1;
    // One selected file keeps its row current and the selection untouched; with several, the first
    // item selectedItems returns becomes current.
    if (choisis.size() == 1)
        index = fichiers_->currentRow();
    else if (!choisis.isEmpty())
        index = fichiers_->row(choisis.first());
    fichiers_->viewport()->update();
    if (index >= 0)
        fichiers_->setCurrentRow(index, choisis.size() == 1 ? QItemSelectionModel::NoUpdate
                                                            : QItemSelectionModel::Select);
    // Reset as after a refresh, before Fichiers1Click handles the row.
    dernierIndex_ = -1;
    Fichiers1Click();
}

void CommandesParcours::selectionneFichierLigneCommande(const QString& chemin) {
    // Only the file name counts, so the path's folder part is ignored; a name not in the list
    // changes nothing.
    if (const int ligne = ligneDuNom(QFileInfo(chemin).fileName()); ligne >= 0)
        fichiers_->setCurrentRow(ligne, QItemSelectionModel::Select);
}
