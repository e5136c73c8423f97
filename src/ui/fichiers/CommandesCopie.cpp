/*
 * Copies or moves the selected files of the current folder to a folder the user picks, both
 * through `lot`, which differs only in the command checked, the prompt label, the links handed on
 * and the refresh afterwards. The constructor creates the rename and replace dialogs once and
 * binds three controls to each command. The batch runs only while the occupation guard is held,
 * and a move rereads the list because its files have left.
 */
#include "CommandesCopie.h"

#include "PortsFenetre.h"
#include "TFicheRenommer.h"
#include "TRemplace.h"
#include "core/acces/ListeLiens.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "ui/app/Relie.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

CommandesCopie::CommandesCopie(Controles controles, Paroles& paroles, Occupation& occupation,
                               RegleCommandes& regle, SelectionListe& selection,
                               ParcoursListe& parcours, ImageCourante& affichee, Session& session,
                               ChoixDestinations& destination, ListeLiens& liens,
                               InviteFichiers& questions, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session), destination_(destination), liens_(liens) {
    renommer_ = new TFicheRenommer(paroles_, selection_, questions, controles_.parentDialogues());
    remplace_ = new TRemplace(paroles_, questions, controles_.parentDialogues());
    controles_.relie({"CopieFic", "CopierFic", "PMCopier"}, this, [this] { BtCopieClick(); });
    controles_.relie({"DeplFic", "DeplaceFic", "PMDeplacer"}, this, [this] { DeplaceFicClick(); });
}

CommandesCopie::~CommandesCopie() = default;

void CommandesCopie::BtCopieClick() { lot(false); }

void CommandesCopie::DeplaceFicClick() { lot(true); }

void CommandesCopie::lot(bool deplacement) {
    // Nothing happens without permission, without a selected file, or when the user keeps the
    // shown picture's unsaved edits.
    if (!regle_.permet(deplacement ? "DeplFic" : "CopieFic") || selection_.NbSelectionnes() == 0 ||
        !affichee_.ControleModif())
        return;
    const QString dossier = selection_.RepCourant();
    const QStringList noms = selection_.nomsSelectionnes();
    const QString destination =
        destination_.ChoixDestination(paroles_.Libelle(deplacement ? 96 : 93));
    // The current folder itself, by its name or another path to it, is no destination.
    if (destination.isEmpty() || destination == dossier || fichiers::memeFichier(destination, dossier))
        return;
    // The link list is passed only for a move, and the port is told how many files the batch
    // holds.
    PortsFenetre ports(paroles_, occupation_, session_, *remplace_, deplacement ? &liens_ : nullptr,
                       noms.size());
    {
        const GardeOccupation garde = occupation_.occupation();
        // An empty guard means the occupation could not be taken, and no file is touched.
        if (!garde)
            return;
        LotCopie(ports, deplacement).execute(dossier, noms, destination);
    }
    // Only a move changes the current folder's content, so only a move rereads the list.
    if (deplacement)
        parcours_.ActuListe();
}
