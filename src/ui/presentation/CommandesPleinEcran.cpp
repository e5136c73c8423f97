/*
 * Connects the "PleinEcran" control to PleinEcranClick, which checks that the shown picture and
 * the rules allow it and sets the working folder once. It then runs the full-screen viewer modally
 * over the list's folder with turbo on and brings the list back to the picture the viewer ended
 * on.
 */
#include "CommandesPleinEcran.h"

#include "TFullSlide.h"
#include "ui/app/Relie.h"
#include "ui/picture/PictureView.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/PasDuZoom.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"

#include <QDir>

CommandesPleinEcran::CommandesPleinEcran(Controles controles, Paroles& paroles,
                                         Occupation& occupation, RegleCommandes& regle,
                                         SelectionListe& selection, ParcoursListe& parcours,
                                         ImageCourante& affichee, PasDuZoom& pasZoom,
                                         QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      pasZoom_(pasZoom) {
    // One viewer is made here and reused for every opening.
    dialogue_ = new TFullSlide(paroles_, controles_.parentDialogues());
    controles_.relie({"PleinEcran"}, this, [this] { PleinEcranClick(); });
}

void CommandesPleinEcran::PleinEcranClick() {
    parcours_.FocusListe();
    // Nothing opens when no picture is shown or when ControleModif refuses.
    if (affichee_.vue().isEmpty() || !affichee_.ControleModif())
        return;
    if (!selection_.visuAuto()) {
        // Automatic display comes back on and shows the focused file; the viewer opens on the
        // next request.
        parcours_.activeVisuAuto();
        return;
    }
    if (!regle_.permet("PleinEcran"))
        return;
    // The folder is set only once; after a failure the message shows, the flag stays false, and
    // the next click tries again.
    if (!dossierFixe_) {
        if (!QDir::setCurrent(selection_.RepCourant())) {
            paroles_.BoiteMessage(QStringLiteral("M"), 44, 1);
            return;
        }
        dossierFixe_ = true;
    }
    // The earlier turbo state is kept and restored after the modal viewer returns.
    const bool turboAvant = parcours_.poseTurbo(true);
    // A current line of -1 starts the viewer at the first name.
    const int depart = std::max(0, selection_.ligneCourante());
    const int fin =
        dialogue_->montre(selection_.RepCourant(), selection_.nomsListe(), depart, pasZoom_.pas());
    // The zoom step chosen in the viewer is kept for the next opening.
    pasZoom_.posePas(dialogue_->indexPas());
    parcours_.poseTurbo(turboAvant);
    // The list comes back on the picture the viewer ended on.
    parcours_.ActuListe();
    parcours_.selectionneLigne(fin);
    parcours_.FocusListe();
}
