#include "CommandesConvertir.h"

#include "Tconvertion.h"
#include "imaging/PictureEditor.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"
#include "ui/picture/TParamsI.h"

#include <QFileInfo>

CommandesConvertir::CommandesConvertir(ContexteCommandes& contexte, TFicheRenommer& renommer,
                                       TRemplace& remplace, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    setObjectName(QStringLiteral("CommandesConvertir"));
    dialogue_ = new Tconvertion(contexte_, renommer, remplace, &fenetre);
    relie(&fenetre, {"Convertir"}, this, [this] { ConvertirClick(); });
}

void CommandesConvertir::ConvertirClick() {
    if (contexte_.occupe() || contexte_.nomsListe().isEmpty() || !contexte_.ControleModif())
        return;
    if (TParamsI* palette = contexte_.palette())
        palette->hide();
    const int resultat = dialogue_->ouvre(Tconvertion::Mode::Lot);
    if (resultat != QDialog::Rejected)
        contexte_.ActuListe();
    contexte_.FocusListe();
}

bool CommandesConvertir::enregistreSous() {
    if (TParamsI* palette = contexte_.palette())
        palette->hide();
    // The whole picture with its edits, not the view's fitted copy.
    if (!contexte_.assureImageComplete())
        return false;
    const int resultat = dialogue_->ouvre(Tconvertion::Mode::EnregistrerSous, contexte_.editeur().image());
    return resultat == QDialog::Accepted && !dialogue_->nomEcrit().isEmpty();
}

void CommandesConvertir::pressePapier() {
    if (contexte_.occupe() || !contexte_.ControleModif())
        return;
    if (TParamsI* palette = contexte_.palette())
        palette->hide();
    dialogue_->ouvre(Tconvertion::Mode::PressePapier);
    const QFileInfo ecrit(dialogue_->nomEcrit());
    if (ecrit.exists() && !contexte_.ouvreCible(ecrit.absolutePath() + u'/', ecrit.fileName()))
        contexte_.MessageSimple(QStringLiteral("Erreur - accès fenêtre"));
    contexte_.ActuListe();
    contexte_.FocusListe();
}
