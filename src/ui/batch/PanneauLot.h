#pragma once

#include "ui/services/Services.h"
#include <QWidget>

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The part the converter and the miniature generator share: the source folder, the
// destination with "..." and "=", the list of files to process and its three commands
// (remove the selected entries, take every entry of the main list, take its selection again).
class PanneauLot : public QWidget {
    Q_OBJECT
public:
    PanneauLot(Paroles& paroles, SelectionListe& selection, QWidget* parent);

    void poseLibelles();
    // The list and the folders as a show starts them.
    void remplit(const QStringList& noms);
    QStringList noms() const;
    // `dossier` ending with "/" (added when missing).
    QString dossierSource() const;
    QString destination() const;

    QLabel* nomRepCourant() const { return nomRepCourant_; }
    QLabel* legendeDestination() const { return legende_; }
    QLineEdit* destin() const { return destin_; }
    QListWidget* fichiers() const { return fichiers_; }

    // Handlers.
    void RetirerClick();
    void RecupererClick();
    void TousFichiersClick();
    void Button1Click();

signals:
    // The list changed under the preview, which clears.
    void listeChangee();
    // "..." was pressed (what it does depends on the dialog's mode).
    void destinationDemandee();

private:
    Paroles& paroles_;
    SelectionListe& selection_;
    QLabel* nomRepCourant_ = nullptr;
    QLabel* legende_ = nullptr;
    QLineEdit* destin_ = nullptr;
    QPushButton* btDestin_ = nullptr;
    QPushButton* egal_ = nullptr;
    QListWidget* fichiers_ = nullptr;
    QPushButton* retirer_ = nullptr;
    QPushButton* tous_ = nullptr;
    QPushButton* recuperer_ = nullptr;
};

// The bottom row of both dialogs: `devant` (the start button...), then "Fermer" (OK),
// "Annuler" and "Aide" on help topic `sujetAide`.
QHBoxLayout* rangeeDeFermeture(QDialog& dialogue, Paroles& paroles, int sujetAide,
                               std::initializer_list<QWidget*> devant);
