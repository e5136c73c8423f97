#pragma once

#include "core/fichiers/FormeRenommer.h"
#include "core/shell/InviteFichiers.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/Services.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The rename dialog: a new name for one file ("Fichier seul"), or a root and a counter for a
// series of files ("Série"). Commands and other dialogs lend it; it keeps its texts from one
// use to the next. A command's question goes through `questions`, which shows this dialog
// (`repond`) or answers from a test's script.
class TFicheRenommer : public QDialog {
    Q_OBJECT
public:
    // Results, as the callers compare them.
    static constexpr int Ok = ReponseRenommage::Ok;
    static constexpr int Serie = ReponseRenommage::Serie;
    static constexpr int Annule = ReponseRenommage::Annule;

    TFicheRenommer(Paroles& paroles, SelectionListe& selection, InviteFichiers& questions,
                   QWidget* parent);

    // Single mode: the name field holds `nom`, the extension field `extension`; the series
    // controls are disabled. `dossier` (ending with "/") is the folder whose files it lists.
    void prepareSeul(const QString& titre, const QString& nom, const QString& extension,
                     const QString& dossier);
    // Series mode: the name field empty and disabled, the root and counter as last left.
    void prepareSerie(const QString& titre, const QString& dossier);
    // Asks the question as prepared; returns Ok, Serie or Annule, the answer's texts then
    // being those of nom(), racine() and compteur().
    int montre();
    // Shows the dialog modally on the request's texts and returns what it was closed with.
    ReponseRenommage repond(const DemandeRenommage& demande);

    QString nom() const;
    QString extension() const;
    QString racine() const;
    QString compteur() const;
    // What the counter proposes for the next series.
    void setCompteur(const QString& compteur);
    // The preview window a double click on a listed file opens.
    void poseApercu(ApercuFichier& apercu) { apercu_ = &apercu; }

    // Handlers.
    void EdNomFicChange();
    void RacineChange();
    void CompteurChange();
    void RacineDateClick();
    void CompteurAutoClick();
    void ficsDblClick();

private:
    void construit();
    void poseLibelles();
    void remplitFichiers();
    // The form read from the controls, and its enabled controls applied to them.
    FormeRenommer forme() const;
    void appliqueEtat();
    // Does what typing into `champ` (the control `saisi`) calls for, as the form decides.
    SuiteSaisie suitSaisie(ChampRenommer champ, QLineEdit* saisi);
    // The name field, or the root in a series.
    QLineEdit* champPrincipal() const;
    void choisitDefaut(QPushButton* bouton);
    void prepare(const QString& titre, const QString& dossier, bool serie);
    // Enter in a field closes the dialog with OK when no enabled default button takes it.
    void entree();
    int affiche();

    Paroles& paroles_;
    SelectionListe& selection_;
    InviteFichiers& questions_;
    QString dossier_;
    ApercuFichier* apercu_ = nullptr;
    bool serie_ = false;
    QLabel* lbFichierSeul_ = nullptr;
    QLineEdit* edNomFic_ = nullptr;
    QLineEdit* extension_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* lbSerie_ = nullptr;
    QLineEdit* racine_ = nullptr;
    QLineEdit* compteur_ = nullptr;
    QPushButton* racineDate_ = nullptr;
    QPushButton* compteurAuto_ = nullptr;
    QPushButton* serier_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QLabel* rep_ = nullptr;
    QComboBox* filtre_ = nullptr;
    QListWidget* fics_ = nullptr;
};
