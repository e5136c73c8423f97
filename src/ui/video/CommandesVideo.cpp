/*
 * Links the "Capturevido1" control to the video capture dialog. The handler checks that the
 * command is allowed, opens TFVideo on the list's current folder without its trailing slash, then
 * opens the list on the folder the dialog returns.
 */
#include "CommandesVideo.h"

#include "TFVideo.h"
#include "platform/SourceVideo.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"

CommandesVideo::CommandesVideo(Controles controles, RegleCommandes& regle, Paroles& paroles,
                               Session& session, SelectionListe& selection, ParcoursListe& parcours,
                               ChoixDestinations& destination, TRemplace& remplace, QObject* parent)
    : QObject(parent), regle_(regle), selection_(selection), parcours_(parcours) {
    setObjectName(QStringLiteral("CommandesVideo"));
    // The dialog is parented to parentDialogues, which deletes it; the defaulted destructor leaves
    // dialogue_ alone.
    dialogue_ = new TFVideo(paroles, session, destination, remplace, sourceVideoSysteme(),
                            controles.parentDialogues());
    controles.relie({"Capturevido1"}, this, [this] { Capturevido1Click(); });
}

CommandesVideo::~CommandesVideo() = default;

void CommandesVideo::Capturevido1Click() {
    if (!regle_.permet("Capturevido1"))
        return;
    QString dossier = selection_.RepCourant();
    // The root "/" is kept whole because its size is 1, while "/photos/" becomes "/photos".
    if (dossier.size() > 1 && dossier.endsWith(u'/'))
        dossier.chop(1);
    dossier = dialogue_->ouvre(dossier);
    // Opening the folder reads it; a folder that cannot be entered leaves the list where it
    // was, read again when automatic display is on.
    if (!parcours_.ouvreDossierListe(dossier) && selection_.visuAuto())
        parcours_.ActuListe();
}
