/*
 * Sends the selected files to the trash, changes the case of their names, and renames the focused
 * file's ".jpeg" name to ".jpg". Each handler checks its permission or the busy state and the
 * unsaved edits of the shown picture, acts on the files, then rereads the list through ActuListe.
 * The trash goes through SupprimeFichiers, which asks its own question, works under the occupation
 * guard, removes the links of the files that really left and lists the files that stayed with
 * their reasons.
 */
#include "CommandesNoms.h"

#include "core/acces/ListeLiens.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/NomsEtCorbeille.h"
#include "core/shell/Invite.h"
#include "platform/Corbeille.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"

#include <QFileInfo>

namespace {

// At most this many names in the question; the others are counted.
constexpr int kNomsMontres = 12;

// Builds the confirmation text: 15 files give the plural question, the first 12 names in brackets
// and "... et 3 autres", each on its own line.
QString questionCorbeille(const QStringList& chemins) {
    QStringList noms;
    for (const QString& chemin : chemins)
        noms.append(QFileInfo(chemin).fileName());
    QString texte = noms.size() == 1 ? QStringLiteral("Mettre ce fichier à la corbeille ?")
                                     : QStringLiteral("Mettre ces %1 fichiers à la corbeille ?").arg(noms.size());
    for (int i = 0; i < noms.size() && i < kNomsMontres; ++i)
        texte += QStringLiteral("\r[ ") + noms[i] + QStringLiteral(" ]");
    if (noms.size() > kNomsMontres)
        texte += QStringLiteral("\r... et %1 autres").arg(noms.size() - kNomsMontres);
    return texte;
}

} // namespace

CommandesNoms::CommandesNoms(Controles controles, Paroles& paroles, Occupation& occupation,
                             RegleCommandes& regle, SelectionListe& selection,
                             ParcoursListe& parcours, ImageCourante& affichee, ListeLiens& liens,
                             QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      liens_(liens) {
    controles_.relie({"Poubelle", "SupprimerFic", "PMSupprimer"}, this, [this] { BtSupprClick(); });
    controles_.relie({"minuscules1"}, this, [this] { minuscules1Click(); });
    controles_.relie({"NOMENMAJUSCULES1"}, this, [this] { NOMENMAJUSCULES1Click(); });
    controles_.relie({"jpegjpg1"}, this, [this] { jpegjpg1Click(); });
}

void CommandesNoms::BtSupprClick() {
    // Not offered on the Html tab; every selected name is joined to the current folder.
    if (regle_.situation().onglet == SituationCommandes::Html || !regle_.permet("Poubelle") ||
        selection_.nomCourant().isEmpty() || !affichee_.ControleModif())
        return;
    const QString dossier = selection_.RepCourant();
    QStringList chemins;
    for (const QString& nom : selection_.nomsSelectionnes())
        chemins.append(dossier + nom);
    // A false result means nothing was attempted, so the picture and the list stay as they are.
    if (!SupprimeFichiers(chemins))
        return;
    // The edit count is zeroed and the modified state shown again before the list is reread.
    affichee_.image().nbModifs = 0;
    affichee_.EtatModif();
    parcours_.ActuListe();
}

bool CommandesNoms::SupprimeFichiers(const QStringList& chemins) {
    // The whole list is refused when too long; no file is asked about or moved.
    if (listeSuppression(chemins).size() > kLongueurMaxSuppression) {
        paroles_.MessageSimple(QStringLiteral("Trop de fichiers à supprimer..."));
        return false;
    }
    // Our own question, naming the files; a declined one changes nothing, links included.
    if (paroles_.BoiteMessage(QStringLiteral("d") + questionCorbeille(chemins), -1, 4) !=
        Reponse::Oui)
        return false;
    BilanCorbeille bilan;
    {
        const GardeOccupation garde = occupation_.occupation();
        if (!garde)
            return false;
        // The result separates the paths that went to the trash from those refused with a reason.
        bilan = metFichiersALaCorbeille(chemins, metALaCorbeille);
    }
    // A link goes only with a file that really went to the trash.
    int liensRetires = 0;
    // Links are looked up only for files that left; each found one is removed and counted.
    for (const QString& chemin : bilan.partis) {
        const int index = liens_.ChercheCible(chemin);
        if (index >= 0) {
            liens_.retire(index);
            ++liensRetires;
        }
    }
    if (!bilan.refus.isEmpty()) {
        QString texte = QStringLiteral("Ces fichiers n'ont pas été mis à la corbeille et restent en place :");
        // Only the reasons are listed, one per line.
        for (const auto& [chemin, raison] : bilan.refus)
            texte += u'\r' + raison;
        paroles_.BoiteMessage(QStringLiteral("M") + texte, -1, 2);
    }
    if (liensRetires > 0)
        paroles_.MessageSimple(QString::number(liensRetires) +
                               QStringLiteral(" Accès direct(s) supprimé(s)"));
    // True as soon as the attempt was made, even with refusals, so the caller still rereads the
    // list.
    return true;
}

void CommandesNoms::minuscules1Click() { changeCasses(false); }

void CommandesNoms::NOMENMAJUSCULES1Click() { changeCasses(true); }

void CommandesNoms::changeCasses(bool majuscules) {
    // Only the busy state is checked here, not a command permission.
    if (occupation_.occupe() || selection_.nomCourant().isEmpty() || !affichee_.ControleModif())
        return;
    const QString dossier = selection_.RepCourant();
    for (const QString& nom : selection_.nomsSelectionnes()) {
        const QString nouveau = majuscules ? nomEnMajuscules(nom) : nomEnMinuscules(nom);
        // The first file that cannot change stops the others, which stay as they are.
        if (const QString raison = changeCasse(dossier, nom, nouveau); !raison.isEmpty()) {
            paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(majuscules ? 148 : 147) +
                                      QStringLiteral("\r[ ") + nom + QStringLiteral(" ]\r") +
                                      raison,
                                  -1, 2);
            break;
        }
    }
    // Reread even after a failure, so the names already changed appear in the list.
    parcours_.ActuListe();
}

void CommandesNoms::jpegjpg1Click() {
    if (!regle_.permet("jpegjpg1") || selection_.nomCourant().isEmpty() ||
        !affichee_.ControleModif())
        return;
    const QString nom = selection_.nomCourant();
    // An empty new name means the file has no ".jpeg" name to change, which gives message 117 with
    // no reason.
    const QString nouveau = nomJpg(nom);
    const QString dossier = selection_.RepCourant();
    // The ".jpg" name must be free: another file of that name is never replaced.
    const QString raison = nouveau.isEmpty() ? QString()
                                             : fichiers::renommeFichier(dossier + nom, dossier + nouveau, false);
    if (nouveau.isEmpty() || !raison.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(117) +
                                  (raison.isEmpty() ? QString() : u'\r' + raison),
                              -1, 2);
        return;
    }
    parcours_.ActuListe();
}
