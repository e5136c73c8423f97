#include "CommandesNoms.h"

#include "core/acces/ListeLiens.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/NomsEtCorbeille.h"
#include "core/shell/Invite.h"
#include "platform/Corbeille.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"

#include <QFileInfo>

namespace {

// At most this many names in the question; the others are counted.
constexpr int kNomsMontres = 12;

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

CommandesNoms::CommandesNoms(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    relie(&fenetre, {"Poubelle", "SupprimerFic", "PMSupprimer"}, this, [this] { BtSupprClick(); });
    relie(&fenetre, {"minuscules1"}, this, [this] { minuscules1Click(); });
    relie(&fenetre, {"NOMENMAJUSCULES1"}, this, [this] { NOMENMAJUSCULES1Click(); });
    relie(&fenetre, {"jpegjpg1"}, this, [this] { jpegjpg1Click(); });
}

void CommandesNoms::BtSupprClick() {
    if (contexte_.situation().onglet == SituationCommandes::Html || contexte_.occupe() ||
        contexte_.nomCourant().isEmpty() || !contexte_.ControleModif())
        return;
    const QString dossier = contexte_.RepCourant();
    QStringList chemins;
    for (const QString& nom : contexte_.nomsSelectionnes())
        chemins.append(dossier + nom);
    if (!SupprimeFichiers(chemins))
        return;
    contexte_.image().nbModifs = 0;
    contexte_.EtatModif();
    contexte_.ActuListe();
}

bool CommandesNoms::SupprimeFichiers(const QStringList& chemins) {
    if (listeSuppression(chemins).size() > kLongueurMaxSuppression) {
        contexte_.MessageSimple(QStringLiteral("Trop de fichiers à supprimer..."));
        return false;
    }
    // Our own question, naming the files; a declined one changes nothing, links included.
    if (contexte_.BoiteMessage(QStringLiteral("d") + questionCorbeille(chemins), -1, 4) != Reponse::Oui)
        return false;
    BilanCorbeille bilan;
    {
        const GardeOccupation garde = contexte_.occupation();
        if (!garde)
            return false;
        bilan = metFichiersALaCorbeille(chemins, metALaCorbeille);
    }
    // A link goes only with a file that really went to the trash.
    int liensRetires = 0;
    for (const QString& chemin : bilan.partis) {
        const int index = contexte_.liens().ChercheCible(chemin);
        if (index >= 0) {
            contexte_.liens().retire(index);
            ++liensRetires;
        }
    }
    if (!bilan.refus.isEmpty()) {
        QString texte = QStringLiteral("Ces fichiers n'ont pas été mis à la corbeille et restent en place :");
        for (const auto& [chemin, raison] : bilan.refus)
            texte += u'\r' + raison;
        contexte_.BoiteMessage(QStringLiteral("M") + texte, -1, 2);
    }
    if (liensRetires > 0)
        contexte_.MessageSimple(QString::number(liensRetires) + QStringLiteral(" Accès direct(s) supprimé(s)"));
    return true;
}

void CommandesNoms::minuscules1Click() { changeCasses(false); }

void CommandesNoms::NOMENMAJUSCULES1Click() { changeCasses(true); }

void CommandesNoms::changeCasses(bool majuscules) {
    if (contexte_.occupe() || contexte_.nomCourant().isEmpty() || !contexte_.ControleModif())
        return;
    const QString dossier = contexte_.RepCourant();
    for (const QString& nom : contexte_.nomsSelectionnes()) {
        const QString nouveau = majuscules ? nomEnMajuscules(nom) : nomEnMinuscules(nom);
        // The first file that cannot change stops the others, which stay as they are.
        if (const QString raison = changeCasse(dossier, nom, nouveau); !raison.isEmpty()) {
            contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(majuscules ? 148 : 147) +
                                       QStringLiteral("\r[ ") + nom + QStringLiteral(" ]\r") + raison,
                                   -1, 2);
            break;
        }
    }
    contexte_.ActuListe();
}

void CommandesNoms::jpegjpg1Click() {
    if (contexte_.occupe() || contexte_.nomCourant().isEmpty() || !contexte_.ControleModif())
        return;
    const QString nom = contexte_.nomCourant();
    const QString nouveau = nomJpg(nom);
    const QString dossier = contexte_.RepCourant();
    // The ".jpg" name must be free: another file of that name is never replaced.
    const QString raison = nouveau.isEmpty() ? QString()
                                             : fichiers::renommeFichier(dossier + nom, dossier + nouveau, false);
    if (nouveau.isEmpty() || !raison.isEmpty()) {
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(117) +
                                   (raison.isEmpty() ? QString() : u'\r' + raison),
                               -1, 2);
        return;
    }
    contexte_.ActuListe();
}
