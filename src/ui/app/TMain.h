#pragma once

#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/OptionsFenetre.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"
#include "ui/services/Controles.h"
#include "Environnement.h"
#include "GardeOccupation.h"
#include "ImageAffichee.h"
#include "core/browse/Frappe.h"
#include "core/shell/EtatCommandes.h"
#include "core/shell/FormeOptions.h"
#include "core/shell/Messagerie.h"
#include "core/shell/Parametres.h"
#include "core/shell/Reglages.h"
#include "core/shell/TableLibelles.h"
#include "imaging/ImageInfo.h"
#include "imaging/codecs/Decoding.h"
#include "imaging/PictureEditor.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeView;
class QTreeWidget;
class CommandesAcces;
class CommandesCopie;
class CommandesDossiers;
class CommandesEditeur;
class CommandesNoms;
class CommandesRenommer;
class CommandesConvertir;
class CommandesMiniatures;
class CommandesPleinEcran;
class CommandesEdition;
class CommandesZoom;
class PictureView;
struct Fenetres;

// The main window: the folder pane on the left, the picture area on the right, the command bar
// and the message bar at the bottom. It owns the state of the run (labels, settings, current
// folder, shown picture) and runs the start sequence when first shown and the settings write
// when closed.
class TMain : public QMainWindow,
              public Paroles,
              public Occupation,
              public RegleCommandes,
              public SelectionListe,
              public ParcoursListe,
              public ImageCourante,
              public Session,
              public OptionsFenetre {
    Q_OBJECT
public:
    static constexpr int LargeurMin = Parametres::LargeurConcue;
    static constexpr int HauteurMin = Parametres::HauteurConcue;
    static constexpr int MinSplitter1 = 160;
    static constexpr int MinSplitter2 = 120;

    explicit TMain(Environnement env, QWidget* parent = nullptr);
    ~TMain() override;

    // The other windows, created after this one; their captions come from the label table.
    void setFenetres(Fenetres* fenetres) { fenetres_ = fenetres; }
    // The splash, freed at the end of the start sequence.
    void setSplash(QWidget* splash) { splash_ = splash; }

    // Label table and messages.
    bool ChargeLibelles();
    QString Libelle(int n) const override { return libelles_.Libelle(n); }
    int BoiteMessage(const QString& code, int n, int genre) override {
        return messagerie_.BoiteMessage(code, n, genre);
    }
    void afficheMessage(const QString& texte) override;
    void ErreurFatale(const QString& texte) { messagerie_.ErreurFatale(texte); }
    void MessageSimple(const QString& texte) override { messagerie_.MessageSimple(texte); }
    bool finFatale() const { return messagerie_.finDemandee(); }
    const QString& cheminLangue() const { return cheminLangue_; }

    // Shared state of the run.
    QString Titre() const override { return titre_; }
    QString dossierProgramme() const override { return env_.dossierProgramme; }
    QString dossierRessources() const override { return env_.ressources(); }
    QString dossierBureau() const override { return env_.dossierBureau; }
    const QString& DernierRep() const { return parametres_.dernierRep; }
    const QString& RepCopie() const { return parametres_.repCopie; }
    QString editeurCourant() const override { return editeurCourant_; }
    int ligneCourante() const override;
    void selectionneLigne(int ligne) override;
    void activeVisuAuto() override;
    bool poseTurbo(bool actif) override;
    void ecouteTouches(QObject* filtre) override;
    QString titreFenetre() const override { return windowTitle(); }
    void poseTitreFenetre(const QString& titre) override { setWindowTitle(titre); }
    void montreModifiee(bool modifiee) override;
    void gardeSeulementCourant() override;
    bool visuAuto() const override;
    bool Fermeture() const override { return fermeture_; }
    int NbModifs() const { return image_.nbModifs; }
    int DernierIndex() const { return dernierIndex_; }
    QMap<QString, QString>& RepDisk() override { return repDisk_; }
    const Parametres& parametres() const { return parametres_; }
    Parametres& parametres() override { return parametres_; }
    Reglages& reglages() override { return reglages_; }
    const TableLibelles& libelles() const override { return libelles_; }
    Invite& invite() override { return messagerie_.invite(); }
    int filtreZoom() const override { return filtreZoom_; }
    bool occupe() const override; // an operation runs: Gauge2's position is not 0
    // Holds the busy indicator for one operation; empty when another holds it already.
    GardeOccupation occupation() override;
    PictureView& vue() override { return *reducimage_; }
    imaging::PictureEditor& editeur() override { return editeurImage_; }
    QString lanceProgramme(const QString& programme, const QStringList& arguments) override;
    // The zoom, move and crop commands.
    CommandesZoom& commandesZoom() { return *zoom_; }

    // Folder and file list.
    QString RepCourant() const override;
    int NbSelectionnes() const override;
    QStringList nomsSelectionnes() const override;
    QStringList nomsListe() const override;
    QString nomCourant() const override;
    // The row of the list's entry for a file name: the exact name, else the same name in
    // another case; -1 when none.
    int ligneDuNom(const QString& nom) const;
    // Opens a folder in the folder list, which runs the full refresh.
    void ouvreDossier(const QString& dossier);
    // Reads the current folder again; false when the save-first check stopped it.
    bool Raffraichissement();
    void ActuListe() override;
    bool ouvreDossierListe(const QString& dossier) override;
    void montreDossiers() override;
    bool ouvreCible(const QString& dossier, const QString& nom) override;
    void revientALaListe() override;
    QStringList filtresImages() const override;
    void ActiveCommandes(bool actives);
    bool commandesActives() const { return commandesActives_; }
    void FocusListe() override;
    void MajTitre();
    void LecteursClick(int index);
    void ArbreDblClick();
    void DossiersDblClick(const QString& nom);
    enum class Navigation { Debut, Precedent, Suivant, Selectionne, Fin };
    void Naviguer(Navigation sens);
    void ActuAffichClick();
    void ExploFicsClick();
    void VisuAutoClick();
    // Shows the focused entry of the list (TMainAffichage.cpp).
    void Fichiers1Click();
    void InfosImage() override;
    ImageAffichee& image() override { return image_; }
    void rafraichitVue() override;
    void avance(bool suivante) override;
    imaging::ProgressCallback progression() override { return progressionGauge2(); }
    TParamsI* palette() override;
    bool Modifiable() const { return image_.modifiable; }
    bool LectureSeule() const { return image_.lectureSeule; }
    const QString& CommandeEdition() const { return commandeEdition_; }
    const QString& cheminAffiche() const { return image_.chemin; }
    // History of the pictures shown during the run.
    void ajouteHistorique(const QString& chemin);
    void histClick(const QString& chemin);
    void AjusteVue() override;
    // The save-first check and the modified look, by the edit commands.
    bool ControleModif() override;
    void EtatModif() override;
    // The edit and save commands.
    CommandesEdition& commandesEdition() { return *edition_; }
    // The direct-access links.
    CommandesAcces& commandesAcces() { return *acces_; }
    // The destination chooser and the folder manager.
    CommandesDossiers& commandesDossiers() { return *choixDossiers_; }
    // Copy and move, and the replace question other commands borrow.
    CommandesCopie& commandesCopie() { return *copie_; }
    bool verrouille() const { return situation().verrou(); }
    // Which feature owns each control, and the controls wired to a command.
    const ProprietairesControles& proprietaires() const { return proprietaires_; }
    // What decides the enabled commands, as the window stands now.
    SituationCommandes situation() const override;
    // Enables every command control by the one rule of what may be used now.
    void appliqueEtatCommandes() override;

    // Options: the values the dialog edits, their preview and their application on OK.
    ValeursOptions valeursOptions() const override;
    void appliqueOptionsOK(const ValeursOptions& v) override;
    void appliquePoliceListes(const QString& famille, int taille) override;
    void appliqueCouleurImage(int couleur) override;
    void appliquePositionOnglets(int position) override;

    // Opens the help page of a topic in the help window.
    void AfficheAide(int sujet) override;

    // Handlers.
    void Options1Click();
    void QuitterClick();
    void Menu1Click();
    void Splitter1Moved();
    void Language1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Building the window (TMainConstruction.cpp, TMainMenus.cpp).
    void construitZones();
    QWidget* construitBarreAcces();
    QWidget* construitPaneGauche();
    QWidget* construitZoneImage();
    QWidget* construitBarreBas();
    QWidget* construitSpinButton1(QWidget* parent);
    void construitMenus();
    void construitMenusSurgissants();
    void construitCommandes();

    // Captions and hints (TMainLibelles.cpp, TMainBulles.cpp).
    void poseLibelles();
    void installeBulles();
    QString texteBulle(const QObject* controle) const;
    QString texteRepos() const;
    bool eventFilter(QObject* objet, QEvent* e) override;

    // Start and end (TMainDemarrage.cpp).
    void FormCreate();
    void FormShow();
    void appliqueParametres();
    void appliqueEtatFenetre();
    void entreDernierRep();
    void verifieDestination();
    void afficheAvisUnique();
    void selectionneFichierLigneCommande(const QString& chemin);
    bool FormClose(); // false when the window must stay open
    void releveParametresSortie();
    void appliqueDefautsDuChargement();

    // Folder and file list (TMainListe.cpp).
    void connecteListe();
    void reconstruitFiltres();
    // The folder list, file list and page list, from one read of the current folder.
    void relitDossier();
    void videZoneImage();
    QString lecteurDe(const QString& dossier) const;
    void selectionneLecteur(const QString& dossier);
    void ouvreDossierProgramme();
    bool filtreListe(QObject* objet, QEvent* e);
    bool FichiersKeyDown(int touche);
    void FichiersFrappe(const QString& texte);


    // Loads the shown file into the view, at the size the fitted view needs unless `complet`;
    // returns an empty text, or what failed.
    QString chargeImage(const QString& chemin, bool complet);
    // Loads the full picture when the zoom needs more pixels than the fitted load gave.
    void chargeDetail() override;
    void metEdition(const QString& chemin);
    // The list's focus back on the shown entry, without showing anything again.
    void revientALEntreeAffichee();
    // Makes the editor hold the shown file at full size; false when it cannot be loaded.
    bool assureImageComplete() override;
    // Progress of a load or a write on Gauge2, the busy indicator.
    imaging::ProgressCallback progressionGauge2();
    // After an edit: the view shows the edited picture and the edit is counted.
    void editionFaite() override;

    Environnement env_;
    TableLibelles libelles_;
    Messagerie messagerie_;
    Reglages reglages_;
    Parametres parametres_;
    Fenetres* fenetres_ = nullptr;
    QPointer<QWidget> splash_;

    QString titre_;
    QString fichierAide_;
    QString cheminLangue_;
    QString dossierInitial_;
    QString editeurCourant_;
    bool fermeture_ = false;
    bool demarre_ = false;
    int dernierIndex_ = -1;
    int filtreZoom_ = 0;
    QString commandeEdition_;   // command line of the Edit command for the shown file
    ImageAffichee image_;
    imaging::PictureEditor editeurImage_; // the shown picture at full size once it is edited
    std::unique_ptr<CommandesZoom> zoom_;
    std::unique_ptr<CommandesEdition> edition_;
    std::unique_ptr<CommandesAcces> acces_;
    std::unique_ptr<CommandesDossiers> choixDossiers_;
    std::unique_ptr<CommandesCopie> copie_;
    std::unique_ptr<CommandesNoms> noms_;
    std::unique_ptr<CommandesRenommer> renommer_;
    std::unique_ptr<CommandesConvertir> convertir_;
    std::unique_ptr<CommandesMiniatures> miniatures_;
    std::unique_ptr<CommandesPleinEcran> pleinEcran_;
    std::unique_ptr<CommandesEditeur> editeur_;
    QPointer<QWidget> aide_;
    QMap<QString, QString> repDisk_; // last folder of each mounted volume, by its root
    QString dossierCourant_;         // the folder list's folder, without a final "/"
    Frappe frappe_;
    ProprietairesControles proprietaires_; // which feature owns each control
    bool regardModifie_ = false; // the window shows the modified look
    bool relectureEnCours_ = false; // a click found its file missing and re-reads the list
    bool commandesActives_ = false;
    bool pressePapierImage_ = true; // the clipboard held a picture when the menu last opened

    // Controls that the window's own code uses; every control is also found by objectName.
    QSplitter* splitter1_ = nullptr;
    QSplitter* splitter2_ = nullptr;
    QWidget* paneGauche_ = nullptr;
    QWidget* panelFichiersSel_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QTabWidget* pageControl2_ = nullptr;
    QComboBox* lecteurs_ = nullptr;
    QListWidget* dossiers_ = nullptr;
    QTreeView* arbre_ = nullptr;
    QLineEdit* selfics_ = nullptr;
    QComboBox* filterComboBox1_ = nullptr;
    QListWidget* fichiers_ = nullptr;
    QTreeWidget* treeView1_ = nullptr;
    QListWidget* lhtml_ = nullptr;
    QWidget* panelImage_ = nullptr;
    PictureView* reducimage_ = nullptr;
    QListWidget* imageEnMView1_ = nullptr;
    QTextBrowser* htmlLite1_ = nullptr;
    QProgressBar* gauge2_ = nullptr;
    QLabel* nomImage_ = nullptr;
    QLabel* alerteModif_ = nullptr;
    QWidget* panel2_ = nullptr;
    QComboBox* incrmentZoom_ = nullptr;
    QCheckBox* turbo_ = nullptr;
    QToolButton* editeAvec_ = nullptr;
    QLabel* ms_ = nullptr;
    QMenu* menu1_ = nullptr;
    QMenu* fichier_ = nullptr;
    QAction* visuAuto_ = nullptr;
    QAction* secu_ = nullptr;
    QAction* rechercheVisuelle_ = nullptr;
};
