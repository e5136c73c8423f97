#include "CommandesEditeur.h"

#include "core/shell/Invite.h"
#include "imaging/PictureEditor.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>

CommandesEditeur::CommandesEditeur(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    relie(&fenetre, {"PresPapFic", "Copier1", "Copier2"}, this, [this] { Copier1Click(); });
    relie(&fenetre, {"Edite", "ExecuterFic", "PMExecuter"}, this, [this] { BtExecClick(); });
    relie(&fenetre, {"EditeAvec", "Editeravec1", "Editeravec2"}, this, [this] { Editeravec1Click(); });
    controleNomme<QListWidget>(&fenetre, "Fichiers")->installEventFilter(this);
}

bool CommandesEditeur::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        // Enter sends the picture to the editor only while it has edits that are not saved.
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && contexte_.image().nbModifs > 0) {
            BtExecClick();
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}

void CommandesEditeur::Copier1Click() {
    if (contexte_.occupe() || contexte_.NbSelectionnes() == 0)
        return;
    if (!contexte_.visuAuto()) {
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(88) + u'\r' + contexte_.Libelle(82),
                               -1, 1);
        return;
    }
    contexte_.gardeSeulementCourant();
    // The picture at its full size, not the view's fitted copy.
    if (!contexte_.assureImageComplete())
        return;
    QGuiApplication::clipboard()->setImage(contexte_.editeur().image());
    contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(92) + QStringLiteral("\r[ ") +
                               contexte_.RepCourant() + contexte_.nomCourant() + QStringLiteral(" ]"),
                           -1, 3);
}

void CommandesEditeur::BtExecClick() {
    if (contexte_.occupe() || contexte_.nomCourant().isEmpty() || !contexte_.ControleModif())
        return;
    // The editor of the associations file ends with its blank; the program is what comes before.
    const QString editeur = contexte_.editeurCourant().trimmed();
    if (editeur.isEmpty()) {
        Editeravec1Click();
        return;
    }
    const QString chemin = contexte_.RepCourant() + contexte_.nomCourant();
    contexte_.ActuListe();
    contexte_.gardeSeulementCourant();
    lance(editeur, chemin);
}

void CommandesEditeur::Editeravec1Click() {
    if (contexte_.occupe() || contexte_.nomCourant().isEmpty() || !contexte_.ControleModif())
        return;
    const QString chemin = contexte_.RepCourant() + contexte_.nomCourant();
    contexte_.gardeSeulementCourant();
    contexte_.ActuListe();
    // The program chosen serves this once; the current editor stays.
    const QString programme =
        contexte_.invite().choisitExecutable(contexte_.Libelle(25), contexte_.editeurCourant().trimmed());
    if (!programme.isEmpty())
        lance(programme, chemin);
}

void CommandesEditeur::lance(const QString& programme, const QString& chemin) {
    // The path is one argument and no shell reads it: blanks and quotes in names stay names.
    const QString raison = contexte_.lanceProgramme(programme, {chemin});
    if (!raison.isEmpty())
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(109) + u' ' + raison, -1, 2);
}
