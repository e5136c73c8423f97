/*
 * Wires the direct-access controls to the list of links held here. charge() fills the list from
 * the link file, and the list's change callback rebuilds the combo box. Picking a row goes to the
 * link's target and then empties the box again. "!" proposes the shown picture or the current
 * folder as a new link, and "+/-" opens the manager; in both cases the lines the manager returns
 * replace the list.
 */
#include "CommandesAcces.h"

#include "TFAccesDirect.h"
#include "core/acces/FichierLignes.h"
#include "core/acces/LiensAcces.h"
#include "core/browse/EtatFichier.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QComboBox>
#include <QDir>

CommandesAcces::CommandesAcces(Controles controles, Paroles& paroles, Occupation& occupation,
                               RegleCommandes& regle, SelectionListe& selection,
                               ParcoursListe& parcours, ImageCourante& affichee, Session& session,
                               QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session) {
    accesDirect_ = controles_.controle<QComboBox>("AccesDirect");
    // The manager dialog is made once here and reused each time either button opens it.
    gestionnaire_ = new TFAccesDirect(paroles_, selection_, session_, controles_.parentDialogues());
    // Set in the constructor, before charge() can run, so the first load already fills the combo
    // box.
    liens_.setSurChangement([this] { montreListe(); });
    connect(accesDirect_, &QComboBox::activated, this, [this](int i) { AccesDirectChange(i); });
    controles_.relie({"SpeedButton4"}, this, [this] { SpeedButton4Click(); });
    controles_.relie({"SpeedButton1"}, this, [this] { SpeedButton1Click(); });
}

CommandesAcces::~CommandesAcces() = default;

void CommandesAcces::charge() {
    const QString chemin = TFAccesDirect::cheminFichier(session_.dossierProgramme());
    LignesLues lues = lisFichierLignes(chemin);
    // An oversized file is reported with its path, yet the lines that were read still replace the
    // list.
    if (lues.tropGrand)
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(483) + u'\r' + chemin, -1, 2);
    liens_.remplace(std::move(lues.lignes));
}

void CommandesAcces::montreListe() {
    // Each row shows the link's text; the list acts as a menu and keeps an empty box.
    const QSignalBlocker bloque(accesDirect_);
    // Signals are blocked during the rebuild, so clearing and filling the box cannot reach the
    // handler. Each item keeps the whole link line as its data.
    accesDirect_->clear();
    for (const QString& ligne : liens_.liste().lignes())
        accesDirect_->addItem(liens::texte(ligne), ligne);
    accesDirect_->setCurrentIndex(-1);
}

void CommandesAcces::AccesDirectChange(int index) {
    // The box is normally at no selection, so a row is acted on only when its index is in the list
    // and the box shows text.
    if (index < 0 || index >= liens_.liste().taille() || accesDirect_->currentText().isEmpty())
        return;
    const QString cible = liens::cible(liens_.liste().ligne(index));
    // The target is shown as the status message before it is tried, even when it is empty.
    occupation_.afficheMessage(cible);
    if (!cible.isEmpty()) {
        // Navigation is asked to open the folder when the file is absent; message 239 appears only
        // when it still reports failure.
        if (!parcours_.AllerAuFichier(cible, ParcoursListe::FichierAbsent::OuvreDossier))
            paroles_.BoiteMessage(QStringLiteral("M"), 239, 1);
    }
    // Whatever the outcome, the box goes back to no selection and the main list takes over again.
    accesDirect_->setCurrentIndex(-1);
    parcours_.revientALaListe();
}

void CommandesAcces::SpeedButton4Click() {
    if (!regle_.permet("SpeedButton4"))
        return;
    // The candidate target comes from the shown picture's path and the current folder; one already
    // linked is refused before the manager opens.
    const QString cible = liens::cibleProposee(affichee_.image().chemin, selection_.RepCourant());
    if (liens_.ChercheCible(cible) >= 0) {
        paroles_.BoiteMessage(
            QStringLiteral("M Ce fichier/répertoire existe déjà dans les Accès Directs"), -1, 1);
        return;
    }
    // The manager opens with the proposed target filled in and an empty first field.
    gestionnaire_->prepare(QString(), cible);
    ouvreGestionnaire();
}

void CommandesAcces::SpeedButton1Click() {
    if (!regle_.permet("SpeedButton1"))
        return;
    // Both fields empty: the manager opens only to edit the existing links.
    gestionnaire_->prepare(QString(), QString());
    ouvreGestionnaire();
}

void CommandesAcces::ouvreGestionnaire() {
    // The main list takes the manager's back, whether or not anything changed.
    liens_.remplace(gestionnaire_->montre(liens_.liste().lignes()));
}
