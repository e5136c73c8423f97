#pragma once

#include "ui/services/CadrageVue.h"
#include "ui/services/Controles.h"
#include "ui/services/PasDuZoom.h"
#include "ui/services/Services.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QComboBox;
class QTimer;
class QToolButton;

// Zoom by steps, 1:1 and fit, the mouse modes of the picture view, and crop mode with the 16:9
// and 4:3 shapes: the commands that change how the shown picture is framed or cut.
class CommandesZoom : public QObject, public PasDuZoom, public CadrageVue {
    Q_OBJECT
public:
    // `pleinEcran` opens the full-screen viewer (a second press on "fit" when fitted already).
    CommandesZoom(Controles controles, Paroles& paroles, Occupation& occupation,
                  RegleCommandes& regle, ParcoursListe& parcours, ImageCourante& affichee,
                  Session& session, std::function<void()> pleinEcran, QObject* parent);

    // The step chosen in IncrmentZoom, by its index.
    int pas() const override;
    void posePas(int index) override;

    bool VueZoomee() const { return vueZoomee_; }
    int PasZoom() const { return pasZoom_; }
    bool rognage() const; // crop mode is on

    void PasDeZoom(int sens); // +1 zoom in, -1 zoom out, by the step of IncrmentZoom
    void Timer1Timer();
    void TailleOrigineClick();
    void btCentreClick();
    void CurZoomClick();
    void CurZoom_dClick();
    void CropClick(bool depuisMenu);
    // 16:9 or 4:3: the picture is stretched to that shape, its height kept.
    void redim169Click(bool seizeNeuviemes);
    void PopupImagePopup();

    // Back to the view the display-mode option asks for (fitted, or 100 %).
    void AjusteVue() override;
    // The view was framed anew (a new picture, an edit): it is no longer zoomed by the user.
    void vueRecadree() override;
    // The zoom filter of the options, and the detailed load when the zoom needs it.
    void FiltreZoom() override;
    // The step of the zoom buttons, as IncrmentZoom now shows it.
    void lisPasZoom();
    // Crop mode ends entirely: its look, the menu's check mark and the mouse's mode.
    void quitteRognage() override;

private:
    void pressee(const QPoint& point, Qt::MouseButton bouton);
    void relachee(const QPoint& point, Qt::MouseButton bouton);
    void survolee();
    void rectangleTrace(const QRect& rectangle);
    void appliqueModeSouris();
    void appliqueModeRognage();
    // Back to the fitted view (or 100 % when `ajuste` is false), zoom mode unless cropping.
    void retourAjuste(bool ajuste);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    std::function<void()> ouvrePleinEcran_;
    QTimer* timer1_ = nullptr;
    QToolButton* crop_ = nullptr;
    QToolButton* curZoom_ = nullptr;
    QToolButton* curZoomD_ = nullptr;
    QComboBox* incrmentZoom_ = nullptr;
    QString boutonZoom_; // the zoom button held down
    QPoint pointPresse_;
    int pasZoom_ = 10;
    bool vueZoomee_ = false;
};
