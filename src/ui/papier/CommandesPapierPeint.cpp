/*
 * Runs two commands. VoiranimationGIF opens the preview window on the selected file. Papierpeint1
 * asks for a layout, writes the shown picture with its edits into the session's data folder, and,
 * when asked, applies it as wallpaper before reporting. Both dialogs are made once at
 * construction, and the given FondEcran, or a desktop one owned here, does the applying.
 */
#include "CommandesPapierPeint.h"

#include "TEcrPappeint.h"
#include "TGIFAni.h"
#include "core/fichiers/CopieFichier.h"
#include "imaging/ImageWriter.h"
#include "imaging/PictureEditor.h"
#include "platform/FondEcranBureau.h"
#include "ui/app/AttenteFil.h"
#include "ui/app/ImageAffichee.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QDir>

CommandesPapierPeint::CommandesPapierPeint(Controles controles, Paroles& paroles,
                                           RegleCommandes& regle, SelectionListe& selection,
                                           ParcoursListe& parcours, ImageCourante& affichee,
                                           Session& session, InviteFichiers& questions,
                                           FondEcran* fondEcran, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), regle_(regle),
      selection_(selection), parcours_(parcours), affichee_(affichee), session_(session),
      questions_(questions), bureau_(fondEcran ? nullptr : std::make_unique<FondEcranBureau>()),
      fondEcran_(fondEcran ? *fondEcran : *bureau_) {
    dialogue_ = new TEcrPappeint(paroles_, controles_.parentDialogues());
    apercu_ = new TGIFAni(paroles_, session_, controles_.parentDialogues());
    controles_.relie({"Papierpeint1"}, this, [this] { Papierpeint1Click(); });
    controles_.relie({"VoiranimationGIF"}, this, [this] { VoiranimationGIFClick(); });
}

CommandesPapierPeint::~CommandesPapierPeint() = default;

void CommandesPapierPeint::montreApercu(const QString& chemin) {
    apercu_->montre(chemin);
}

void CommandesPapierPeint::VoiranimationGIFClick() {
    if (!regle_.permet("VoiranimationGIF") || selection_.nomCourant().isEmpty())
        return;
    montreApercu(selection_.RepCourant() + selection_.nomCourant());
}

void CommandesPapierPeint::Papierpeint1Click() {
    if (!regle_.permet("Papierpeint1") || selection_.nomCourant().isEmpty() ||
        !affichee_.ControleModif())
        return;
    const std::optional<Disposition> disposition = dialogue_->choisit();
    if (!disposition)
        return;
    // Named after the picture shown, in the program's own folder of the user.
    const QString chemin = affichee_.image().chemin;
    const QString nom =
        chemin.isEmpty() ? selection_.nomCourant() : chemin.mid(chemin.lastIndexOf(u'/') + 1);
    const QString cible = cheminPapierPeint(session_.dossierDonnees(), nom);
    if (!ecrit(cible))
        return;
    QString message = paroles_.Libelle(412);
    if (dialogue_->activer()) {
        QString refus;
        // The wallpaper is applied inside attendsSurUnFil. An empty refusal counts as success;
        // otherwise the refusal's text goes on its own line after the failure message.
        attendsSurUnFil(*controles_.parentDialogues(),
                        [&] { refus = fondEcran_.applique(cible, *disposition); });
        message += u'\r' + (refus.isEmpty() ? paroles_.Libelle(413)
                                            : paroles_.Libelle(484) + u'\r' + refus);
    }
    paroles_.MessageSimple(message);
    parcours_.ActuListe();
}

bool CommandesPapierPeint::ecrit(const QString& cible) {
    if (fichiers::nomPris(cible)) {
        // An existing target is written over only when the answer is Remplacer or ToutRemplacer.
        // Any other answer leaves the file alone and ends the command.
        const int reponse =
            questions_.remplacement({selection_.RepCourant() + selection_.nomCourant(), cible, 1});
        if (reponse != Remplacement::Remplacer && reponse != Remplacement::ToutRemplacer)
            return false;
    }
    // mkpath makes the data folder and any missing parent folders before the write.
    QDir().mkpath(session_.dossierDonnees());
    // The picture as it is shown, edits included, at its full size.
    if (!affichee_.assureImageComplete())
        return false;
    const QString erreur = imaging::writeImage(cible, affichee_.editeur().image(), {});
    if (!erreur.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + erreur, -1, 2);
        return false;
    }
    return true;
}
