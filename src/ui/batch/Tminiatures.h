#pragma once

#include "core/batch/FormeMiniatures.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/Services.h"
#include <QDialog>

class ApercuImage;
class ChoixFormat;
class PanneauLot;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TRemplace;
namespace imaging {
struct MiniatureSize;
}

// The miniature generator: for each listed picture of the current folder, a resampled copy
// in a destination folder, free-sized or in one of two shapes, with a text added to its name,
// in one of the six formats with the palette's parameters.
class Tminiatures : public QDialog {
    Q_OBJECT
public:
    Tminiatures(Paroles& paroles, Occupation& occupation, SelectionListe& selection,
                Session& session, ChoixDestinations& destination, TRemplace& remplace,
                QWidget* parent);

    int ouvre();
    // The preview window a double click on a listed file opens.
    void poseApercu(ApercuFichier& apercu) { apercu_ = &apercu; }

    // Handlers.
    void BtGenererClick();
    void FichiersCClick();
    void FichiersCDblClick();
    void MinimageClick();
    void TexteChange();
    void modeTaille();

private:
    void construit();
    void FormShow();
    void CalculeMiniature();
    // What the controls show, for the form's rules; then its answer applied to them.
    FormeMiniatures forme() const;
    void appliqueEtat();
    // The size the controls ask for; nothing in free mode without a side.
    std::optional<imaging::MiniatureSize> taille() const;
    void occupe(bool oui);

    Paroles& paroles_;
    Occupation& occupation_;
    SelectionListe& selection_;
    Session& session_;
    ChoixDestinations& destination_;
    TRemplace& remplace_;
    bool premiereFois_ = true;
    bool enCours_ = false;
    ApercuFichier* apercu_ = nullptr;
    PanneauLot* panneau_ = nullptr;
    QRadioButton* libre_ = nullptr;
    QRadioButton* r169_ = nullptr;
    QRadioButton* r43_ = nullptr;
    QSpinBox* largeur_ = nullptr;
    QSpinBox* hauteur_ = nullptr;
    QComboBox* filtres_ = nullptr;
    QLineEdit* texte_ = nullptr;
    QCheckBox* auDebut_ = nullptr;
    QCheckBox* enFin_ = nullptr;
    ChoixFormat* format_ = nullptr;
    QCheckBox* force_ = nullptr;
    ApercuImage* imag_ = nullptr;
    ApercuImage* minimage_ = nullptr;
    QPushButton* generer_ = nullptr;
    QLabel* nom_ = nullptr;
};
