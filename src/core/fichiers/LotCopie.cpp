#include "LotCopie.h"

#include "NomsFichiers.h"
#include "core/acces/ListeLiens.h"

#include <algorithm>

namespace {

// A file that could not be written, named with its target and the reason, as an error.
void signaleEchec(PortsCopie& ports, const QString& source, const QString& cible, const QString& raison) {
    ports.signale(QStringLiteral("Copie impossible :\r%1\r--> %2\r%3").arg(source, cible, raison), 2);
}

} // namespace

bool PlaceSuffisante(const QString& source, const QString& cible, PortsCopie& ports) {
    if (ports.controleTailleDesactive())
        return true;
    const qint64 taille = std::max<qint64>(fichiers::tailleFichier(source), 0);
    const qint64 libre = ports.espaceLibre(cible);
    return libre >= 0 && libre >= taille;
}

int CopieControlee(const QString& source, const QString& cible, PortsCopie& ports, bool remplace,
                   bool durable) {
    if (!PlaceSuffisante(source, cible, ports)) {
        ports.signale(ports.Libelle(68) + u' ' + source, 2);
        return Copie::PlaceInsuffisante;
    }
    if (fichiers::tailleFichier(source) < 0) {
        ports.signale(ports.Libelle(69), 2);
        return Copie::SourceAbsente;
    }
    const QString erreur = fichiers::copieFichier(
        source, cible, remplace,
        [&ports](qint64 copies, qint64 total) { return ports.progression(copies, total); }, durable);
    ports.progression(0, 0);
    if (!erreur.isEmpty()) {
        signaleEchec(ports, source, cible, erreur);
        return Copie::Echec;
    }
    return Copie::Faite;
}

ReponsesRemplacement::Suite ReponsesRemplacement::pour(PortsCopie& ports, const QString& source,
                                                       const QString& cible, bool occupee) {
    if (occupee && etat_ != Remplacement::ToutRemplacer)
        etat_ = ports.DemandeRemplacer(source, cible);
    if (etat_ == Remplacement::Annuler)
        return Arreter;
    if (etat_ == Remplacement::Passer) {
        etat_ = Remplacement::Remplacer;
        return Passer;
    }
    return Ecrire;
}

bool RenommeExistant(const QString& cible, InviteFichiers& questions, PortsAvis& avis) {
    // The path is split on its last "/" by hand: the name may hold bytes that are not UTF-8.
    const qsizetype barre = cible.lastIndexOf(u'/');
    const QString dossier = cible.left(barre + 1);
    const QString nom = cible.mid(barre + 1);
    DemandeRenommage demande;
    demande.titre = avis.Libelle(114);
    demande.dossier = dossier;
    demande.nom = nomSansExtension(nom);
    demande.extension = extensionDe(nom);
    const ReponseRenommage reponse = questions.renommage(demande);
    if (reponse.nom.isEmpty() ||
        (reponse.resultat == ReponseRenommage::Ok && !NomValide(reponse.nom))) {
        avis.signale(avis.Libelle(330), 2);
        return false;
    }
    const QString nouveau = reponse.nom + demande.extension;
    if (reponse.resultat != ReponseRenommage::Ok || nouveau == nom)
        return false;
    const QString chemin = dossier + nouveau;
    if (fichiers::nomPris(chemin)) {
        avis.avise(QStringLiteral("ERREUR : Fichier existant - trouver un autre nom!"));
        return false;
    }
    if (!fichiers::renommeFichier(cible, chemin, false).isEmpty()) {
        avis.signale(avis.Libelle(112), 2);
        return false;
    }
    avis.avise(QStringLiteral("Image sauvegardée: \r --> ") + chemin);
    return true;
}

LotCopie::Bilan LotCopie::execute(const QString& dossier, const QStringList& noms,
                                  const QString& destination) {
    Bilan bilan;
    ReponsesRemplacement reponses;
    ports_.afficheMessage(ports_.Libelle(deplacement_ ? 315 : 313));
    const QString titreAvant = ports_.titre();
    if (deplacement_)
        ports_.setTitre(ports_.Libelle(97));
    bool interrompu = false;
    for (const QString& nom : noms) {
        const QString source = dossier + nom;
        const QString cible = destination + nom;
        // A file written over itself (the target is a link to it, or its folder by another
        // path) would be lost by a move: nothing is done, and the user is told why.
        if (fichiers::memeFichier(source, cible)) {
            signaleEchec(ports_, source, cible, QStringLiteral("c'est le même fichier, sous un autre chemin"));
            interrompu = true;
            break;
        }
        const bool existe = fichiers::nomPris(cible);
        const ReponsesRemplacement::Suite suite = reponses.pour(ports_, source, cible, existe);
        if (suite == ReponsesRemplacement::Arreter) {
            interrompu = true;
            break;
        }
        if (suite == ReponsesRemplacement::Passer)
            continue;
        ports_.setTitre(ports_.Libelle(deplacement_ ? 98 : 94) + u' ' + source);
        const bool ecrit = deplacement_ ? deplace(source, cible, existe, bilan)
                                        : CopieControlee(source, cible, ports_, existe) == Copie::Faite;
        if (!ecrit) {
            interrompu = true;
            break;
        }
        if (!deplacement_)
            ++bilan.faits;
        ports_.setTitre(titreAvant);
    }
    ports_.setTitre(titreAvant);
    bilan.complet = !interrompu;
    // The closing message says the batch ended only when it did.
    if (bilan.complet)
        ports_.afficheMessage(ports_.Libelle(deplacement_ ? 316 : 314));
    else
        ports_.afficheMessage(QString());
    if (bilan.liensModifies > 0)
        ports_.avise(ListeLiens::avisModifies(bilan.liensModifies));
    return bilan;
}

bool LotCopie::deplace(const QString& source, const QString& cible, bool remplace, Bilan& bilan) {
    // On the same volume the file system moves the file in one step; elsewhere it is copied.
    // Either way a target that appeared meanwhile is never replaced unless the user said so.
    if (!fichiers::renommeFichier(source, cible, remplace).isEmpty()) {
        if (CopieControlee(source, cible, ports_, remplace, true) != Copie::Faite)
            return false;
        // The source goes only once its copy is whole; otherwise both files stay.
        if (fichiers::tailleFichier(cible) != fichiers::tailleFichier(source) || !fichiers::supprimeFichier(source))
            ports_.signale(ports_.Libelle(72) + u'\r' + source, 2);
    }
    ++bilan.faits;
    // The link follows the file, even when the source could not be deleted.
    if (ListeLiens* liens = ports_.liens(); liens && liens->suit(source, cible) >= 0)
        ++bilan.liensModifies;
    return true;
}
