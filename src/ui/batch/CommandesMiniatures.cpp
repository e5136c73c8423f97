#include "CommandesMiniatures.h"

#include "Tminiatures.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"
#include "ui/picture/TParamsI.h"

CommandesMiniatures::CommandesMiniatures(ContexteCommandes& contexte, TRemplace& remplace, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    dialogue_ = new Tminiatures(contexte_, remplace, &fenetre);
    relie(&fenetre, {"miniatur"}, this, [this] { miniaturClick(); });
}

void CommandesMiniatures::miniaturClick() {
    if (contexte_.occupe() || contexte_.nomsListe().isEmpty() || !contexte_.ControleModif())
        return;
    if (TParamsI* palette = contexte_.palette())
        palette->hide();
    if (dialogue_->ouvre() != QDialog::Rejected)
        contexte_.ActuListe();
    contexte_.FocusListe();
}
