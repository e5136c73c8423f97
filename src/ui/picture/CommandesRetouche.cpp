/*
 * Runs resize, adjustments and effects on the editor of the shown picture, through one resize
 * dialog and one processor dialog, both made in the constructor and reused. Each command first
 * checks that the rule allows it and that the whole picture is loaded. It then runs its dialog
 * modally on the editor's current picture, and changes the editor only after acceptance, while
 * holding the busy indicator. A change that was made goes through editionFaite; otherwise the
 * modification state is only refreshed through EtatModif, which traite skips when its dialog is
 * cancelled.
 */
#include "CommandesRetouche.h"

#include "PagesProcesseur.h"
#include "PictureView.h"
#include "TProcesseur.h"
#include "TfResize.h"
#include "core/shell/Parametres.h"
#include "imaging/PictureEditor.h"
#include "imaging/PixelBands.h"
#include "ui/app/GardeOccupation.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QApplication>

CommandesRetouche::CommandesRetouche(Controles controles, Paroles& paroles, Occupation& occupation,
                                     RegleCommandes& regle, ImageCourante& affichee,
                                     Session& session, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), affichee_(affichee), session_(session) {
    resize_ = new TfResize(paroles_, controles_.parentDialogues());
    processeur_ = new TProcesseur(controles_.parentDialogues());
    connect(resize_, &TfResize::bip, this, [] { QApplication::beep(); });
    controles_.relie({"redim", "redim1"}, this, [this] { redimClick(); });
    controles_.relie({"Ajustements", "Ajustements1"}, this, [this] { AjustementsClick(); });
    controles_.relie({"Effets", "Effets1"}, this, [this] { EffetsClick(); });
}

void CommandesRetouche::redimClick() {
    if (!regle_.permet("redim") || !affichee_.assureImageComplete())
        return;
    imaging::PictureEditor& editeur = affichee_.editeur();
    resize_->prepare(editeur.image(), affichee_.vue().background(),
                     session_.parametres().filtreRedim);
    resize_->setWindowTitle(paroles_.Libelle(448));
    bool fait = false;
    if (resize_->exec() == QDialog::Accepted) {
        // An empty size from the form means nothing is resized, and the command ends as if
        // cancelled.
        if (const std::optional<QSize> taille = resize_->forme().tailleChoisie()) {
            // The guard is false when another operation holds the indicator, and the resample then
            // does not run.
            if (const GardeOccupation garde = occupation_.occupation())
                fait = editeur.resample(*taille, resize_->filtre());
        }
    }
    if (fait)
        affichee_.editionFaite(); // shown, counted once, and the look follows
    else
        affichee_.EtatModif();
}

void CommandesRetouche::AjustementsClick() {
    traite("Ajustements", pagesAjustements());
}

void CommandesRetouche::EffetsClick() {
    traite("Effets", pagesEffets());
}

void CommandesRetouche::traite(const char* commande, std::vector<PageProcesseur> pages) {
    if (!regle_.permet(commande) || !affichee_.assureImageComplete())
        return;
    imaging::PictureEditor& editeur = affichee_.editeur();
    // A black-and-white picture has no colour to work on, and a picture under 2 x 2 pixels no
    // neighbours: the dialog answers no at once, and nothing is counted.
    if (!imaging::canProcess(editeur.image()))
        return;
    // The pages are moved into the dialog, so each call builds them anew.
    processeur_->prepare(std::move(pages), editeur.image());
    if (processeur_->exec() != QDialog::Accepted)
        return;
    const std::function<QImage(const QImage&)> operation = processeur_->operation();
    bool fait = false;
    if (const GardeOccupation garde = occupation_.occupation())
        fait = operation && editeur.apply(operation);
    if (fait)
        affichee_.editionFaite();
    else
        affichee_.EtatModif();
}
