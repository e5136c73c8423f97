#include "LotCopie.h"

#include "core/acces/ListeLiens.h"

#include <QFileInfo>

bool PlaceSuffisante(const QString& source, const QString& cible, PortsCopie& ports) {
    if (ports.controleTailleDesactive())
        return true;
    const QFileInfo info(source);
    const qint64 taille = info.exists() ? info.size() : 0;
    const qint64 libre = ports.espaceLibre(cible);
    return libre >= 0 && libre >= taille;
}

int CopieControlee(const QString& source, const QString& cible, PortsCopie& ports, bool durable) {
    if (!PlaceSuffisante(source, cible, ports)) {
        ports.signale(ports.Libelle(68) + u' ' + source, 2);
        return Copie::PlaceInsuffisante;
    }
    if (!QFileInfo::exists(source)) {
        ports.signale(ports.Libelle(69), 2);
        return Copie::SourceAbsente;
    }
    const QString erreur = fichiers::copieFichier(
        source, cible, [&ports](qint64 copies, qint64 total) { return ports.progression(copies, total); },
        durable);
    ports.progression(0, 0);
    if (!erreur.isEmpty()) {
        ports.signale(QStringLiteral("Copie impossible :\r%1\r--> %2\r%3").arg(source, cible, erreur), 2);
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
        // A file written over itself (the same folder by another path) would be lost by a move.
        if (fichiers::memeFichier(source, cible))
            continue;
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
                                        : CopieControlee(source, cible, ports_) == Copie::Faite;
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
        ports_.avise(QString::number(bilan.liensModifies) + QStringLiteral(" Accès direct(s) modifié(s)"));
    return bilan;
}

bool LotCopie::deplace(const QString& source, const QString& cible, bool remplace, Bilan& bilan) {
    // On the same volume the file system moves the file in one step; a target that appeared
    // meanwhile is never replaced unless the user said so.
    if (!fichiers::renommeFichier(source, cible, remplace).isEmpty()) {
        if (CopieControlee(source, cible, ports_, true) != Copie::Faite)
            return false;
        // The source goes only once its copy is whole; otherwise both files stay.
        if (QFileInfo(cible).size() != QFileInfo(source).size() || !fichiers::supprimeFichier(source))
            ports_.signale(ports_.Libelle(72) + u'\r' + source, 2);
    }
    ++bilan.faits;
    // The link follows the file, even when the source could not be deleted.
    if (ListeLiens* liens = ports_.liens()) {
        const int index = liens->ChercheCible(source);
        if (index >= 0) {
            liens->recible(index, cible);
            ++bilan.liensModifies;
        }
    }
    return true;
}
