/*
 * Routes the rename and duplicate commands, from their controls or from Space in the file list,
 * into `commande`, which does the work in a fixed order. It checks the selection and any unsaved
 * edits, then fills the shared rename dialog in single or series mode and reads back its answer.
 * It then runs a `RenommageSerie` batch under the busy guard and refreshes the list. The
 * `PortsFenetre` built for each run carries the window's questions and reports into the batch.
 * Only a rename hands the batch the links list; a duplication passes none.
 */
#include "CommandesRenommer.h"

#include "PortsFenetre.h"
#include "TFicheRenommer.h"
#include "core/acces/ListeLiens.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/fichiers/RenommageSerie.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

CommandesRenommer::CommandesRenommer(Controles controles, Paroles& paroles, Occupation& occupation,
                                     RegleCommandes& regle, SelectionListe& selection,
                                     ParcoursListe& parcours, ImageCourante& affichee,
                                     Session& session, ListeLiens& liens, TFicheRenommer& renommer,
                                     TRemplace& remplace, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session), liens_(liens), renommer_(renommer), remplace_(remplace) {
    // The three names listed go to one handler, so each of them passes through the rule check in
    // `renomClick`.
    controles_.relie({"renom", "RenommerFic", "PMRenommer"}, this, [this] { renomClick(); });
    controles_.relie({"DupliFic", "Dupliquer1", "Dupliq"}, this, [this] { Dupliquer1Click(); });
    // From here on, key events of the list reach `eventFilter` below.
    parcours_.ecouteTouches(this);
}

bool CommandesRenommer::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(e);
        // Keys of the list are held only by a running operation: the question to save the
        // edits first stands for the lock of the button.
        if (touche->key() == Qt::Key_Space && touche->modifiers() == Qt::NoModifier) {
            // Space is consumed even while an operation runs, so it never reaches the list then.
            // This path reaches `commande` without the `regle_` check. Space held with any
            // modifier passes through untouched.
            if (!occupation_.occupe())
                commande(false);
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}

void CommandesRenommer::renomClick() {
    // The rule for "renom" can refuse the command; the duplicate handler checks "DupliFic" the
    // same way.
    if (regle_.permet("renom"))
        commande(false);
}

void CommandesRenommer::Dupliquer1Click() {
    if (regle_.permet("DupliFic"))
        commande(true);
}

// `duplication` picks copy or rename; the dialog, the batch call and the closing steps all branch
// on it.
void CommandesRenommer::commande(bool duplication) {
    // Nothing happens without a selection, or when `ControleModif` returns false.
    if (selection_.NbSelectionnes() == 0 || !affichee_.ControleModif())
        return;
    const QString dossier = selection_.RepCourant();
    const QString nom = selection_.nomCourant();
    // A copy leaves the original in place, so no links list is passed for it. The selection count
    // decides which buttons the replace question offers.
    PortsFenetre ports(paroles_, occupation_, session_, remplace_, duplication ? nullptr : &liens_,
                       selection_.NbSelectionnes());
    if (duplication) {
        if (nom.isEmpty()) {
            QApplication::beep();
            return;
        }
        // The current file is given as both source and target, so the space check is made for one
        // copy of it beside itself.
        if (!PlaceSuffisante(dossier + nom, dossier + nom, ports)) {
            paroles_.BoiteMessage(QStringLiteral("M"), 101, 1);
            return;
        }
    }
    const QStringList noms = selection_.nomsSelectionnes();
    // A series is chosen only when more than one name is selected; a single selection uses the
    // single-file form even for a duplication.
    const bool serie = noms.size() > 1;
    const QString titre = paroles_.Libelle(duplication ? 104 : 114);
    if (serie)
        renommer_.prepareSerie(titre, dossier);
    else
        renommer_.prepareSeul(titre, nomSansExtension(nom), extensionDe(nom), dossier);
    const int resultat = renommer_.montre();
    // The field that must not be empty follows the mode: the counter in a series, the new name for
    // one file.
    const QString champ = serie ? renommer_.compteur() : renommer_.nom();
    if (champ.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M"), 330, 2);
        return;
    }
    // Each mode accepts only its own closing button: Serie for a series, Ok for one file. Annule
    // or the other mode's button ends the command. A single rename also stops if the current name
    // is empty.
    if (resultat != (serie ? TFicheRenommer::Serie : TFicheRenommer::Ok) || (!serie && nom.isEmpty()))
        return;
    // Enter may confirm a name the dialog itself refused.
    if (!serie && !NomValide(champ)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 330, 2);
        return;
    }
    RenommageSerie::Bilan bilan;
    {
        // A false guard means another operation holds it, and nothing is changed. The enclosing
        // block releases the guard before the counter and the list are updated.
        const GardeOccupation garde = occupation_.occupation();
        if (!garde)
            return;
        RenommageSerie renommage(ports);
        // A series passes root and counter; a single file passes the new full name, which is the
        // edited name plus the unchanged extension.
        bilan = serie ? renommage.serie(dossier, noms, renommer_.racine(), renommer_.compteur(), duplication)
                      : renommage.seul(dossier, nom, renommer_.nom() + renommer_.extension(), duplication);
    }
    // An empty proposal leaves the dialog's counter as the user left it.
    if (!bilan.compteurSuivant.isEmpty())
        renommer_.setCompteur(bilan.compteurSuivant);
    if (!duplication)
        occupation_.afficheMessage(occupation_.Titre());
    // The list is refreshed after both renames and duplications, so new or changed names appear.
    parcours_.ActuListe();
}
