#include "CommandesCopie.h"

#include "PortsFenetre.h"
#include "TFicheRenommer.h"
#include "TRemplace.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"

CommandesCopie::CommandesCopie(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    renommer_ = new TFicheRenommer(contexte_, &fenetre);
    remplace_ = new TRemplace(contexte_, *renommer_, &fenetre);
    relie(&fenetre, {"CopieFic", "CopierFic", "PMCopier"}, this, [this] { BtCopieClick(); });
    relie(&fenetre, {"DeplFic", "DeplaceFic", "PMDeplacer"}, this, [this] { DeplaceFicClick(); });
}

CommandesCopie::~CommandesCopie() = default;

void CommandesCopie::BtCopieClick() { lot(false); }

void CommandesCopie::DeplaceFicClick() { lot(true); }

void CommandesCopie::lot(bool deplacement) {
    if (contexte_.occupe() || contexte_.NbSelectionnes() == 0 || !contexte_.ControleModif())
        return;
    const QString dossier = contexte_.RepCourant();
    const QStringList noms = contexte_.nomsSelectionnes();
    const QString destination = contexte_.ChoixDestination(contexte_.Libelle(deplacement ? 96 : 93));
    // The current folder itself, by its name or another path to it, is no destination.
    if (destination.isEmpty() || destination == dossier || fichiers::memeFichier(destination, dossier))
        return;
    PortsFenetre ports(contexte_, *remplace_, deplacement, noms.size());
    {
        const GardeOccupation garde = contexte_.occupation();
        if (!garde)
            return;
        LotCopie(ports, deplacement).execute(dossier, noms, destination);
    }
    if (deplacement)
        contexte_.ActuListe();
}
