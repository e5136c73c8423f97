#pragma once

#include "core/browse/Frappe.h"
#include "imaging/PictureEditor.h"
#include "ui/app/GardeOccupation.h"
#include "ui/app/ImageAffichee.h"
#include "ui/services/ChoixEntree.h"
#include "ui/services/Controles.h"
#include "ui/services/FermetureVignettes.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Services.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class ChargeurVue;
namespace imaging {
struct ShownPicture;
}
class PictureView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTimer;
class QTreeView;
class QTreeWidget;
struct SituationCommandes;

// Browsing: the drive and folder lists, the folder tree, the mask and the filter, the file list
// whose selection every command acts on, the display of its focused entry (the view, the
// information panel, the picture's name) and the history of the pictures shown. It offers the
// list and the shown picture to the other features.
class CommandesParcours : public QObject,
                          public SelectionListe,
                          public ParcoursListe,
                          public ImageCourante,
                          public ChoixEntree {
    Q_OBJECT
public:
    // `budgetAnnulations`: the memory the undo copies of the shown picture may take.
    CommandesParcours(Controles controles, Paroles& paroles, Occupation& occupation,
                      RegleCommandes& regle, Session& session, std::int64_t budgetAnnulations,
                      QObject* parent);
    ~CommandesParcours() override;

    // The features this one calls once they exist (they are built after it, on its services).
    void branche(CadrageVue& cadrage, ControleEdition& edition);

    // SelectionListe.
    QString RepCourant() const override;
    int NbSelectionnes() const override;
    QString nomCourant() const override;
    int ligneCourante() const override;
    QStringList nomsSelectionnes() const override;
    QStringList nomsListe() const override;
    bool visuAuto() const override;
    QStringList filtresImages() const override;

    // ParcoursListe.
    bool ouvreDossierListe(const QString& dossier) override;
    bool AllerAuFichier(const QString& chemin, FichierAbsent siAbsent) override;
    void revientALaListe() override;
    void montreDossiers() override;
    void ActuListe() override;
    void FocusListe() override;
    void avance(bool suivante) override;
    void selectionneLigne(int ligne) override;
    void gardeSeulementCourant() override;
    void activeVisuAuto() override;
    bool poseTurbo(bool actif) override;
    void ecouteTouches(QObject* filtre) override;

    // ImageCourante.
    PictureView& vue() override { return *reducimage_; }
    imaging::PictureEditor& editeur() override { return editeurImage_; }
    ImageAffichee& image() override { return image_; }
    void InfosImage() override;
    void rafraichitVue() override;
    void AjusteVue() override;
    void chargeDetail() override;
    bool assureImageComplete() override;
    void editionFaite() override;
    bool ControleModif() override;
    void EtatModif() override;
    void montreModifiee(bool modifiee) override;

    // ChoixEntree.
    void oteFocus() override;
    void choisitEntree(const QString& nom) override;
    void videAffichage() override;
    // The thumbnail view, which every display closes.
    void brancheVignettes(FermetureVignettes& vignettes) { vignettes_ = &vignettes; }

    // What the list and the shown entry bring to the command rule.
    void remplitSituation(SituationCommandes& s) const;
    // The picture area in its own colour, as the options set it.
    void appliqueCouleurImage(int couleur);

    // Opens a folder in the folder list, which runs the full refresh.
    void ouvreDossier(const QString& dossier);
    // Reads the current folder again; false when the save-first check stopped it.
    bool Raffraichissement();
    // Selects the entry named on the command line (not yet shown).
    void selectionneFichierLigneCommande(const QString& chemin);
    // The file and picture commands are usable (an entry is shown) or not.
    void ActiveCommandes(bool actives);
    void MajTitre();
    void LecteursClick(int index);
    void ArbreDblClick();
    void DossiersDblClick(const QString& nom);
    enum class Navigation { Debut, Precedent, Suivant, Selectionne, Fin };
    // The command control that steps in that direction, whose rule the step follows.
    static const char* commandeNavigation(Navigation sens);
    void Naviguer(Navigation sens);
    void ActuAffichClick();
    void ExploFicsClick();
    void VisuAutoClick();
    // Shows the focused entry of the list.
    void Fichiers1Click();
    // The view's picture is decoded before a request returns (tests that read it at once).
    void attendChaqueChargement(bool attendre);
    // History of the pictures shown during the run.
    void ajouteHistorique(const QString& chemin);
    void histClick(const QString& chemin);

    // What the window shows of the picture, read by the start and by tests.
    int NbModifs() const { return image_.nbModifs; }
    int DernierIndex() const { return dernierIndex_; }
    bool Modifiable() const { return image_.modifiable; }
    bool LectureSeule() const { return image_.lectureSeule; }
    const QString& CommandeEdition() const { return commandeEdition_; }
    const QString& cheminAffiche() const { return image_.chemin; }

signals:
    // The list was read again: another folder, the mask or the filter, a refresh.
    void listeRelue();
    // The same read found these web pages ("*.htm?"), in the list's order.
    void pagesRelues(const QStringList& pages);
    // The selected entries changed.
    void selectionChangee();
    // The lower tab set shows another page: 0 the list, 1 the sorted view, 2 the pages.
    void ongletChange(int onglet);
    // The picture's name was clicked: the left button opens the full-screen viewer, the right
    // one asks for the save button.
    void nomImageClique(Qt::MouseButton bouton);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void connecte();
    // Drags over the window and files dropped on it.
    bool filtreDepots(QEvent* e);
    // Opens the first dropped file's folder and selects the dropped files it lists.
    void deposeFichiers(const QStringList& chemins);
    void reconstruitFiltres();
    // The folder list, file list and page list, from one read of the current folder.
    void relitDossier();
    void videZoneImage();
    void fermeVignettes() {
        if (vignettes_)
            vignettes_->fermeVignettes();
    }
    void selectionneLecteur(const QString& dossier);
    void ouvreDossierProgramme();
    bool FichiersKeyDown(int touche);
    void FichiersFrappe(const QString& texte);
    // The row of the list's entry for a file name: the exact name, else the same name in
    // another case; -1 when none.
    int ligneDuNom(const QString& nom) const;
    // Loads the shown file into the view, at the size the fitted view needs unless `complet`;
    // returns an empty text, or what failed.
    QString chargeImage(const QString& chemin, bool complet);
    // Asks for the entry at `index` in the view, decoded off the window's thread; the busy
    // indicator is held, and moves, until it is there.
    void demandeImage(const QString& chemin, int index);
    void imageChargee(const QString& chemin, const imaging::ShownPicture& image);
    // The view's load under way is dropped (another folder, an emptied view).
    void lacheChargement();
    // Busy with something else than the view's own load, which browsing overtakes.
    bool occupeAilleurs() const;
    void metEdition(const QString& chemin);
    // The list's focus back on the shown entry, without showing anything again.
    void revientALEntreeAffichee();

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    Session& session_;
    CadrageVue* cadrage_ = nullptr;
    ControleEdition* edition_ = nullptr;

    ImageAffichee image_;
    imaging::PictureEditor editeurImage_; // the shown picture at full size once it is edited
    QString commandeEdition_;             // command line of the Edit command for the shown file
    QString dossierCourant_;              // the folder list's folder, without a final "/"
    Frappe frappe_;
    int dernierIndex_ = -1;
    bool relectureEnCours_ = false; // a click found its file missing and re-reads the list
    bool commandesActives_ = false;
    bool regardModifie_ = false; // the window shows the modified look

    QComboBox* lecteurs_ = nullptr;
    QListWidget* dossiers_ = nullptr;
    QTreeView* arbre_ = nullptr;
    QLineEdit* selfics_ = nullptr;
    QComboBox* filterComboBox1_ = nullptr;
    QListWidget* fichiers_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QTabWidget* pageControl2_ = nullptr;
    PictureView* reducimage_ = nullptr;
    FermetureVignettes* vignettes_ = nullptr;
    QLabel* nomImage_ = nullptr;
    QWidget* panel2_ = nullptr;
    QWidget* panelImage_ = nullptr;
    QAction* visuAuto_ = nullptr;
    QCheckBox* turbo_ = nullptr;

    ChargeurVue* chargeur_ = nullptr;
    std::optional<GardeOccupation> gardeChargement_; // held while the view waits for its picture
    QTimer* jaugeChargement_ = nullptr;              // the load's progress, every 50 ms
};
