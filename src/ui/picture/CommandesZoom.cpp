#include "CommandesZoom.h"

#include "PictureView.h"
#include "core/shell/Parametres.h"
#include "imaging/PictureEditor.h"
#include "imaging/SizeRules.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

CommandesZoom::CommandesZoom(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget* fenetre = &contexte_.fenetre();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Held down, a zoom button repeats its step; a click makes one step.
    for (const auto& [nom, sens] : {std::pair{"ZoomIn", 1}, std::pair{"ZoomOut", -1}}) {
        auto* bouton = controleNomme<QToolButton>(&contexte_.fenetre(), nom);
        connect(bouton, &QToolButton::pressed, this, [this, n = QString::fromLatin1(nom)] {
            boutonZoom_ = n;
            timer1_->start();
        });
        connect(bouton, &QToolButton::released, timer1_, &QTimer::stop);
        connect(bouton, &QToolButton::clicked, this, [this, s = sens] { PasDeZoom(s); });
    }
    relie(fenetre, {"ZoomIn1"}, this, [this] { PasDeZoom(1); });
    relie(fenetre, {"ZoomOut1"}, this, [this] { PasDeZoom(-1); });
    incrmentZoom_ = controleNomme<QComboBox>(&contexte_.fenetre(), "IncrmentZoom");
    connect(incrmentZoom_, &QComboBox::currentIndexChanged, this, [this] {
        lisPasZoom();
        contexte_.FocusListe();
    });
    relie(fenetre, {"TailleOrigine", "TailleOrigine1"}, this, [this] { TailleOrigineClick(); });
    relie(fenetre, {"btCentre", "btCentre1", "PleinEcran1"}, this, [this] { btCentreClick(); });

    curZoom_ = controleNomme<QToolButton>(&contexte_.fenetre(), "CurZoom");
    curZoomD_ = controleNomme<QToolButton>(&contexte_.fenetre(), "CurZoom_d");
    auto* modes = new QButtonGroup(this); // exactly one of the two is down
    for (QToolButton* b : {curZoom_, curZoomD_}) {
        b->setCheckable(true);
        modes->addButton(b);
    }
    curZoom_->setChecked(true);
    relie(fenetre, {"CurZoom"}, this, [this] { CurZoomClick(); });
    relie(fenetre, {"CurZoom_d"}, this, [this] { CurZoom_dClick(); });

    crop_ = controleNomme<QToolButton>(&contexte_.fenetre(), "Crop");
    relie(fenetre, {"Crop"}, this, [this] { CropClick(false); });
    controleNomme<QAction>(&contexte_.fenetre(), "Crop1")->setCheckable(true);
    relie(fenetre, {"Crop1"}, this, [this] { CropClick(true); });
    relie(fenetre, {"redim169"}, this, [this] { redim169Click(true); });
    relie(fenetre, {"redim43"}, this, [this] { redim169Click(false); });
    connect(controleNomme<QMenu>(&contexte_.fenetre(), "PopupImage"), &QMenu::aboutToShow, this,
            [this] { PopupImagePopup(); });

    PictureView* vue = &contexte_.vue();
    connect(vue, &PictureView::pressed, this, &CommandesZoom::pressee);
    connect(vue, &PictureView::released, this, &CommandesZoom::relachee);
    connect(vue, &PictureView::hovered, this, &CommandesZoom::survolee);
    connect(vue, &PictureView::rectangleDrawn, this, &CommandesZoom::rectangleTrace);
}

bool CommandesZoom::rognage() const { return crop_->isChecked(); }

void CommandesZoom::lisPasZoom() { pasZoom_ = incrmentZoom_->currentText().toInt(); }

void CommandesZoom::FiltreZoom() {
    const int filtre = contexte_.filtreZoom();
    if (filtre >= 0 && filtre < imaging::kResampleFilterCount)
        contexte_.vue().setFilter(static_cast<imaging::ResampleFilter>(filtre));
    contexte_.appliqueEtatCommandes(); // moving the view needs a zoomed view
    if (contexte_.vue().needsDetail())
        contexte_.chargeDetail();
}

void CommandesZoom::vueRecadree() {
    vueZoomee_ = false;
    FiltreZoom();
}

void CommandesZoom::PasDeZoom(int sens) {
    if (contexte_.occupe())
        return;
    PictureView& vue = contexte_.vue();
    vue.setZoom(vue.zoom() + sens * pasZoom_); // 0 or less is ignored: the zoom stays
    if (vue.fit())
        vue.setZoom(vue.zoom()); // a refused step still leaves fit mode
    vueZoomee_ = true;
    FiltreZoom();
    contexte_.FocusListe();
}

void CommandesZoom::Timer1Timer() { PasDeZoom(boutonZoom_ == QLatin1String("ZoomOut") ? -1 : 1); }

void CommandesZoom::TailleOrigineClick() {
    if (contexte_.occupe())
        return;
    contexte_.vue().setZoom(100);
    vueZoomee_ = true;
    FiltreZoom();
    contexte_.FocusListe();
}

void CommandesZoom::AjusteVue() { retourAjuste(contexte_.parametres().adaptImg == 0); }

void CommandesZoom::retourAjuste(bool ajuste) {
    contexte_.vue().setFit(ajuste);
    if (!ajuste)
        contexte_.vue().setZoom(100);
    vueZoomee_ = false;
    FiltreZoom();
    if (!crop_->isChecked()) {
        curZoom_->setChecked(true);
        appliqueModeSouris();
    }
}

void CommandesZoom::btCentreClick() {
    if (contexte_.occupe())
        return;
    if (!vueZoomee_ && contexte_.vue().fit()) {
        contexte_.ouvrePleinEcran(); // already fitted: the second press goes full screen
        return;
    }
    retourAjuste(true); // fitted whatever the display-mode option
    contexte_.FocusListe();
}

void CommandesZoom::appliqueModeSouris() {
    if (crop_->isChecked())
        contexte_.vue().setMouseMode(PictureView::MouseMode::Select);
    else
        contexte_.vue().setMouseMode(curZoom_->isChecked() ? PictureView::MouseMode::ZoomRectangle
                                                           : PictureView::MouseMode::Move);
}

void CommandesZoom::CurZoomClick() {
    if (contexte_.occupe() || crop_->isChecked())
        return;
    appliqueModeSouris();
}

void CommandesZoom::CurZoom_dClick() {
    if (contexte_.occupe())
        return;
    if (crop_->isChecked()) {
        QApplication::beep();
        return;
    }
    CurZoomClick();
}

void CommandesZoom::CropClick(bool depuisMenu) {
    if (!crop_->isEnabled())
        return;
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
    controleNomme<QAction>(&contexte_.fenetre(), "Crop1")->setChecked(crop_->isChecked());
    crop_->setStyleSheet(crop_->isChecked() ? QStringLiteral("background: aqua; color: black;")
                                            : QString());
    if (contexte_.occupe())
        return;
    appliqueModeSouris();
    contexte_.appliqueEtatCommandes(); // no zoom mode while cropping
    contexte_.FocusListe();
}

void CommandesZoom::pressee(const QPoint& point, Qt::MouseButton bouton) {
    if (bouton == Qt::LeftButton && !crop_->isChecked())
        pointPresse_ = point;
}

void CommandesZoom::relachee(const QPoint& point, Qt::MouseButton bouton) {
    PictureView& vue = contexte_.vue();
    if (bouton != Qt::LeftButton || crop_->isChecked() || vue.isEmpty())
        return;
    // A click without a drag in zoom mode zooms in one step around the view's centre.
    if (curZoom_->isChecked() && point == pointPresse_)
        PasDeZoom(1);
    if (vue.fit())
        vue.setZoom(vue.zoom());
    vueZoomee_ = true;
    FiltreZoom();
    contexte_.FocusListe();
}

void CommandesZoom::rectangleTrace(const QRect& rectangle) {
    if (crop_->isChecked()) {
        // Every rectangle crops again while crop mode stays on.
        if (contexte_.occupe() || !contexte_.assureImageComplete() ||
            !contexte_.editeur().crop(rectangle))
            return;
        contexte_.editionFaite();
        contexte_.FocusListe();
        return;
    }
    if (!curZoom_->isChecked())
        return;
    contexte_.vue().zoomToRectangle(rectangle);
    vueZoomee_ = true;
    FiltreZoom();
    contexte_.FocusListe();
}

void CommandesZoom::redim169Click(bool seizeNeuviemes) {
    if (contexte_.occupe() || !contexte_.assureImageComplete())
        return;
    int& filtre = contexte_.parametres().filtreRedim;
    if (filtre < 0 || filtre >= imaging::kResampleFilterCount) { // no resize filter chosen
        filtre = 0;
        contexte_.BoiteMessage(QStringLiteral("M"), 441, 1);
    }
    imaging::PictureEditor& editeur = contexte_.editeur();
    const QSize taille = imaging::shapeSize(editeur.image().size(),
                                            seizeNeuviemes ? imaging::Shape::Wide16x9
                                                           : imaging::Shape::Classic4x3);
    bool fait = false;
    if (const GardeOccupation garde = contexte_.occupation())
        fait = editeur.resample(taille, static_cast<imaging::ResampleFilter>(filtre));
    if (fait)
        contexte_.editionFaite();
}

void CommandesZoom::survolee() {
    if (contexte_.vue().isEmpty()) {
        contexte_.afficheMessage(contexte_.Libelle(139));
        return;
    }
    controleNomme<QLabel>(&contexte_.fenetre(), "PosCur")->setText(QStringLiteral("---"));
    const SituationCommandes s = contexte_.situation();
    if (s.nbModifs > 0 && s.securite)
        contexte_.afficheMessage(contexte_.Libelle(434));
    else if (crop_->isChecked())
        contexte_.afficheMessage(QStringLiteral("sélectionnez la zone à rogner (crop)"));
    else if (curZoom_->isChecked())
        contexte_.afficheMessage(QStringLiteral("Sélectionnez une zone à zoomer"));
    else
        contexte_.afficheMessage(QStringLiteral("Déplacez la zone affichée..."));
}

void CommandesZoom::PopupImagePopup() { contexte_.appliqueEtatCommandes(); }
