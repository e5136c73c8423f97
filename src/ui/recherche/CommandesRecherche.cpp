/*
 * Wires the main window's two search commands to one search dialog, which is built once in the
 * constructor and reused at every opening. Each command first asks the command rule whether it may
 * run. If it may, the dialog opens in that command's mode on the picture now shown. When the
 * dialog is accepted, the main list moves to the chosen result and takes focus. When it is closed
 * without accepting, the list is refreshed only if a file was deleted from the dialog.
 */
#include "CommandesRecherche.h"

#include "TIdents.h"
#include "ui/app/ImageAffichee.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/RegleCommandes.h"

CommandesRecherche::CommandesRecherche(Controles controles, Paroles& paroles, RegleCommandes& regle,
                                       SelectionListe& selection, ParcoursListe& parcours,
                                       ImageCourante& affichee, ChoixDestinations& destination,
                                       Suppression& suppression, ApercuFichier& apercu,
                                       QObject* parent)
    : QObject(parent), controles_(std::move(controles)), regle_(regle), parcours_(parcours),
      affichee_(affichee) {
    dialogue_ = new TIdents(paroles, selection, destination, suppression, apercu,
                            controles_.parentDialogues());
    controles_.relie({"Rechercheidentiques1"}, this,
                     [this] { Recherchesurnom1Click(DemandeRecherche::Mode::Identiques); });
    controles_.relie({"Recherchesurnom1"}, this,
                     [this] { Recherchesurnom1Click(DemandeRecherche::Mode::Nom); });
}

void CommandesRecherche::Recherchesurnom1Click(DemandeRecherche::Mode mode) {
    const bool identiques = mode == DemandeRecherche::Mode::Identiques;
    // The same handler serves both commands, so the rule is asked under the name of the command
    // that matches the mode.
    if (!regle_.permet(identiques ? "Rechercheidentiques1" : "Recherchesurnom1"))
        return;
    if (dialogue_->ouvre(mode, affichee_.image().chemin) == QDialog::Accepted) {
        // The path comes from the dialog's search folder joined with the result row that was
        // current when "Aller à l'image" accepted it.
        parcours_.AllerAuFichier(dialogue_->resultatChoisi(), ParcoursListe::FichierAbsent::Rien);
        parcours_.FocusListe();
    } else if (dialogue_->fichierSupprime()) {
        // A file of the list may have gone to the trash.
        parcours_.ActuListe();
    }
}
