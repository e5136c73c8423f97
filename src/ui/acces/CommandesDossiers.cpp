/*
 * Owns the folder chooser and the folder manager, and sends every destination question through
 * demande(). demande() sets choixOuvert_ while the question is open, so a nested request gets an
 * empty answer instead of a second chooser. The chooser receives gereDossiers() so it can open the
 * manager, and the manager receives choixSiPossible() so it can ask for a destination. While the
 * chooser is showing, that request returns nothing. ChoixDestination() starts from the last
 * destination, or from the program's folder when that cannot be entered. It records a non-empty
 * answer and then restores the working folder to the main window's.
 */
#include "CommandesDossiers.h"

#include "NavigationDossiers.h"
#include "TChoixRep.h"
#include "TGesRep.h"
#include "core/acces/ListeLiens.h"
#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QDir>

CommandesDossiers::CommandesDossiers(Controles controles, Paroles& paroles, Occupation& occupation,
                                     RegleCommandes& regle, SelectionListe& selection,
                                     ParcoursListe& parcours, ImageCourante& affichee,
                                     Session& session, ListeLiens& liens, InviteFichiers& questions,
                                     QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session), liens_(liens), questions_(questions) {
    // The chooser and the manager each get a callback into this object, which lets each open the
    // other while choixOuvert_ stops a loop.
    choixRep_ = new TChoixRep(
        paroles_, selection_, session_, liens_, favoris_,
        [this](const QString& dossier) { return gereDossiers(dossier); },
        controles_.parentDialogues());
    gesRep_ = new TGesRep(
        paroles_, selection_, parcours_, session_, [this] { return choixSiPossible(); },
        controles_.parentDialogues());
    controles_.relie({"BtDestin"}, this, [this] { BtDestinClick(); });
    controles_.relie({"SpeedButton2"}, this, [this] { SpeedButton2Click(); });
}

CommandesDossiers::~CommandesDossiers() = default;

void CommandesDossiers::chargeFavoris() {
    // The file path is label 47 appended to the program's folder.
    const QString chemin = session_.dossierProgramme() + paroles_.Libelle(47);
    if (!favoris_.charge(chemin))
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(483) + u'\r' + chemin, -1, 2);
}

bool CommandesDossiers::placeChoix() { return choixRep_->navigation().vaA(derniereDestination_); }

std::optional<QString> CommandesDossiers::choixSiPossible() {
    // Nothing rather than an empty text, so the manager can tell an open chooser from a cancelled
    // choice.
    if (choixOuvert_)
        return std::nullopt;
    return ChoixDestination();
}

QString CommandesDossiers::montreChoix(const QString& depart) {
    // Goes through demande() alone, so neither the last destination nor the working folder
    // changes.
    return demande({QString(), depart});
}

QString CommandesDossiers::demande(const DemandeDestination& demande) {
    if (choixOuvert_)
        return {};
    // Any destination request made while this question is open returns empty.
    choixOuvert_ = true;
    const QString choisi = questions_.destination(demande);
    choixOuvert_ = false;
    return choisi;
}

QString CommandesDossiers::ChoixDestination(const QString& titre) {
    if (choixOuvert_)
        return {};
    // The chooser always starts from a folder it can enter.
    if (!dossierEntrable(derniereDestination_))
        derniereDestination_ = session_.dossierProgramme();
    const QString choisi = demande({titre, derniereDestination_});
    if (choisi.isEmpty())
        return {};
    // Only a real choice becomes the last destination; a cancel keeps the old one.
    derniereDestination_ = choisi;
    // Browsing moved the working folder; names relative to it expect the main window's.
    if (!QDir::setCurrent(selection_.RepCourant())) {
        // When the main list's folder cannot be made current again, the folder remembered for its
        // volume is forgotten and the list falls back to the program's folder.
        paroles_.BoiteMessage(QStringLiteral("M"), 70, 2);
        session_.RepDisk()[volumeDe(selection_.RepCourant())] = QString();
        parcours_.ouvreDossierListe(session_.dossierProgramme());
    }
    return derniereDestination_;
}

void CommandesDossiers::BtDestinClick() {
    // Stops when the command is not allowed or when ControleModif() returns false.
    if (!regle_.permet("BtDestin") || !affichee_.ControleModif())
        return;
    // Kept so that it can be reopened if the chosen folder fails to open.
    const QString avant = selection_.RepCourant();
    const QString choisi = ChoixDestination(paroles_.Libelle(120) + QStringLiteral("..."));
    if (choisi.isEmpty())
        return;
    // The chooser's answer ends with a separator, which is removed before the folder is opened.
    const QString dossier = sansSeparateurFinal(choisi);
    if (!parcours_.ouvreDossierListe(dossier)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 43, 2);
        parcours_.ouvreDossierListe(avant);
    }
    // Shown and focused whether the chosen folder or the previous one ended up open.
    parcours_.montreDossiers();
    parcours_.FocusListe();
    occupation_.afficheMessage(dossier);
}

void CommandesDossiers::SpeedButton2Click() {
    if (!regle_.permet("SpeedButton2"))
        return;
    // The manager starts on the current folder and returns the folder to show next; the list is
    // refreshed only when that folder opens.
    const QString fin = gereDossiers(selection_.RepCourant());
    if (parcours_.ouvreDossierListe(fin))
        parcours_.ActuListe();
}

QString CommandesDossiers::gereDossiers(const QString& dossier) { return gesRep_->montre(dossier); }
