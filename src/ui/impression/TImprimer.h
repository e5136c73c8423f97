#pragma once

#include "core/picture/MiseEnPage.h"

#include <QDialog>
#include <QImage>

#include <memory>

class InviteImpression;
class Paroles;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPrinter;

// Printing the shown picture: the margins, the picture's place on the page and its size, in
// centimetres, with a preview. The margins and the place are kept from one printing to the
// next; the size starts as the picture fitted inside the margins.
class TImprimer : public QDialog {
    Q_OBJECT
public:
    TImprimer(Paroles& paroles, QWidget* parent);
    ~TImprimer() override;

    // The print questions go to `invite` (the system's dialogs, or a test's script).
    void poseInvite(InviteImpression& invite) { invite_ = &invite; }
    // Shows the dialog modally for `image`.
    int ouvre(const QImage& image);
    // What the controls ask for.
    MiseEnPage mise() const;

    // Handlers.
    void LargeurChange(double largeur);
    void HauteurChange(double hauteur);
    void AjusterClick();
    void ApercuClick();
    void ImprimerClick();

private:
    void construit();

    Paroles& paroles_;
    InviteImpression* invite_ = nullptr;
    std::unique_ptr<QPrinter> imprimante_;
    QImage image_;
    QDoubleSpinBox* marges_[4] = {};
    QComboBox* position_ = nullptr;
    QDoubleSpinBox* largeur_ = nullptr;
    QDoubleSpinBox* hauteur_ = nullptr;
    QCheckBox* ratio_ = nullptr;
};
