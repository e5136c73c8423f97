#pragma once

#include "core/shell/FormeOptions.h"

#include <QDialog>

#include <functional>

class QAbstractItemDelegate;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TableLibelles;
class OptionsFenetre;
class Occupation;
class Paroles;
class Session;

// The general options: list font and size, picture-area colour, zoom filter and display mode;
// copy folder and editor; copy control and resize filter; position of the sorted-view tabs.
// Font, size, colour and tab position are previewed on the main window while the dialog is
// open and put back on Cancel; the other values are kept only on OK.
class TOptions : public QDialog {
    Q_OBJECT
public:
    // `choixDossier` is the destination chooser opened on a folder: the folder chosen, or
    // empty when cancelled.
    TOptions(Paroles& paroles, Occupation& occupation, Session& session, OptionsFenetre& fenetre,
             std::function<QString(const QString&)> choixDossier, QWidget* parent);

    // Captions, the seven filter names and the load's defaults.
    void poseLibelles(const TableLibelles& libelles);
    // Fills the dialog from the main window's current values (before it is shown).
    void ouvre();
    // At start the dialog opens on its first tab; afterwards on the tab shown last.
    void montrePremierOnglet();
    const FormeOptions& forme() const { return forme_; }

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construit();
    QWidget* ongletFenetre();
    QWidget* ongletRepertoires();
    QWidget* ongletControles();
    QWidget* ongletTriFic();
    void remplitCouleurs();

    void montreValeurs();
    void litControles();
    int couleurChoisie() const;
    QString policeChoisie() const;
    void montreCouleur(int couleur);

    void PoliceClick();
    void CoulImgChange(int index);
    void ActivePolicesClick(bool coche);
    void TriFic_PosTabClick(int position);
    bool RepertoireExit();
    bool editeurExit();
    void ChercherClick();
    void CherEditClick();
    void CreRacClick();
    void BtTwainClick();

    Paroles& paroles_;
    Occupation& occupation_;
    Session& session_;
    OptionsFenetre& fenetre_;
    std::function<QString(const QString&)> choixDossier_;
    FormeOptions forme_;
    int indexCouleurPrecedent_ = 0;
    QString policeMontree_; // family the font list shows for the current font
    QAbstractItemDelegate* delegueSesPolices_ = nullptr;
    QAbstractItemDelegate* delegueSimple_ = nullptr;

    QTabWidget* onglets_ = nullptr;
    QCheckBox* activePolices_ = nullptr;
    QFontComboBox* police_ = nullptr;
    QSpinBox* taille_ = nullptr;
    QComboBox* coulImg_ = nullptr;
    QComboBox* filtres_ = nullptr;
    QButtonGroup* adaptimg_ = nullptr;
    QLineEdit* repertoire_ = nullptr;
    QLineEdit* editeur_ = nullptr;
    QCheckBox* forcEdit_ = nullptr;
    QCheckBox* desacTaille_ = nullptr;
    QComboBox* filtresRedim_ = nullptr;
    QCheckBox* turbo_ = nullptr;
    QPushButton* creRac_ = nullptr;
    QButtonGroup* triFicPosTab_ = nullptr;
    QCheckBox* triFicOuvert_ = nullptr;
};
