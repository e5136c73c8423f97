/*
 * Owns one Tconvertion dialog, built in the constructor and opened in three modes: batch
 * conversion of the listed files, saving the shown picture under another name, and writing the
 * clipboard's picture. Every handler hides the save-parameter palette before opening the dialog.
 * Afterwards the list is refreshed and focused as each mode needs.
 */
#include "CommandesConvertir.h"

#include "Tconvertion.h"
#include "imaging/PictureEditor.h"
#include "ui/app/Relie.h"
#include "ui/picture/TParamsI.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"
#include "ui/services/Suppression.h"

#include <QFileInfo>

CommandesConvertir::CommandesConvertir(Controles controles, Paroles& paroles,
                                       Occupation& occupation, RegleCommandes& regle,
                                       SelectionListe& selection, ParcoursListe& parcours,
                                       ImageCourante& affichee, Session& session,
                                       ChoixDestinations& destination, Suppression& suppression,
                                       TFicheRenommer& renommer, TRemplace& remplace,
                                       QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session), destination_(destination), suppression_(suppression) {
    setObjectName(QStringLiteral("CommandesConvertir"));
    // Built once and reused by all three handlers, with the parent that controles_ provides for
    // dialogs.
    dialogue_ = new Tconvertion(paroles_, occupation_, selection_, parcours_, affichee_, session_,
                                destination_, suppression_, renommer, remplace,
                                controles_.parentDialogues());
    // Ties the "Convertir" command to ConvertirClick.
    controles_.relie({"Convertir"}, this, [this] { ConvertirClick(); });
}

void CommandesConvertir::ConvertirClick() {
    // ControleModif is asked last, so it runs only once the command is allowed and the list has
    // names.
    if (!regle_.permet("Convertir") || selection_.nomsListe().isEmpty() ||
        !affichee_.ControleModif())
        return;
    // Hidden before the dialog opens, so the palette does not stay over it.
    if (TParamsI* palette = session_.palette())
        palette->hide();
    const int resultat = dialogue_->ouvre(Tconvertion::Mode::Lot);
    // Any result but Rejected refreshes the list; focus returns to it in every case.
    if (resultat != QDialog::Rejected)
        parcours_.ActuListe();
    parcours_.FocusListe();
}

bool CommandesConvertir::enregistreSous() {
    if (TParamsI* palette = session_.palette())
        palette->hide();
    // The whole picture with its edits, not the view's fitted copy.
    if (!affichee_.assureImageComplete())
        return false;
    const int resultat =
        dialogue_->ouvre(Tconvertion::Mode::EnregistrerSous, affichee_.editeur().image());
    // True only when accepted and a written name was recorded.
    return resultat == QDialog::Accepted && !dialogue_->nomEcrit().isEmpty();
}

void CommandesConvertir::pressePapier() {
    // No check on the list here, since the source is the clipboard.
    if (!regle_.permet("btCrePressPap") || !affichee_.ControleModif())
        return;
    if (TParamsI* palette = session_.palette())
        palette->hide();
    // The result is ignored; what counts is whether the recorded file exists.
    dialogue_->ouvre(Tconvertion::Mode::PressePapier);
    const QFileInfo ecrit(dialogue_->nomEcrit());
    // An empty or missing name makes exists() false, so only a written file that the list cannot
    // reach raises the message.
    if (ecrit.exists() &&
        !parcours_.AllerAuFichier(ecrit.absoluteFilePath(), ParcoursListe::FichierAbsent::Rien))
        paroles_.MessageSimple(QStringLiteral("Erreur - accès fenêtre"));
    // Refreshes and refocuses the list whatever happened.
    parcours_.ActuListe();
    parcours_.FocusListe();
}
