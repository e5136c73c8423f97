// Zoom by steps, 1:1 and fit, the mouse modes of the picture view and crop mode.
#include "GardeOccupation.h"
#include "TMain.h"
#include "imaging/SizeRules.h"
#include "ui/picture/PictureView.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

// Wires the zoom buttons and items, the two mouse-mode buttons, crop, the two reshape buttons, the
// pop-up refresh and the view's mouse signals. Several lookups are dereferenced without a check
// ("ZoomIn1", "Crop1", "PopupImage"), so the menus must already exist when this runs.
void TMain::connecteZoom() {
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Holding a zoom button repeats a step every 100 ms.
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    for (const auto& [nom, sens] : {std::pair{"ZoomIn", 1}, std::pair{"ZoomOut", -1}}) {
        auto* bouton = findChild<QToolButton*>(QString::fromLatin1(nom));
        // Pressing records which button is held and starts the repeat timer. Releasing stops it,
        // and the click then adds one more step. Holding ZoomIn for 350 ms gives 3 timer steps
        // plus the click, so 4 steps in all.
        connect(bouton, &QToolButton::pressed, this, [this, n = QString::fromLatin1(nom)] {
            boutonZoom_ = n;
            timer1_->start();
        });
        connect(bouton, &QToolButton::released, timer1_, &QTimer::stop);
        connect(bouton, &QToolButton::clicked, this, [this, s = sens] { PasDeZoom(s); });
    }
    connect(findChild<QAction*>(QStringLiteral("ZoomIn1")), &QAction::triggered, this,
            [this] { PasDeZoom(1); });
    connect(findChild<QAction*>(QStringLiteral("ZoomOut1")), &QAction::triggered, this,
            [this] { PasDeZoom(-1); });
    connect(incrmentZoom_, &QComboBox::currentIndexChanged, this, [this] {
        // The step comes from the combo's text. Text that is not a number gives 0, and steps then
        // leave the zoom unchanged.
        pasZoom_ = incrmentZoom_->currentText().toInt();
        FocusListe();
    });
    for (const char* nom : {"TailleOrigine", "TailleOrigine1"})
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(nom)))
            connect(b, &QToolButton::clicked, this, [this] { TailleOrigineClick(); });
    connect(findChild<QAction*>(QStringLiteral("TailleOrigine1")), &QAction::triggered, this,
            [this] { TailleOrigineClick(); });
    connect(findChild<QToolButton*>(QStringLiteral("btCentre")), &QToolButton::clicked, this,
            [this] { btCentreClick(); });
    connect(findChild<QAction*>(QStringLiteral("btCentre1")), &QAction::triggered, this,
            [this] { btCentreClick(); });

    curZoom_ = findChild<QToolButton*>(QStringLiteral("CurZoom"));
    curZoomD_ = findChild<QToolButton*>(QStringLiteral("CurZoom_d"));
    // The button group is exclusive, so checking one mode button unchecks the other.
    auto* modes = new QButtonGroup(this); // exactly one of the two is down
    for (QToolButton* b : {curZoom_, curZoomD_}) {
        b->setCheckable(true);
        modes->addButton(b);
    }
    curZoom_->setChecked(true);
    // The move-mode button stays disabled until the view is zoomed. FiltreZoom enables it from
    // then on.
    curZoomD_->setEnabled(false);
    connect(curZoom_, &QToolButton::clicked, this, [this] { CurZoomClick(); });
    connect(curZoomD_, &QToolButton::clicked, this, [this] { CurZoom_dClick(); });

    connect(crop_, &QToolButton::clicked, this, [this] { CropClick(false); });
    auto* crop1 = findChild<QAction*>(QStringLiteral("Crop1"));
    crop1->setCheckable(true);
    // The menu item toggles the crop button itself. The button, when clicked, has already toggled.
    connect(crop1, &QAction::triggered, this, [this] { CropClick(true); });
    connect(findChild<QToolButton*>(QStringLiteral("redim169")), &QToolButton::clicked, this,
            [this] { redim169Click(true); });
    connect(findChild<QToolButton*>(QStringLiteral("redim43")), &QToolButton::clicked, this,
            [this] { redim169Click(false); });
    connect(findChild<QMenu*>(QStringLiteral("PopupImage")), &QMenu::aboutToShow, this,
            [this] { PopupImagePopup(); });

    connect(reducimage_, &PictureView::pressed, this,
            [this](const QPoint& p, Qt::MouseButton b) { reducimageMouseDown(p, b); });
    connect(reducimage_, &PictureView::released, this,
            [this](const QPoint& p, Qt::MouseButton b) { ReducImage_MouseUp(p, b); });
    connect(reducimage_, &PictureView::hovered, this, [this] { ReducImage_MouseMove(); });
    connect(reducimage_, &PictureView::rectangleDrawn, this,
            [this](const QRect& r) { reducimageSelectionChange(r); });
}

// Applies the zoom filter only for an index inside the filter range, otherwise the view keeps its
// filter. Move mode is enabled only once zoomed, and only outside crop mode. Extra detail is
// loaded when the view asks for it.
void TMain::FiltreZoom() {
    if (filtreZoom_ >= 0 && filtreZoom_ < imaging::kResampleFilterCount)
        reducimage_->setFilter(static_cast<imaging::ResampleFilter>(filtreZoom_));
    if (!crop_->isChecked())
        curZoomD_->setEnabled(vueZoomee_);
    if (reducimage_->needsDetail())
        chargeDetail();
}

void TMain::PasDeZoom(int sens) {
    if (occupe())
        return;
    // The step is added to the current zoom. For example, 100 with a step of 25 and direction -1
    // gives 75.
    const double zoom = reducimage_->zoom() + sens * pasZoom_;
    reducimage_->setZoom(zoom); // 0 or less is ignored: the zoom stays
    if (reducimage_->fit())
        reducimage_->setZoom(reducimage_->zoom()); // a refused step still leaves fit mode
    vueZoomee_ = true;
    FiltreZoom();
    FocusListe();
}

// Any held button other than "ZoomOut" steps in.
void TMain::Timer1Timer() { PasDeZoom(boutonZoom_ == QLatin1String("ZoomOut") ? -1 : 1); }

void TMain::TailleOrigineClick() {
    if (occupe())
        return;
    reducimage_->setZoom(100);
    vueZoomee_ = true;
    FiltreZoom();
    FocusListe();
}

// A display-mode option of 0 means fitted. Any other value means 1:1, shown at 100.
void TMain::AjusteVue() { retourAjuste(parametres_.adaptImg == 0); }

// Clears the zoomed state, which disables move mode through FiltreZoom. Outside crop mode it also
// brings back zoom-rectangle mode.
void TMain::retourAjuste(bool ajuste) {
    reducimage_->setFit(ajuste);
    if (!ajuste)
        reducimage_->setZoom(100);
    vueZoomee_ = false;
    FiltreZoom();
    if (!crop_->isChecked()) {
        curZoom_->setChecked(true);
        appliqueModeSouris();
    }
}

// This is the fit button. It refits a zoomed or unfitted view and does nothing on a view that is
// already fitted.
void TMain::btCentreClick() {
    if (occupe())
        return;
    if (!vueZoomee_ && reducimage_->fit())
        return; // already fitted: the full-screen viewer's place
    retourAjuste(true); // fitted whatever the display-mode option
    FocusListe();
}

// Crop mode takes over the mouse whatever mode button is down.
void TMain::appliqueModeSouris() {
    if (crop_->isChecked())
        reducimage_->setMouseMode(PictureView::MouseMode::Select);
    else
        reducimage_->setMouseMode(curZoom_->isChecked() ? PictureView::MouseMode::ZoomRectangle
                                                        : PictureView::MouseMode::Move);
}

void TMain::CurZoomClick() {
    if (occupe() || crop_->isChecked())
        return;
    appliqueModeSouris();
}

// In crop mode the move button only beeps. Otherwise the group has already switched the check, and
// the mode is applied from it.
void TMain::CurZoom_dClick() {
    if (occupe())
        return;
    if (crop_->isChecked()) {
        QApplication::beep();
        return;
    }
    CurZoomClick();
}

// A disabled crop button ignores both the click and the menu. From the menu the check is flipped
// here, while a button click has flipped it already.
void TMain::CropClick(bool depuisMenu) {
    if (!crop_->isEnabled())
        return;
    if (depuisMenu)
        crop_->setChecked(!crop_->isChecked());
    appliqueModeRognage();
}

// The menu check mark and the aqua look follow the button even while busy. Only the mouse mode and
// the mode buttons wait until the window is free.
void TMain::appliqueModeRognage() {
    findChild<QAction*>(QStringLiteral("Crop1"))->setChecked(crop_->isChecked());
    crop_->setStyleSheet(crop_->isChecked() ? QStringLiteral("background: aqua; color: black;")
                                            : QString());
    if (occupe())
        return;
    appliqueModeSouris();
    curZoom_->setEnabled(!crop_->isChecked());
    curZoomD_->setEnabled(!crop_->isChecked() && vueZoomee_);
    FocusListe();
}

void TMain::reducimageMouseDown(const QPoint& point, Qt::MouseButton bouton) {
    // The press point is kept only for a left press outside crop mode. The release compares
    // against it to tell a click from a drag.
    if (bouton == Qt::LeftButton && !crop_->isChecked())
        pointPresse_ = point;
}

void TMain::ReducImage_MouseUp(const QPoint& point, Qt::MouseButton bouton) {
    // Right clicks, crop mode and an empty view leave the zoom alone.
    if (bouton != Qt::LeftButton || crop_->isChecked() || reducimage_->isEmpty())
        return;
    // A click without a drag in zoom mode zooms in one step around the view's centre.
    if (curZoom_->isChecked() && point == pointPresse_)
        PasDeZoom(1);
    // Leaving fit mode at the current zoom keeps the picture as shown while making it pannable.
    if (reducimage_->fit())
        reducimage_->setZoom(reducimage_->zoom());
    vueZoomee_ = true;
    FiltreZoom();
    FocusListe();
}

void TMain::reducimageSelectionChange(const QRect& rectangle) {
    if (crop_->isChecked()) {
        // Every rectangle crops again while crop mode stays on.
        if (occupe() || !assureImageComplete() || !editeurImage_.crop(rectangle))
            return;
        apresEdition();
        FocusListe();
        return;
    }
    // In move mode a drawn rectangle is ignored. In zoom mode the view zooms to it.
    if (!curZoom_->isChecked())
        return;
    reducimage_->zoomToRectangle(rectangle);
    vueZoomee_ = true;
    FiltreZoom();
    FocusListe();
}

void TMain::redim169Click(bool seizeNeuviemes) {
    if (occupe() || !assureImageComplete())
        return;
    int filtre = parametres_.filtreRedim;
    // An out-of-range filter, such as -1, is reset to 0 and stored, and message 441 tells the user
    // before resizing goes on.
    if (filtre < 0 || filtre >= imaging::kResampleFilterCount) { // no resize filter chosen
        filtre = parametres_.filtreRedim = 0;
        BoiteMessage(QStringLiteral("M"), 441, 1);
    }
    // The target size is derived from the current picture size and the chosen 16:9 or 4:3 shape.
    const QSize taille = imaging::shapeSize(editeurImage_.image().size(),
                                            seizeNeuviemes ? imaging::Shape::Wide16x9
                                                           : imaging::Shape::Classic4x3);
    bool fait = false;
    // The resize runs only while the busy guard holds. If the guard cannot be taken, nothing
    // changes.
    if (const GardeOccupation garde = occupation())
        fait = editeurImage_.resample(taille, static_cast<imaging::ResampleFilter>(filtre));
    if (fait)
        apresEdition();
}

// Sets the status text by priority. An empty view comes first, then modified with security on,
// then crop, zoom and move.
void TMain::ReducImage_MouseMove() {
    if (reducimage_->isEmpty()) {
        ms_->setText(Libelle(139));
        return;
    }
    findChild<QLabel*>(QStringLiteral("PosCur"))->setText(QStringLiteral("---"));
    if (nbModifs_ > 0 && secu_->isChecked())
        ms_->setText(Libelle(434));
    else if (crop_->isChecked())
        ms_->setText(QStringLiteral("sélectionnez la zone à rogner (crop)"));
    else if (curZoom_->isChecked())
        ms_->setText(QStringLiteral("Sélectionnez une zone à zoomer"));
    else
        ms_->setText(QStringLiteral("Déplacez la zone affichée..."));
}

// Runs as the picture pop-up opens. The editing and saving items are enabled only for a modifiable
// picture.
void TMain::PopupImagePopup() {
    for (const char* nom : {"Crop1", "Ajustements1", "Effets1", "redim1", "SauverImage1"})
        findChild<QAction*>(QString::fromLatin1(nom))->setEnabled(modifiable_);
}
