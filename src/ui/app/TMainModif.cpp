// Edits of the shown picture: their count and its look, the lock of file commands while a
// modified picture is shown, the save-first question, saving in place or with a step to the
// next entry, undo from the strip, and the save-parameter palette.
#include "Fenetres.h"
#include "TMain.h"
#include "imaging/ImageWriter.h"
#include "imaging/TiffPages.h"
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

// The buttons that act on files or leave the picture: active with the list, off under the lock.
constexpr const char* BoutonsFichiers[] = {
    "DF_Debut", "DF_Precedent", "DF_Suivant", "DF_selectionne", "DF_Fin",  "CopieFic",
    "DeplFic",  "renom",        "DupliFic",   "PresPapFic",     "Edite",   "Poubelle",
    "PleinEcran", "EditeAvec",  "Convertir",  "Imprime",        "miniatur"};

// File commands that do not depend on a shown file: off under the lock only.
constexpr const char* BoutonsSansFichier[] = {"btSanner", "btCrePressPap", "SpeedButton2",
                                              "BtDestin"};

constexpr int HauteurAlerte = 17;

} // namespace

void TMain::connecteModif() {
    const auto relie = [this](const char* nom, auto&& action) {
        QObject* o = findChild<QObject*>(QString::fromLatin1(nom));
        if (auto* a = qobject_cast<QAction*>(o))
            connect(a, &QAction::triggered, this, action);
        else if (auto* b = qobject_cast<QToolButton*>(o))
            connect(b, &QToolButton::clicked, this, action);
    };
    relie("SauverImage", [this] { SauverImageClick(); });
    relie("SauverImage1", [this] { SauverImageClick(); });
    relie("SauveSous", [this] { SauveSousClick(); });
    relie("SauveSous1", [this] { SauveSousClick(); });
    relie("SpinButton1Bas", [this] { SpinButton1DownClick(); });
    relie("Sauvesuiv1", [this] { SpinButton1DownClick(); });
    relie("SpinButton1Haut", [this] { SpinButton1UpClick(); });
    relie("SauvPrec1", [this] { SpinButton1UpClick(); });
    relie("Paramresimages1", [this] { Paramresimages1Click(); });
    relie("Paramresimages2", [this] { Paramresimages1Click(); });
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
    verrou_ = nbModifs_ > 0 && secu_->isChecked() && NbSelectionnes() > 0;
    appliqueVerrou();
    alerteModif_->setFixedHeight(nbModifs_ >= 1 ? HauteurAlerte : 0);
    selfics_->setEnabled(nbModifs_ == 0);
    filterComboBox1_->setEnabled(nbModifs_ == 0);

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

void TMain::appliqueVerrou() {
    const bool libre = !verrou_;
    for (const char* nom : BoutonsFichiers)
        findChild<QToolButton*>(QString::fromLatin1(nom))->setEnabled(commandesActives_ && libre);
    findChild<QToolButton*>(QStringLiteral("DF_selectionne"))
        ->setEnabled(commandesActives_ && libre && pageControl1_->currentIndex() == 0);
    for (const char* nom : BoutonsSansFichier)
        findChild<QToolButton*>(QString::fromLatin1(nom))->setEnabled(libre);
    for (QWidget* w : {static_cast<QWidget*>(lecteurs_), static_cast<QWidget*>(dossiers_),
                       static_cast<QWidget*>(arbre_)})
        w->setEnabled(libre);
    filterComboBox1_->setEnabled(libre && nbModifs_ == 0);
    menu1_->setEnabled(libre);
    fichier_->setEnabled(commandesActives_ && libre);
    // "&Options" and "&Aide" stay available whatever the lock.
}

void TMain::activeSauvegarde() {
    findChild<QToolButton*>(QStringLiteral("SauverImage"))
        ->setEnabled(nbModifs_ > 0 && !lectureSeule_ && modifiable_);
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
    activeSauvegarde();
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gauge2_->setValue(1);
    const QString echec = imaging::writeImage(cheminAffiche_, editeurImage_.image(),
                                              parametresEcriture(palette), progressionGauge2());
    gauge2_->setValue(0);
    QApplication::restoreOverrideCursor();
    if (!echec.isEmpty()) {
        // The file on disk is as it was, and the picture still counts as modified.
        BoiteMessage(QStringLiteral("M") + Libelle(197) + u'\r' + echec, -1, 2);
        return false;
    }
    nbModifs_ = 0;
    editeurImage_.setImage(editeurImage_.image()); // the saved picture is the new starting point
    findChild<QToolButton*>(QStringLiteral("SauverImage"))->setEnabled(false);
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
    reducimage_->setPicture(editeurImage_.image());
    FiltreZoom();
    activeSauvegarde();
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
        findChild<QToolButton*>(QStringLiteral("SauverImage"))->setEnabled(true);
}

void TMain::paletteActivee() {
    if (modifiable_ && commandesActives_)
        findChild<QToolButton*>(QStringLiteral("SauverImage"))->setEnabled(true);
}
