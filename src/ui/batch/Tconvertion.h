#pragma once

#include "core/batch/FormeConvertisseur.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/Services.h"
#include <QDialog>
#include <QImage>

class ApercuImage;
class ChoixFormat;
class PanneauLot;
class QCheckBox;
class QLabel;
class QPushButton;
class TFicheRenommer;
class TRemplace;
struct NommageLot;

// The converter: the selected files of the main list written in one of six formats (batch),
// or one picture (the clipboard's, or the shown one with its edits) written under a typed
// name. The format's parameters come from the save-parameter palette.
class Tconvertion : public QDialog {
    Q_OBJECT
public:
    using Mode = FormeConvertisseur::Mode;

    Tconvertion(Paroles& paroles, Occupation& occupation, SelectionListe& selection,
                ParcoursListe& parcours, ImageCourante& affichee, Session& session,
                ChoixDestinations& destination, Suppression& suppression, TFicheRenommer& renommer,
                TRemplace& remplace, QWidget* parent);

    // Shows the dialog modally in `mode`; `image` is the picture of the single-picture modes.
    // Returns the dialog's result (Accepted when it closed with "Fermer" or after a write).
    int ouvre(Mode mode, const QImage& image = {});
    // The file being written, then the last one written.
    QString nomEcrit() const;
    // The preview window a double click on a listed file opens.
    void poseApercu(ApercuFichier& apercu) { apercu_ = &apercu; }

    // Handlers.
    void BtConvertirClick();
    void BtStopClick() { arret_ = true; }
    void FichiersCClick();
    void FichiersCDblClick();
    void BtDestinClick();
    void btCollerClick();

protected:
    // Escape or the window's close button during a run asks it to stop instead.
    void reject() override;

private:
    void construit();
    void FormShow();
    bool lot();
    bool imageSeule();
    // The naming of a batch, through the rename dialog when asked; false when abandoned.
    bool nommage(NommageLot& nommage, const QStringList& noms, const QString& format);
    // What the controls show, for the form's rules; then its answer applied to them.
    FormeConvertisseur forme() const;
    void appliqueEtat();
    void demarre(bool enCours);

    Paroles& paroles_;
    Occupation& occupation_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    ChoixDestinations& destination_;
    Suppression& suppression_;
    TFicheRenommer& renommer_;
    TRemplace& remplace_;
    Mode mode_ = Mode::Lot;
    bool enCours_ = false;
    ApercuFichier* apercu_ = nullptr;
    bool arret_ = false;
    qint64 compteur_ = 1; // the series counter, kept from one run to the next
    PanneauLot* panneau_ = nullptr;
    ApercuImage* imag_ = nullptr;
    ChoixFormat* format_ = nullptr;
    QCheckBox* visu_ = nullptr;
    QCheckBox* renomme_ = nullptr;
    QCheckBox* force_ = nullptr;
    QCheckBox* supFic_ = nullptr;
    QCheckBox* cbSerie_ = nullptr;
    QPushButton* coller_ = nullptr;
    QPushButton* convertir_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* nom_ = nullptr;
};
