/*
 * Drives the zoom, fit, crop and mouse-mode commands of the picture view. Zoom steps come from the
 * zoom buttons, once per click and every 100 ms while held, through Timer1. They also come from a
 * click or a rectangle in zoom mode, or from the 1:1 and fit commands. Zoom changes end in
 * FiltreZoom, which sets the view's resample filter, refreshes the enabled commands and loads
 * detail when the view asks for it. vueZoomee_ records whether anything zoomed since the last fit,
 * and btCentreClick uses it to tell a press that fits from one that goes full screen. The Crop
 * button's checked state is the crop mode: appliqueModeRognage mirrors it on the menu action and
 * the button style, and appliqueModeSouris picks the view's mouse mode from it and from the two
 * exclusive zoom/move buttons.
 */
#include "CommandesZoom.h"

#include "PictureView.h"
#include "core/shell/Parametres.h"
#include "imaging/PictureEditor.h"
#include "imaging/SizeRules.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

CommandesZoom::CommandesZoom(Controles controles, Paroles& paroles, Occupation& occupation,
                             RegleCommandes& regle, ParcoursListe& parcours,
                             ImageCourante& affichee, Session& session,
                             std::function<void()> pleinEcran, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), parcours_(parcours), affichee_(affichee), session_(session),
      ouvrePleinEcran_(std::move(pleinEcran)) {
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Held down, a zoom button repeats its step; a click makes one step.
    for (const auto& [nom, sens] : {std::pair{"ZoomIn", 1}, std::pair{"ZoomOut", -1}}) {
        auto* bouton = controles_.controle<QToolButton>(nom);
        // pressed remembers the button for Timer1Timer and starts the repeat. clicked fires on
        // release, after released has stopped the timer, so a button held for 350 ms makes three
        // timed steps and one more from the click.
        connect(bouton, &QToolButton::pressed, this, [this, n = QString::fromLatin1(nom)] {
            boutonZoom_ = n;
            timer1_->start();
        });
        connect(bouton, &QToolButton::released, timer1_, &QTimer::stop);
        connect(bouton, &QToolButton::clicked, this, [this, s = sens] { PasDeZoom(s); });
    }
    controles_.relie({"ZoomIn1"}, this, [this] { PasDeZoom(1); });
    controles_.relie({"ZoomOut1"}, this, [this] { PasDeZoom(-1); });
    incrmentZoom_ = controles_.controle<QComboBox>("IncrmentZoom");
    // The step is the text of the chosen entry; toInt gives 0 for text that is not a number, and a
    // step of 0 leaves the zoom value as it is.
    connect(incrmentZoom_, &QComboBox::currentIndexChanged, this, [this] {
        lisPasZoom();
        parcours_.FocusListe();
    });
    controles_.relie({"TailleOrigine", "TailleOrigine1"}, this, [this] { TailleOrigineClick(); });
    controles_.relie({"btCentre", "btCentre1", "PleinEcran1"}, this, [this] { btCentreClick(); });

    curZoom_ = controles_.controle<QToolButton>("CurZoom");
    curZoomD_ = controles_.controle<QToolButton>("CurZoom_d");
    auto* modes = new QButtonGroup(this); // exactly one of the two is down
    for (QToolButton* b : {curZoom_, curZoomD_}) {
        b->setCheckable(true);
        modes->addButton(b);
    }
    // Zoom-rectangle mode is the starting mouse mode.
    curZoom_->setChecked(true);
    controles_.relie({"CurZoom"}, this, [this] { CurZoomClick(); });
    controles_.relie({"CurZoom_d"}, this, [this] { CurZoom_dClick(); });

    crop_ = controles_.controle<QToolButton>("Crop");
    controles_.relie({"Crop"}, this, [this] { CropClick(false); });
    // The menu action is only a mirror: CropClick(true) flips the toolbar button, whose state is
    // the crop mode, and appliqueModeRognage copies that state back to the action.
    controles_.controle<QAction>("Crop1")->setCheckable(true);
    controles_.relie({"Crop1"}, this, [this] { CropClick(true); });
    controles_.relie({"redim169"}, this, [this] { redim169Click(true); });
    controles_.relie({"redim43"}, this, [this] { redim169Click(false); });
    connect(controles_.controle<QMenu>("PopupImage"), &QMenu::aboutToShow, this,
            [this] { PopupImagePopup(); });

    PictureView* vue = &affichee_.vue();
    connect(vue, &PictureView::pressed, this, &CommandesZoom::pressee);
    connect(vue, &PictureView::released, this, &CommandesZoom::relachee);
    connect(vue, &PictureView::hovered, this, &CommandesZoom::survolee);
    connect(vue, &PictureView::rectangleDrawn, this, &CommandesZoom::rectangleTrace);
}

bool CommandesZoom::rognage() const { return crop_->isChecked(); }

void CommandesZoom::lisPasZoom() { pasZoom_ = incrmentZoom_->currentText().toInt(); }

void CommandesZoom::FiltreZoom() {
    const int filtre = session_.filtreZoom();
    // A filter outside the known range leaves the view's filter as it was.
    if (filtre >= 0 && filtre < imaging::kResampleFilterCount)
        affichee_.vue().setFilter(static_cast<imaging::ResampleFilter>(filtre));
    regle_.appliqueEtatCommandes(); // moving the view needs a zoomed view
    if (affichee_.vue().needsDetail())
        affichee_.chargeDetail();
}

void CommandesZoom::vueRecadree() {
    vueZoomee_ = false;
    FiltreZoom();
}

void CommandesZoom::PasDeZoom(int sens) {
    if (occupation_.occupe())
        return;
    PictureView& vue = affichee_.vue();
    vue.setZoom(vue.zoom() + sens * pasZoom_); // 0 or less is ignored: the zoom stays
    if (vue.fit())
        vue.setZoom(vue.zoom()); // a refused step still leaves fit mode
    // Counted as zoomed, so the next press of btCentre fits the view again instead of going full
    // screen.
    vueZoomee_ = true;
    FiltreZoom();
    parcours_.FocusListe();
}

void CommandesZoom::Timer1Timer() { PasDeZoom(boutonZoom_ == QLatin1String("ZoomOut") ? -1 : 1); }

void CommandesZoom::TailleOrigineClick() {
    if (occupation_.occupe())
        return;
    affichee_.vue().setZoom(100);
    vueZoomee_ = true;
    FiltreZoom();
    parcours_.FocusListe();
}

void CommandesZoom::AjusteVue() {
    // An adaptImg of 0 fits the view; any other value shows the picture at 100%.
    retourAjuste(session_.parametres().adaptImg == 0);
}

void CommandesZoom::retourAjuste(bool ajuste) {
    affichee_.vue().setFit(ajuste);
    if (!ajuste)
        affichee_.vue().setZoom(100);
    vueZoomee_ = false;
    FiltreZoom();
    // In crop mode the mouse stays in select mode, and the zoom buttons are left as they are.
    if (!crop_->isChecked()) {
        curZoom_->setChecked(true);
        appliqueModeSouris();
    }
}

void CommandesZoom::btCentreClick() {
    if (!regle_.permet("btCentre"))
        return;
    // vueZoomee_ is cleared by retourAjuste and vueRecadree and set by each zoom command, so this
    // holds when the view fits and no zoom came since.
    if (!vueZoomee_ && affichee_.vue().fit()) {
        ouvrePleinEcran_(); // already fitted: the second press goes full screen
        return;
    }
    retourAjuste(true); // fitted whatever the display-mode option
    parcours_.FocusListe();
}

void CommandesZoom::appliqueModeSouris() {
    if (crop_->isChecked())
        affichee_.vue().setMouseMode(PictureView::MouseMode::Select);
    else
        affichee_.vue().setMouseMode(curZoom_->isChecked() ? PictureView::MouseMode::ZoomRectangle
                                                           : PictureView::MouseMode::Move);
}

void CommandesZoom::CurZoomClick() {
    // In crop mode the buttons may still change their checked state, but the mouse mode stays
    // select until crop mode ends and appliqueModeSouris reads them.
    if (occupation_.occupe() || crop_->isChecked())
        return;
    appliqueModeSouris();
}

void CommandesZoom::CurZoom_dClick() {
    if (occupation_.occupe())
        return;
    // In crop mode the move button beeps, where CurZoomClick would do nothing.
    if (crop_->isChecked()) {
        QApplication::beep();
        return;
    }
    CurZoomClick();
}

void CommandesZoom::CropClick(bool depuisMenu) {
    if (!crop_->isEnabled())
        return;
    // From the toolbar the checkable button has already toggled itself; from the menu it is
    // flipped here.
    if (depuisMenu)
        crop_->setChecked(!crop_->isChecked());
    appliqueModeRognage();
}

void CommandesZoom::quitteRognage() {
    if (!crop_->isChecked())
        return;
    crop_->setChecked(false);
    appliqueModeRognage();
}

void CommandesZoom::appliqueModeRognage() {
    controles_.controle<QAction>("Crop1")->setChecked(crop_->isChecked());
    crop_->setStyleSheet(crop_->isChecked() ? QStringLiteral("background: aqua; color: black;")
                                            : QString());
    // While busy, only the look follows: the view's mouse mode and the enabled commands stay as
    // they were.
    if (occupation_.occupe())
        return;
    appliqueModeSouris();
    regle_.appliqueEtatCommandes(); // no zoom mode while cropping
    parcours_.FocusListe();
}

void CommandesZoom::pressee(const QPoint& point, Qt::MouseButton bouton) {
    // Kept for relachee, which tells a click from a drag by comparing the two points.
    if (bouton == Qt::LeftButton && !crop_->isChecked())
        pointPresse_ = point;
}

void CommandesZoom::relachee(const QPoint& point, Qt::MouseButton bouton) {
    PictureView& vue = affichee_.vue();
    if (bouton != Qt::LeftButton || crop_->isChecked() || vue.isEmpty())
        return;
    // A click without a drag in zoom mode zooms in one step around the view's centre.
    if (curZoom_->isChecked() && point == pointPresse_)
        PasDeZoom(1);
    // Any left release in zoom or move mode, whether after a click, a drag or a move of the view,
    // leaves fit mode at the current zoom and counts as zoomed.
    if (vue.fit())
        vue.setZoom(vue.zoom());
    vueZoomee_ = true;
    FiltreZoom();
    parcours_.FocusListe();
}

void CommandesZoom::rectangleTrace(const QRect& rectangle) {
    if (crop_->isChecked()) {
        // Every rectangle crops again while crop mode stays on.
        if (occupation_.occupe() || !affichee_.assureImageComplete() ||
            !affichee_.editeur().crop(rectangle))
            return;
        affichee_.editionFaite();
        parcours_.FocusListe();
        return;
    }
    // In move mode a rectangle does nothing.
    if (!curZoom_->isChecked())
        return;
    affichee_.vue().zoomToRectangle(rectangle);
    vueZoomee_ = true;
    FiltreZoom();
    parcours_.FocusListe();
}

void CommandesZoom::redim169Click(bool seizeNeuviemes) {
    if (!regle_.permet(seizeNeuviemes ? "redim169" : "redim43") || !affichee_.assureImageComplete())
        return;
    int& filtre = session_.parametres().filtreRedim;
    // The reference writes 0 back into the session's settings, so later calls find a valid filter
    // and the message is shown only once.
    if (filtre < 0 || filtre >= imaging::kResampleFilterCount) { // no resize filter chosen
        filtre = 0;
        paroles_.BoiteMessage(QStringLiteral("M"), 441, 1);
    }
    imaging::PictureEditor& editeur = affichee_.editeur();
    const QSize taille = imaging::shapeSize(editeur.image().size(),
                                            seizeNeuviemes ? imaging::Shape::Wide16x9
                                                           : imaging::Shape::Classic4x3);
    bool fait = false;
    // Only a resample that happened counts as an edit; when the indicator is held elsewhere,
    // nothing is done.
    if (const GardeOccupation garde = occupation_.occupation())
        fait = editeur.resample(taille, static_cast<imaging::ResampleFilter>(filtre));
    if (fait)
        affichee_.editionFaite();
}

void CommandesZoom::survolee() {
    if (affichee_.vue().isEmpty()) {
        occupation_.afficheMessage(paroles_.Libelle(139));
        return;
    }
    controles_.controle<QLabel>("PosCur")->setText(QStringLiteral("---"));
    const SituationCommandes s = regle_.situation();
    // Unsaved edits with s.securite set take the status line before any mode hint.
    if (s.nbModifs > 0 && s.securite)
        occupation_.afficheMessage(paroles_.Libelle(434));
    else if (crop_->isChecked())
        occupation_.afficheMessage(QStringLiteral("sélectionnez la zone à rogner (crop)"));
    else if (curZoom_->isChecked())
        occupation_.afficheMessage(QStringLiteral("Sélectionnez une zone à zoomer"));
    else
        occupation_.afficheMessage(QStringLiteral("Déplacez la zone affichée..."));
}

// Returns the index of the step entry, not the step itself. posePas sets that index back, and a
// changed index reads the step again and gives focus to the list.
int CommandesZoom::pas() const {
    return incrmentZoom_->currentIndex();
}

void CommandesZoom::posePas(int index) {
    incrmentZoom_->setCurrentIndex(index);
}

void CommandesZoom::PopupImagePopup() {
    // Refreshes which items are enabled just before the picture's menu opens.
    regle_.appliqueEtatCommandes();
}
