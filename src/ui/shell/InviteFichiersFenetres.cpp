/*
 * Answers the file commands' questions through the replace, rename and folder-choice dialogs that
 * poseDialogues registers; it must be called before any question arrives.
 */
#include "InviteFichiersFenetres.h"

#include "ui/acces/TChoixRep.h"
#include "ui/fichiers/TFicheRenommer.h"
#include "ui/fichiers/TRemplace.h"

void InviteFichiersFenetres::poseDialogues(TRemplace& remplace, TFicheRenommer& renommer,
                                           TChoixRep& choix) {
    // Only the addresses are kept, so the dialogs must outlive every later question.
    remplace_ = &remplace;
    renommer_ = &renommer;
    choix_ = &choix;
}

int InviteFichiersFenetres::remplacement(const DemandeRemplacement& demande) {
    return remplace_->repond(demande);
}

QString InviteFichiersFenetres::destination(const DemandeDestination& demande) {
    return choix_->repond(demande);
}

ReponseRenommage InviteFichiersFenetres::renommage(const DemandeRenommage& demande) {
    return renommer_->repond(demande);
}
