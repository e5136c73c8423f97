#include "CommandesPleinEcran.h"

#include "TFullSlide.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"
#include "ui/picture/PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

CommandesPleinEcran::CommandesPleinEcran(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    dialogue_ = new TFullSlide(contexte_, &fenetre);
    relie(&fenetre, {"PleinEcran"}, this, [this] { PleinEcranClick(); });
    controleNomme<QLabel>(&fenetre, "NomImage")->installEventFilter(this);
}

bool CommandesPleinEcran::eventFilter(QObject* objet, QEvent* e) {
    // A left click on the picture's name opens the viewer (the right button belongs to saving).
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        PleinEcranClick();
        return true;
    }
    return QObject::eventFilter(objet, e);
}

void CommandesPleinEcran::PleinEcranClick() {
    contexte_.FocusListe();
    if (contexte_.vue().isEmpty() || !contexte_.ControleModif())
        return;
    QWidget& fenetre = contexte_.fenetre();
    if (!contexte_.visuAuto()) {
        // Automatic display comes back on and shows the focused file; the viewer opens on the
        // next request.
        controleNomme<QAction>(&fenetre, "VisuAuto")->trigger();
        return;
    }
    if (contexte_.occupe())
        return;
    if (!dossierFixe_) {
        if (!QDir::setCurrent(contexte_.RepCourant())) {
            contexte_.BoiteMessage(QStringLiteral("M"), 44, 1);
            return;
        }
        dossierFixe_ = true;
    }
    auto* turbo = controleNomme<QCheckBox>(&fenetre, "Turbo");
    auto* pas = controleNomme<QComboBox>(&fenetre, "IncrmentZoom");
    auto* liste = controleNomme<QListWidget>(&fenetre, "Fichiers");
    const bool turboAvant = turbo->isChecked();
    turbo->setChecked(true);
    const int depart = std::max(0, liste->currentRow());
    const int fin = dialogue_->montre(contexte_.RepCourant(), contexte_.nomsListe(), depart, pas->currentIndex());
    pas->setCurrentIndex(dialogue_->indexPas());
    turbo->setChecked(turboAvant);
    // The list comes back on the picture the viewer ended on.
    contexte_.ActuListe();
    if (fin >= 0 && fin < liste->count())
        liste->setCurrentRow(fin);
    contexte_.FocusListe();
}
