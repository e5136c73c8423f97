#include "CommandesEdition.h"

#include "ParametresEcriture.h"
#include "PictureView.h"
#include "TParamsI.h"
#include "core/shell/Invite.h"
#include "core/shell/Parametres.h"
#include "imaging/ImageWriter.h"
#include "imaging/PictureEditor.h"
#include "imaging/TiffPages.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/SignaleMetadonnees.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr int HauteurAlerte = 17;

} // namespace

CommandesEdition::CommandesEdition(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget* fenetre = &contexte_.fenetre();
    relie(fenetre, {"SauverImage", "SauverImage1"}, this, [this] { SauverImageClick(); });
    relie(fenetre, {"SauveSous", "SauveSous1"}, this, [this] { SauveSousClick(); });
    relie(fenetre, {"SpinButton1Bas", "Sauvesuiv1"}, this, [this] { SpinButton1DownClick(); });
    relie(fenetre, {"SpinButton1Haut", "SauvPrec1"}, this, [this] { SpinButton1UpClick(); });
    relie(fenetre, {"Paramresimages1", "Paramresimages2"}, this, [this] { Paramresimages1Click(); });
    relie(fenetre, {"secu"}, this, [this] { secuClick(); });
    alerteModif_ = controleNomme<QLabel>(&contexte_.fenetre(), "AlerteModif");
    nomImage_ = controleNomme<QLabel>(&contexte_.fenetre(), "NomImage");
    for (QLabel* l : {alerteModif_, nomImage_})
        l->installEventFilter(this);
    alerteModif_->setCursor(Qt::PointingHandCursor);
}

bool CommandesEdition::eventFilter(QObject* objet, QEvent* e) {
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

void CommandesEdition::EtatModif() {
    const ImageAffichee& image = contexte_.image();
    contexte_.appliqueEtatCommandes();
    alerteModif_->setFixedHeight(image.nbModifs >= 1 ? HauteurAlerte : 0);

    // The information panel says the figures no longer describe the file: "--" in inverted
    // colours for the dimensions, size and date in italics.
    const bool modifie = image.nbModifs > 0;
    auto* dimensions = controleNomme<QLabel>(&contexte_.fenetre(), "DimensionsImage");
    QPalette pal = controleNomme<QWidget>(&contexte_.fenetre(), "Panel2")->palette();
    const QColor fond = pal.color(QPalette::Button), texte = pal.color(QPalette::WindowText);
    pal.setColor(QPalette::Window, modifie ? texte : fond);
    pal.setColor(QPalette::WindowText, modifie ? fond : texte);
    dimensions->setAutoFillBackground(true);
    dimensions->setPalette(pal);
    dimensions->setText(modifie ? QStringLiteral("--") : image.texteDimensions);
    for (const char* nom : {"TailleImage", "DateFic"}) {
        auto* champ = controleNomme<QLabel>(&contexte_.fenetre(), nom);
        QFont police = champ->font();
        police.setBold(!modifie);
        police.setItalic(modifie);
        champ->setFont(police);
    }
    if (modifie == regardModifie_)
        return;
    regardModifie_ = modifie;
    if (modifie) {
        contexte_.vue().setBackground(QColor(0, 255, 255)); // the strip's aqua
        auto* zone = controleNomme<QWidget>(&contexte_.fenetre(), "Panel_Image");
        QPalette couleur = zone->palette();
        couleur.setColor(QPalette::Window, QColor(0, 255, 255));
        zone->setPalette(couleur);
    } else {
        contexte_.appliqueCouleurImage(contexte_.parametres().coulImg);
        contexte_.AjusteVue();
    }
}

void CommandesEdition::demandeSauvegarde(bool demandee) {
    contexte_.image().sauvegardeDemandee = demandee;
    contexte_.appliqueEtatCommandes();
}

bool CommandesEdition::ControleModif() {
    ImageAffichee& image = contexte_.image();
    bool suite = true;
    if (image.nbModifs > 0) {
        contexte_.AjusteVue();
        const int reponse = contexte_.BoiteMessage(
            QStringLiteral("d ") + contexte_.Libelle(440) + u'\r' + QStringLiteral("[ ") +
                image.chemin + QStringLiteral(" ]"),
            -1, 4);
        if (reponse == Reponse::Oui) {
            // A read-only file is never written over: it goes to another name. Either way,
            // the command goes on only once the edits are really on disk.
            suite = image.lectureSeule ? SauveSousClick() : SauverImageClick();
        } else if (reponse == Reponse::Non) {
            image.nbModifs = 0;
            if (!contexte_.Fermeture()) // the list is going away with the window
                contexte_.ActuListe();
        } else {
            suite = false; // the question was closed unanswered: the edits stay
        }
    }
    contexte_.image().sauvegardeDemandee = false;
    EtatModif();
    return suite;
}

bool CommandesEdition::SauverImageClick() {
    ImageAffichee& image = contexte_.image();
    if (contexte_.occupe() || image.chemin.isEmpty())
        return false;
    contexte_.InfosImage(); // the file as it is now, and the palette as it is now, decide
    if (!contexte_.assureImageComplete())
        return false;
    // A TIFF of several pages would come back with the edited page only.
    if (image.type == imaging::FileType::Tiff && imaging::tiffPageCount(image.chemin) > 1 &&
        contexte_.BoiteMessage(QStringLiteral("d ") + contexte_.Libelle(478) + u'\r' +
                                   QStringLiteral("[ ") + image.chemin + QStringLiteral(" ]"),
                               -1, 4) != Reponse::Oui)
        return false;
    TParamsI* palette = contexte_.palette();
    const FormePalette forme = palette ? palette->forme() : FormePalette();
    imaging::PictureEditor& editeur = contexte_.editeur();
    QString echec;
    // Read from the file before it is replaced: the camera's data go on with the picture.
    imaging::MetadataCarry metadonnees = image.metadonnees();
    {
        const GardeOccupation garde = contexte_.occupation();
        if (!garde)
            return false; // another operation holds the indicator: nothing was written
        echec = imaging::writeImage(image.chemin, editeur.image(), parametresEcriture(forme),
                                    contexte_.progression(), &metadonnees);
    }
    if (!echec.isEmpty()) {
        // The file on disk is as it was, and the picture still counts as modified.
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(197) + u'\r' + echec, -1, 2);
        return false;
    }
    image.nbModifs = 0;
    image.sauvegardeDemandee = false;
    editeur.setImage(editeur.image()); // the saved picture is the new starting point
    EtatModif();
    contexte_.InfosImage();
    MetadonneesNonGardees nonGardees;
    nonGardees.ajoute(metadonnees.notCarried);
    signaleMetadonnees(contexte_, nonGardees);
    return true;
}

bool CommandesEdition::SauveSousClick() {
    if (contexte_.occupe())
        return false;
    const bool ecrit = contexte_.enregistreSous();
    contexte_.FocusListe();
    // The edits count as saved only once written: a cancelled save-as keeps them, and leaving
    // the picture still asks.
    if (ecrit) {
        contexte_.image().nbModifs = 0;
        contexte_.image().sauvegardeDemandee = false;
        EtatModif();
        contexte_.ActuListe();
    }
    return ecrit;
}

void CommandesEdition::SpinButton1DownClick() { sauveEtAvance(true); }

void CommandesEdition::SpinButton1UpClick() { sauveEtAvance(false); }

void CommandesEdition::sauveEtAvance(bool suivante) {
    // A save that did not happen keeps the picture: stepping on would ask to drop it.
    if (controleNomme<QToolButton>(&contexte_.fenetre(), "SauverImage")->isEnabled() && !SauverImageClick())
        return;
    contexte_.avance(suivante);
}

void CommandesEdition::AlerteModifClick() {
    ImageAffichee& image = contexte_.image();
    if (image.nbModifs <= 0 || contexte_.occupe())
        return;
    imaging::PictureEditor& editeur = contexte_.editeur();
    if (!editeur.canUndo()) {
        // The copy was dropped to keep memory in bounds: there is nothing to offer, and the
        // picture stays as it is, modified.
        QApplication::beep();
        return;
    }
    if (contexte_.BoiteMessage(QStringLiteral("d"), 423, 4) != Reponse::Oui || !editeur.undo())
        return;
    --image.nbModifs;
    image.sauvegardeDemandee = false;
    contexte_.vue().setPicture(editeur.image());
    contexte_.rafraichitVue();
    EtatModif();
}

void CommandesEdition::secuClick() {
    // The item's check mark flips by itself before this runs.
    EtatModif();
}

void CommandesEdition::Paramresimages1Click() {
    if (TParamsI* palette = contexte_.palette())
        palette->bascule();
}

void CommandesEdition::NomImageMouseUp() {
    if (contexte_.situation().commandesActives)
        demandeSauvegarde(true);
}

void CommandesEdition::paletteActivee() {
    const SituationCommandes s = contexte_.situation();
    if (s.modifiable && s.commandesActives)
        demandeSauvegarde(true);
}
