#pragma once

#include "core/recherche/RechercheImages.h"
#include "ui/services/Services.h"

#include <QDialog>

class ApercuEnFond;
class ApercuFichier;
class ApercuImage;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class RechercheEnFond;

// The picture search dialog: in identical mode the copies of the shown picture, in name mode
// the files of a typed name or mask, found in a folder and optionally its subfolders; a found
// file can be previewed, sent to the trash, or gone to in the main window.
class TIdents : public QDialog {
    Q_OBJECT
public:
    TIdents(Paroles& paroles, SelectionListe& selection, ChoixDestinations& destination,
            Suppression& suppression, ApercuFichier& apercu, QWidget* parent);

    // Shows the dialog modally in `mode`; `imageMontree` is the main window's shown file
    // (empty when none). Accepted when the user chose "Aller à l'image".
    int ouvre(DemandeRecherche::Mode mode, const QString& imageMontree);
    // The full path of the result chosen.
    QString resultatChoisi() const;
    // A result went to the trash during the last opening.
    bool fichierSupprime() const { return supprime_; }

    void done(int resultat) override;

private:
    void construit();
    void FormShow();
    void changeReference(int pas);
    void montreReference();
    void demandeApercu(ApercuEnFond& calcul, ApercuImage& vue, const QString& chemin);
    void Button2Click();
    void finRecherche(int nombre);
    void ListBox1DblClick();
    void SupprClick();
    QString dossierComplet() const;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    Paroles& paroles_;
    SelectionListe& selection_;
    ChoixDestinations& destination_;
    Suppression& suppression_;
    ApercuFichier& apercu_;
    RechercheEnFond* recherche_ = nullptr;
    ApercuEnFond* apercuReference_ = nullptr; // ImageEn2's picture
    ApercuEnFond* apercuResultat_ = nullptr;  // ImageEn1's picture
    DemandeRecherche::Mode mode_ = DemandeRecherche::Mode::Identiques;
    QString imageMontree_;
    QString cheminImageEn1_; // the file the result's preview shows
    // The folder the results are relative to: that of the search, whatever the folder field
    // says since.
    QString dossierResultats_;
    int position_ = -1;
    bool supprime_ = false;
    QLineEdit* nomimage_ = nullptr;
    QToolButton* prec_ = nullptr;
    QToolButton* suiv_ = nullptr;
    ApercuImage* imageEn2_ = nullptr;
    QLineEdit* repertoire_ = nullptr;
    QCheckBox* recursif_ = nullptr;
    QCheckBox* nomSeulement_ = nullptr;
    QPushButton* lancer_ = nullptr;
    QToolButton* stop_ = nullptr;
    QLabel* etat_ = nullptr;
    QListWidget* resultats_ = nullptr;
    ApercuImage* imageEn1_ = nullptr;
    QPushButton* suppr_ = nullptr;
    QPushButton* aller_ = nullptr;
};
