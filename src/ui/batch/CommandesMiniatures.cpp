/*
 * Holds the Tminiatures dialog, built once in the constructor with the parent that controles_
 * provides, and ties the "miniatur" command to miniaturClick. The handler runs only when the rule
 * allows it, the list has names and the modification check passes, with that check asked last. It
 * hides the palette before the dialog opens. Afterwards the list is refreshed unless the dialog
 * was rejected, and it is refocused in every case.
 */
#include "CommandesMiniatures.h"

#include "Tminiatures.h"
#include "ui/app/Relie.h"
#include "ui/picture/TParamsI.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

CommandesMiniatures::CommandesMiniatures(Controles controles, Paroles& paroles,
                                         Occupation& occupation, RegleCommandes& regle,
                                         SelectionListe& selection, ParcoursListe& parcours,
                                         ImageCourante& affichee, Session& session,
                                         ChoixDestinations& destination, TRemplace& remplace,
                                         QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session), destination_(destination) {
    dialogue_ = new Tminiatures(paroles_, occupation_, selection_, session_, destination_, remplace,
                                controles_.parentDialogues());
    controles_.relie({"miniatur"}, this, [this] { miniaturClick(); });
}

void CommandesMiniatures::miniaturClick() {
    if (!regle_.permet("miniatur") || selection_.nomsListe().isEmpty() ||
        !affichee_.ControleModif())
        return;
    if (TParamsI* palette = session_.palette())
        palette->hide();
    // Any result but Rejected counts as something done.
    if (dialogue_->ouvre() != QDialog::Rejected)
        parcours_.ActuListe();
    parcours_.FocusListe();
}
