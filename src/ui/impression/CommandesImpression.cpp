/*
 * Wires the print command to one print dialog made at construction. The dialog asks its questions
 * through the system's windows until poseInvite hands it another InviteImpression. A click checks
 * the command rule, makes sure the full-size edited picture is ready, opens the dialog on it, then
 * gives focus back to the list.
 */
#include "CommandesImpression.h"

#include "InviteImpression.h"
#include "TImprimer.h"
#include "imaging/PictureEditor.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/RegleCommandes.h"

CommandesImpression::CommandesImpression(Controles controles, Paroles& paroles,
                                         RegleCommandes& regle, ParcoursListe& parcours,
                                         ImageCourante& affichee, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), regle_(regle), parcours_(parcours),
      affichee_(affichee), fenetres_(std::make_unique<InviteImpressionFenetres>()) {
    setObjectName(QStringLiteral("CommandesImpression"));
    dialogue_ = new TImprimer(paroles, controles_.parentDialogues());
    // The dialog starts on the system windows owned by fenetres_, so ApercuClick and ImprimerClick
    // have an invite to call even if poseInvite is never used.
    dialogue_->poseInvite(*fenetres_);
    controles_.relie({"Imprime", "Imprimer1"}, this, [this] { ImprimeClick(); });
}

CommandesImpression::~CommandesImpression() = default;

void CommandesImpression::poseInvite(InviteImpression& invite) {
    dialogue_->poseInvite(invite);
}

void CommandesImpression::ImprimeClick() {
    if (!regle_.permet("Imprime"))
        return;
    // The picture as shown, with its edits, at its full size rather than the view's fitted copy.
    if (affichee_.assureImageComplete())
        dialogue_->ouvre(affichee_.editeur().image());
    parcours_.FocusListe();
}
