#include "CommandesRenommer.h"

#include "PortsFenetre.h"
#include "TFicheRenommer.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/fichiers/RenommageSerie.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

CommandesRenommer::CommandesRenommer(ContexteCommandes& contexte, TFicheRenommer& renommer,
                                     TRemplace& remplace, QObject* parent)
    : QObject(parent), contexte_(contexte), renommer_(renommer), remplace_(remplace) {
    QWidget& fenetre = contexte_.fenetre();
    relie(&fenetre, {"renom", "RenommerFic", "PMRenommer"}, this, [this] { renomClick(); });
    relie(&fenetre, {"DupliFic", "Dupliquer1", "Dupliq"}, this, [this] { Dupliquer1Click(); });
    controleNomme<QListWidget>(&fenetre, "Fichiers")->installEventFilter(this);
}

bool CommandesRenommer::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() == Qt::Key_Space && touche->modifiers() == Qt::NoModifier) {
            renomClick();
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}

void CommandesRenommer::renomClick() { commande(false); }

void CommandesRenommer::Dupliquer1Click() { commande(true); }

void CommandesRenommer::commande(bool duplication) {
    if (contexte_.occupe() || contexte_.NbSelectionnes() == 0 || !contexte_.ControleModif())
        return;
    const QString dossier = contexte_.RepCourant();
    const QString nom = contexte_.nomCourant();
    PortsFenetre ports(contexte_, remplace_, !duplication, contexte_.NbSelectionnes());
    if (duplication) {
        if (nom.isEmpty()) {
            QApplication::beep();
            return;
        }
        if (!PlaceSuffisante(dossier + nom, dossier + nom, ports)) {
            contexte_.BoiteMessage(QStringLiteral("M"), 101, 1);
            return;
        }
    }
    const QStringList noms = contexte_.nomsSelectionnes();
    const bool serie = noms.size() > 1;
    const QString titre = contexte_.Libelle(duplication ? 104 : 114);
    if (serie)
        renommer_.prepareSerie(titre, dossier);
    else
        renommer_.prepareSeul(titre, nomSansExtension(nom), extensionDe(nom), dossier);
    const int resultat = renommer_.montre();
    const QString champ = serie ? renommer_.compteur() : renommer_.nom();
    if (champ.isEmpty()) {
        contexte_.BoiteMessage(QStringLiteral("M"), 330, 2);
        return;
    }
    if (resultat != (serie ? TFicheRenommer::Serie : TFicheRenommer::Ok) || (!serie && nom.isEmpty()))
        return;
    // Enter may confirm a name the dialog itself refused.
    if (!serie && !NomValide(champ)) {
        contexte_.BoiteMessage(QStringLiteral("M"), 330, 2);
        return;
    }
    RenommageSerie::Bilan bilan;
    {
        const GardeOccupation garde = contexte_.occupation();
        if (!garde)
            return;
        RenommageSerie renommage(ports);
        bilan = serie ? renommage.serie(dossier, noms, renommer_.racine(), renommer_.compteur(), duplication)
                      : renommage.seul(dossier, nom, renommer_.nom() + renommer_.extension(), duplication);
    }
    if (!bilan.compteurSuivant.isEmpty())
        renommer_.setCompteur(bilan.compteurSuivant);
    if (!duplication)
        contexte_.afficheMessage(contexte_.Titre());
    contexte_.ActuListe();
}
