#include "CommandesEdition.h"

#include "ParametresEcriture.h"
#include "PictureView.h"
#include "TParamsI.h"
#include "core/shell/Invite.h"
#include "core/shell/Parametres.h"
#include "imaging/ImageWriter.h"
#include "imaging/PictureEditor.h"
#include "imaging/TiffPages.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"
#include "ui/app/SignaleMetadonnees.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr int HauteurAlerte = 17;

} // namespace

CommandesEdition::CommandesEdition(Controles controles, Paroles& paroles, Occupation& occupation,
                                   RegleCommandes& regle, ParcoursListe& parcours,
                                   ImageCourante& affichee, Session& session,
                                   std::function<bool()> enregistreSous, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), parcours_(parcours), affichee_(affichee), session_(session),
      enregistreSous_(std::move(enregistreSous)) {
    controles_.relie({"SauverImage", "SauverImage1"}, this, [this] { SauverImageClick(); });
    controles_.relie({"SauveSous", "SauveSous1"}, this, [this] { SauveSousClick(); });
    controles_.relie({"SpinButton1Bas", "Sauvesuiv1"}, this, [this] { SpinButton1DownClick(); });
    controles_.relie({"SpinButton1Haut", "SauvPrec1"}, this, [this] { SpinButton1UpClick(); });
    controles_.relie({"Paramresimages1", "Paramresimages2"}, this,
                     [this] { Paramresimages1Click(); });
    controles_.relie({"secu"}, this, [this] { secuClick(); });
    alerteModif_ = controles_.controle<QLabel>("AlerteModif");
    alerteModif_->installEventFilter(this);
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
    return false;
}

void CommandesEdition::EtatModif() {
    const ImageAffichee& image = affichee_.image();
    regle_.appliqueEtatCommandes();
    alerteModif_->setFixedHeight(image.nbModifs >= 1 ? HauteurAlerte : 0);

    affichee_.montreModifiee(image.nbModifs > 0);
}

void CommandesEdition::demandeSauvegarde(bool demandee) {
    affichee_.image().sauvegardeDemandee = demandee;
    regle_.appliqueEtatCommandes();
}

bool CommandesEdition::ControleModif() {
    ImageAffichee& image = affichee_.image();
    bool suite = true;
    if (image.nbModifs > 0) {
        affichee_.AjusteVue();
        const int reponse =
            paroles_.BoiteMessage(QStringLiteral("d ") + paroles_.Libelle(440) + u'\r' +
                                      QStringLiteral("[ ") + image.chemin + QStringLiteral(" ]"),
                                  -1, 4);
        if (reponse == Reponse::Oui) {
            // A read-only file is never written over: it goes to another name. Either way,
            // the command goes on only once the edits are really on disk.
            suite = image.lectureSeule ? SauveSousClick() : SauverImageClick();
        } else if (reponse == Reponse::Non) {
            image.nbModifs = 0;
            if (!occupation_.Fermeture()) // the list is going away with the window
                parcours_.ActuListe();
        } else {
            suite = false; // the question was closed unanswered: the edits stay
        }
    }
    affichee_.image().sauvegardeDemandee = false;
    EtatModif();
    return suite;
}

bool CommandesEdition::SauverImageClick() {
    ImageAffichee& image = affichee_.image();
    if (!regle_.permet("SauverImage") || image.chemin.isEmpty())
        return false;
    affichee_.InfosImage(); // the file as it is now, and the palette as it is now, decide
    if (!affichee_.assureImageComplete())
        return false;
    // A TIFF of several pages would come back with the edited page only.
    if (image.type == imaging::FileType::Tiff && imaging::tiffPageCount(image.chemin) > 1 &&
        paroles_.BoiteMessage(QStringLiteral("d ") + paroles_.Libelle(478) + u'\r' +
                                  QStringLiteral("[ ") + image.chemin + QStringLiteral(" ]"),
                              -1, 4) != Reponse::Oui)
        return false;
    TParamsI* palette = session_.palette();
    const FormePalette forme = palette ? palette->forme() : FormePalette();
    imaging::PictureEditor& editeur = affichee_.editeur();
    QString echec;
    // Read from the file before it is replaced: the camera's data go on with the picture.
    imaging::MetadataCarry metadonnees = image.metadonnees();
    {
        const GardeOccupation garde = occupation_.occupation();
        if (!garde)
            return false; // another operation holds the indicator: nothing was written
        echec = imaging::writeImage(image.chemin, editeur.image(), parametresEcriture(forme),
                                    occupation_.progression(), &metadonnees);
    }
    if (!echec.isEmpty()) {
        // The file on disk is as it was, and the picture still counts as modified.
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(197) + u'\r' + echec, -1, 2);
        return false;
    }
    image.nbModifs = 0;
    image.sauvegardeDemandee = false;
    editeur.setImage(editeur.image()); // the saved picture is the new starting point
    EtatModif();
    affichee_.InfosImage();
    MetadonneesNonGardees nonGardees;
    nonGardees.ajoute(metadonnees.notCarried);
    signaleMetadonnees(paroles_, occupation_, nonGardees);
    return true;
}

bool CommandesEdition::SauveSousClick() {
    if (!regle_.permet("SauveSous"))
        return false;
    const bool ecrit = enregistreSous_();
    parcours_.FocusListe();
    // The edits count as saved only once written: a cancelled save-as keeps them, and leaving
    // the picture still asks.
    if (ecrit) {
        affichee_.image().nbModifs = 0;
        affichee_.image().sauvegardeDemandee = false;
        EtatModif();
        parcours_.ActuListe();
    }
    return ecrit;
}

void CommandesEdition::SpinButton1DownClick() { sauveEtAvance(true); }

void CommandesEdition::SpinButton1UpClick() { sauveEtAvance(false); }

void CommandesEdition::sauveEtAvance(bool suivante) {
    // A save that did not happen keeps the picture: stepping on would ask to drop it.
    if (regle_.permet("SauverImage") && !SauverImageClick())
        return;
    parcours_.avance(suivante);
}

void CommandesEdition::AlerteModifClick() {
    ImageAffichee& image = affichee_.image();
    if (image.nbModifs <= 0 || occupation_.occupe())
        return;
    imaging::PictureEditor& editeur = affichee_.editeur();
    if (!editeur.canUndo()) {
        // The copy was dropped to keep memory in bounds: there is nothing to offer, and the
        // picture stays as it is, modified.
        QApplication::beep();
        return;
    }
    if (paroles_.BoiteMessage(QStringLiteral("d"), 423, 4) != Reponse::Oui || !editeur.undo())
        return;
    --image.nbModifs;
    image.sauvegardeDemandee = false;
    affichee_.vue().setPicture(editeur.image());
    affichee_.rafraichitVue();
    EtatModif();
}

void CommandesEdition::secuClick() {
    // The item's check mark flips by itself before this runs.
    EtatModif();
}

void CommandesEdition::Paramresimages1Click() {
    if (TParamsI* palette = session_.palette())
        palette->bascule();
}

void CommandesEdition::NomImageMouseUp() {
    if (regle_.situation().commandesActives)
        demandeSauvegarde(true);
}

void CommandesEdition::paletteActivee() {
    const SituationCommandes s = regle_.situation();
    if (s.modifiable && s.commandesActives)
        demandeSauvegarde(true);
}
