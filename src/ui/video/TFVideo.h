#pragma once

#include "core/presentation/NomCapture.h"

#include <QDialog>

#include <memory>

class ApercuImage;
class ChoixDestinations;
class Paroles;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Session;
class SourceVideo;
class TChoixVideo;
class TRemplace;

// The video capture dialog: the live video of a camera on the left, the captured picture on
// the right, and below them the device, the folder and the name of the next picture, which
// "Capturer!" writes with the palette's parameters before the counter goes on. Made once; its
// values stay from one opening to the next.
class TFVideo : public QDialog {
    Q_OBJECT
public:
    static constexpr int SujetAide = 40;

    TFVideo(Paroles& paroles, Session& session, ChoixDestinations& destination, TRemplace& remplace,
            std::unique_ptr<SourceVideo> source, QWidget* parent);
    ~TFVideo() override;

    // The cameras from now on (a test's own).
    void poseSource(std::unique_ptr<SourceVideo> source);
    // Shows the dialog modally on the capture folder `dossier`; the capture folder once it
    // closed.
    QString ouvre(const QString& dossier);

    // Handlers.
    void btCapturerClick();
    void BtDestinClick();
    void BtFormatClick();
    void BtSourceClick();
    void BtAffichClick();

    // Whatever closes the dialog stops the live video first.
    void done(int resultat) override;

private:
    void construit();
    QWidget* zoneVideo();
    QWidget* zoneNom();
    void poseLibelles();
    // What is done each time the dialog shows: the devices, the empty picture, the name.
    void prepare();
    void SourcesChange(int index);
    void voirvideoClick(bool active);
    void recoitImage(const QImage& image);
    void calculeNom();
    // Writes the captured picture under the next name, after the replace question when that
    // name is taken; false when nothing was written.
    bool ecritCapture();

    Paroles& paroles_;
    Session& session_;
    ChoixDestinations& destination_;
    TRemplace& remplace_;
    std::unique_ptr<SourceVideo> source_;
    NomCapture nom_;
    QString dossier_; // the capture folder, without a final "/" (but the root)

    ApercuImage* video_ = nullptr;
    ApercuImage* capturee_ = nullptr;
    QComboBox* sources_ = nullptr;
    QCheckBox* voirVideo_ = nullptr;
    QPushButton* format_ = nullptr;
    QPushButton* sourceDialogue_ = nullptr;
    QPushButton* affichage_ = nullptr;
    QGroupBox* mode_ = nullptr;
    QLineEdit* dossierChamp_ = nullptr;
    QLineEdit* racine_ = nullptr;
    QSpinBox* compteur_ = nullptr;
    QSpinBox* largeur_ = nullptr;
    QComboBox* extension_ = nullptr;
    QLineEdit* nomFichier_ = nullptr;
    QCheckBox* remplaceCase_ = nullptr;
    QPushButton* capturer_ = nullptr;
    QLabel* action_ = nullptr;
    TChoixVideo* choix_ = nullptr;
};
