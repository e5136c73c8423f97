// Edits of the shown picture: their count and its look, the lock of file commands while a
// modified picture is shown, the save-first question, saving in place or with a step to the
// next entry, undo from the strip, and the save-parameter palette.
#include "Fenetres.h"
#include "GardeOccupation.h"
#include "Relie.h"
#include "TMain.h"
#include "imaging/ImageWriter.h"
#include "imaging/TiffPages.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/ParametresEcriture.h"
#include "ui/picture/PictureView.h"
#include "ui/picture/TParamsI.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeView>

namespace {

constexpr int HauteurAlerte = 17;

} // namespace

void TMain::connecteModif() {
    relie(this, {"SauverImage", "SauverImage1"}, this, [this] { SauverImageClick(); });
    relie(this, {"SauveSous", "SauveSous1"}, this, [this] { SauveSousClick(); });
    relie(this, {"SpinButton1Bas", "Sauvesuiv1"}, this, [this] { SpinButton1DownClick(); });
    relie(this, {"SpinButton1Haut", "SauvPrec1"}, this, [this] { SpinButton1UpClick(); });
    relie(this, {"Paramresimages1", "Paramresimages2"}, this, [this] { Paramresimages1Click(); });
    connect(secu_, &QAction::triggered, this, [this] { secuClick(); });
    for (QWidget* w : {static_cast<QWidget*>(alerteModif_), static_cast<QWidget*>(nomImage_)})
        w->installEventFilter(this);
    alerteModif_->setCursor(Qt::PointingHandCursor);
}

bool TMain::filtreModif(QObject* objet, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    const auto bouton = static_cast<QMouseEvent*>(e)->button();
    if (objet == alerteModif_ && bouton == Qt::LeftButton) {
        AlerteModifClick();
        return true;
    }
    if (objet == nomImage_ && bouton == Qt::RightButton) {
        NomImageMouseUp();
        return true;
    }
    return false;
}

void TMain::EtatModif() {
    appliqueEtatCommandes();
    alerteModif_->setFixedHeight(nbModifs_ >= 1 ? HauteurAlerte : 0);

    const bool modifie = nbModifs_ > 0;
    auto* dimensions = findChild<QLabel*>(QStringLiteral("DimensionsImage"));
    QPalette pal = panel2_->palette();
    const QColor fond = pal.color(QPalette::Button), texte = pal.color(QPalette::WindowText);
    pal.setColor(QPalette::Window, modifie ? texte : fond);
    pal.setColor(QPalette::WindowText, modifie ? fond : texte);
    dimensions->setAutoFillBackground(true);
    dimensions->setPalette(pal);
    dimensions->setText(modifie ? QStringLiteral("--") : texteDimensions_);
    for (const char* nom : {"TailleImage", "DateFic"}) {
        auto* champ = findChild<QLabel*>(QString::fromLatin1(nom));
        QFont police = champ->font();
        police.setBold(!modifie);
        police.setItalic(modifie);
        champ->setFont(police);
    }
    if (modifie == regardModifie_)
        return;
    regardModifie_ = modifie;
    if (modifie) {
        reducimage_->setBackground(QColor(0, 255, 255)); // the strip's aqua
        QPalette zone = panelImage_->palette();
        zone.setColor(QPalette::Window, QColor(0, 255, 255));
        panelImage_->setPalette(zone);
    } else {
        appliqueCouleurImage(parametres_.coulImg);
        AjusteVue();
    }
}

SituationCommandes TMain::situation() const {
    SituationCommandes s;
    s.commandesActives = commandesActives_;
    s.nbModifs = nbModifs_;
    s.securite = secu_->isChecked();
    s.nbSelectionnes = NbSelectionnes();
    s.modifiable = modifiable_;
    s.lectureSeule = lectureSeule_;
    s.sauvegardeDemandee = sauvegardeDemandee_;
    s.occupe = occupe();
    s.onglet = static_cast<SituationCommandes::Onglet>(pageControl1_->currentIndex());
    return s;
}

void TMain::appliqueEtatCommandes() {
    const QMap<QString, bool> etat = etatCommandes(situation());
    for (auto it = etat.begin(); it != etat.end(); ++it) {
        QObject* controle = controleNomme(this, it.key());
        if (auto* w = qobject_cast<QWidget*>(controle))
            w->setEnabled(it.value());
        else if (auto* a = qobject_cast<QAction*>(controle))
            a->setEnabled(it.value());
    }
    // "&Options" and "&Aide" stay available whatever the state.
}

void TMain::demandeSauvegarde(bool demandee) {
    sauvegardeDemandee_ = demandee;
    appliqueEtatCommandes();
}

bool TMain::ControleModif() {
    bool suite = true;
    if (nbModifs_ > 0) {
        AjusteVue();
        const int reponse =
            BoiteMessage(QStringLiteral("d ") + Libelle(440) + u'\r' + QStringLiteral("[ ") +
                             cheminAffiche_ + QStringLiteral(" ]"),
                         -1, 4);
        if (reponse == Reponse::Oui) {
            // A read-only file is never written over: it goes to another name. Either way,
            // the command goes on only once the edits are really on disk.
            suite = lectureSeule_ ? SauveSousClick() : SauverImageClick();
        } else if (reponse == Reponse::Non) {
            nbModifs_ = 0;
            if (!fermeture_) // the list is going away with the window
                ActuListe();
        } else {
            suite = false; // the question was closed unanswered: the edits stay
        }
    }
    sauvegardeDemandee_ = false;
    EtatModif();
    return suite;
}

bool TMain::SauverImageClick() {
    if (occupe() || cheminAffiche_.isEmpty())
        return false;
    InfosImage(); // the file as it is now, and the palette as it is now, decide
    if (!assureImageComplete())
        return false;
    // A TIFF of several pages would come back with the edited page only.
    if (typeAffiche_ == imaging::FileType::Tiff && imaging::tiffPageCount(cheminAffiche_) > 1 &&
        BoiteMessage(QStringLiteral("d ") + Libelle(478) + u'\r' + QStringLiteral("[ ") +
                         cheminAffiche_ + QStringLiteral(" ]"),
                     -1, 4) != Reponse::Oui)
        return false;
    const FormePalette palette =
        fenetres_ && fenetres_->paramsI ? fenetres_->paramsI->forme() : FormePalette();
    QString echec;
    if (const GardeOccupation garde = occupation())
        echec = imaging::writeImage(cheminAffiche_, editeurImage_.image(),
                                    parametresEcriture(palette), progressionGauge2());
    if (!echec.isEmpty()) {
        // The file on disk is as it was, and the picture still counts as modified.
        BoiteMessage(QStringLiteral("M") + Libelle(197) + u'\r' + echec, -1, 2);
        return false;
    }
    nbModifs_ = 0;
    sauvegardeDemandee_ = false;
    editeurImage_.setImage(editeurImage_.image()); // the saved picture is the new starting point
    EtatModif();
    InfosImage();
    return true;
}

bool TMain::SauveSousClick() {
    if (occupe())
        return false;
    if (fenetres_ && fenetres_->paramsI)
        fenetres_->paramsI->hide();
    // Saving under another name goes through the converter, which is not in this version:
    // nothing is written and the picture keeps its edits.
    BoiteMessage(QStringLiteral("M"), 432, 3);
    FocusListe();
    return false;
}

void TMain::SpinButton1DownClick() { sauveEtAvance(Navigation::Suivant); }

void TMain::SpinButton1UpClick() { sauveEtAvance(Navigation::Precedent); }

void TMain::sauveEtAvance(Navigation sens) {
    // A save that did not happen keeps the picture: stepping on would ask to drop it.
    if (findChild<QToolButton*>(QStringLiteral("SauverImage"))->isEnabled() && !SauverImageClick())
        return;
    Naviguer(sens);
}

void TMain::AlerteModifClick() {
    if (nbModifs_ <= 0 || occupe())
        return;
    if (!editeurImage_.canUndo()) {
        // The copy was dropped to keep memory in bounds: there is nothing to offer, and the
        // picture stays as it is, modified.
        QApplication::beep();
        return;
    }
    if (BoiteMessage(QStringLiteral("d"), 423, 4) != Reponse::Oui || !editeurImage_.undo())
        return;
    --nbModifs_;
    sauvegardeDemandee_ = false;
    reducimage_->setPicture(editeurImage_.image());
    zoom_->FiltreZoom();
    EtatModif();
}

void TMain::secuClick() {
    // The item's check mark flips by itself before this runs.
    EtatModif();
}

void TMain::Paramresimages1Click() {
    if (fenetres_ && fenetres_->paramsI)
        fenetres_->paramsI->bascule();
}

void TMain::NomImageMouseUp() {
    if (commandesActives_)
        demandeSauvegarde(true);
}

void TMain::paletteActivee() {
    if (modifiable_ && commandesActives_)
        demandeSauvegarde(true);
}
