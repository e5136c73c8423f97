#pragma once

#include "CommandesFenetre.h"
#include "Environnement.h"
#include "OccupationFenetre.h"
#include "Relie.h"
#include "SessionFenetre.h"
#include "ZonesFenetre.h"
#include "core/shell/Messagerie.h"
#include "core/shell/ProprietairesControles.h"
#include "core/shell/Reglages.h"
#include "core/shell/TableLibelles.h"
#include "ui/services/OptionsFenetre.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"

#include <QMainWindow>
#include <QPointer>

struct Fenetres;

// The main window, a frame: it builds the folder pane on the left, the picture area on the
// right, the command bar and the message bar, creates the features and hands each the services
// it uses (TMainCommandes.cpp). It owns the state of the run (labels, settings, the busy
// indicator) and runs the start sequence when first shown and the settings write when closed.
class TMain : public QMainWindow, public Paroles, public RegleCommandes, public OptionsFenetre {
    Q_OBJECT
public:
    explicit TMain(Environnement env, QWidget* parent = nullptr);
    ~TMain() override;

    // The other windows, created after this one; their captions come from the label table.
    void setFenetres(Fenetres* fenetres) {
        fenetres_ = fenetres;
        session_.relie(fenetres);
    }
    // The splash, freed at the end of the start sequence.
    void setSplash(QWidget* splash) { splash_ = splash; }

    // Words (Paroles).
    bool ChargeLibelles();
    QString Libelle(int n) const override { return libelles_.Libelle(n); }
    int BoiteMessage(const QString& code, int n, int genre) override {
        return messagerie_.BoiteMessage(code, n, genre);
    }
    void MessageSimple(const QString& texte) override { messagerie_.MessageSimple(texte); }
    void AfficheAide(int sujet) override;
    Invite& invite() override { return messagerie_.invite(); }
    void ErreurFatale(const QString& texte) { messagerie_.ErreurFatale(texte); }
    bool finFatale() const { return messagerie_.finDemandee(); }
    const QString& cheminLangue() const { return cheminLangue_; }

    // The command rule (RegleCommandes).
    SituationCommandes situation() const override;
    void appliqueEtatCommandes() override;
    bool verrouille() const { return situation().verrou(); }

    // The options dialog's side (OptionsFenetre).
    ValeursOptions valeursOptions() const override;
    void appliqueOptionsOK(const ValeursOptions& v) override;
    void appliquePoliceListes(const QString& famille, int taille) override;
    void appliqueCouleurImage(int couleur) override;
    void appliquePositionOnglets(int position) override;
    Reglages& reglages() override { return reglages_; }
    const TableLibelles& libelles() const override { return libelles_; }
    QString dossierRessources() const override { return env_.ressources(); }
    QString dossierBureau() const override { return env_.dossierBureau; }

    // The features, for the windows built after this one and for tests.
    CommandesParcours& parcours() { return *c_.parcours; }
    CommandesZoom& commandesZoom() { return *c_.zoom; }
    CommandesEdition& commandesEdition() { return *c_.edition; }
    CommandesAcces& commandesAcces() { return *c_.acces; }
    CommandesDossiers& commandesDossiers() { return *c_.choixDossiers; }
    CommandesCopie& commandesCopie() { return *c_.copie; }
    // Which feature owns each control, and the controls wired to a command.
    const ProprietairesControles& proprietaires() const { return proprietaires_; }
    // The busy indicator, the title and the message bar.
    OccupationFenetre& indicateur() { return occupation_; }
    // The run's settings and folders.
    SessionFenetre& session() { return session_; }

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
    // Building the window (TMainConstruction.cpp, TMainMenus.cpp, TMainCommandes.cpp).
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
    bool FormClose(); // false when the window must stay open
    void releveParametresSortie();
    void appliqueDefautsDuChargement();

    Environnement env_;
    TableLibelles libelles_;
    Messagerie messagerie_;
    Reglages reglages_;
    SessionFenetre session_;
    OccupationFenetre occupation_;
    Fenetres* fenetres_ = nullptr;
    QPointer<QWidget> splash_;
    QPointer<QWidget> aide_;

    QString fichierAide_;
    QString cheminLangue_;
    QString dossierInitial_;
    bool demarre_ = false;
    bool pressePapierImage_ = true; // the clipboard held a picture when the menu last opened
    ProprietairesControles proprietaires_; // which feature owns each control
    IndexControles commandes_{*this};      // the controls the command rule enables

    CommandesFenetre c_; // the features
    ZonesFenetre z_;     // the controls built, for the frame's own code
};
