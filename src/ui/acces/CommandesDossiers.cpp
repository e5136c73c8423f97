#include "CommandesDossiers.h"

#include "NavigationDossiers.h"
#include "TChoixRep.h"
#include "TGesRep.h"
#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"

#include <QDir>

CommandesDossiers::CommandesDossiers(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    choixRep_ = new TChoixRep(contexte_, favoris_,
                              [this](const QString& dossier) { return gereDossiers(dossier); },
                              &fenetre);
    gesRep_ = new TGesRep(contexte_, [this] { return choixSiPossible(); }, &fenetre);
    relie(&fenetre, {"BtDestin"}, this, [this] { BtDestinClick(); });
    relie(&fenetre, {"SpeedButton2"}, this, [this] { SpeedButton2Click(); });
}

CommandesDossiers::~CommandesDossiers() = default;

void CommandesDossiers::chargeFavoris() {
    const QString chemin = contexte_.dossierProgramme() + contexte_.Libelle(47);
    if (!favoris_.charge(chemin))
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(483) + u'\r' + chemin, -1, 2);
}

bool CommandesDossiers::placeChoix() { return choixRep_->navigation().vaA(derniereDestination_); }

std::optional<QString> CommandesDossiers::choixSiPossible() {
    if (choixOuvert_)
        return std::nullopt;
    return ChoixDestination();
}

QString CommandesDossiers::montreChoix(const QString& depart) {
    if (choixOuvert_)
        return {};
    choixRep_->navigation().vaA(depart);
    choixRep_->poseLibelles();
    choixOuvert_ = true;
    const bool ok = choixRep_->montre();
    choixOuvert_ = false;
    return ok ? avecSeparateur(choixRep_->choisi()) : QString();
}

QString CommandesDossiers::ChoixDestination(const QString& titre) {
    if (choixOuvert_)
        return {};
    if (!titre.isEmpty())
        choixRep_->setWindowTitle(titre);
    if (!dossierEntrable(derniereDestination_))
        derniereDestination_ = contexte_.dossierProgramme();
    const QString choisi = montreChoix(derniereDestination_);
    if (choisi.isEmpty())
        return {};
    derniereDestination_ = choisi;
    // Browsing moved the working folder; names relative to it expect the main window's.
    if (!QDir::setCurrent(contexte_.RepCourant())) {
        contexte_.BoiteMessage(QStringLiteral("M"), 70, 2);
        contexte_.RepDisk()[volumeDe(contexte_.RepCourant())] = QString();
        contexte_.ouvreDossierListe(contexte_.dossierProgramme());
    }
    return derniereDestination_;
}

void CommandesDossiers::BtDestinClick() {
    if (contexte_.occupe() || !contexte_.ControleModif())
        return;
    const QString avant = contexte_.RepCourant();
    const QString choisi = ChoixDestination(contexte_.Libelle(120) + QStringLiteral("..."));
    if (choisi.isEmpty())
        return;
    const QString dossier = sansSeparateurFinal(choisi);
    if (!contexte_.ouvreDossierListe(dossier)) {
        contexte_.BoiteMessage(QStringLiteral("M"), 43, 2);
        contexte_.ouvreDossierListe(avant);
    }
    contexte_.montreDossiers();
    contexte_.FocusListe();
    contexte_.afficheMessage(dossier);
}

void CommandesDossiers::SpeedButton2Click() {
    if (contexte_.occupe())
        return;
    const QString fin = gereDossiers(contexte_.RepCourant());
    if (contexte_.ouvreDossierListe(fin))
        contexte_.ActuListe();
}

QString CommandesDossiers::gereDossiers(const QString& dossier) { return gesRep_->montre(dossier); }
