#include "CommandesEditeur.h"

#include "core/shell/Invite.h"
#include "imaging/PictureEditor.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>

CommandesEditeur::CommandesEditeur(Controles controles, Paroles& paroles, Occupation& occupation,
                                   RegleCommandes& regle, SelectionListe& selection,
                                   ParcoursListe& parcours, ImageCourante& affichee,
                                   Session& session, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), selection_(selection), parcours_(parcours), affichee_(affichee),
      session_(session) {
    controles_.relie({"PresPapFic", "Copier1", "Copier2"}, this, [this] { Copier1Click(); });
    controles_.relie({"Edite", "ExecuterFic", "PMExecuter"}, this, [this] { BtExecClick(); });
    controles_.relie({"EditeAvec", "Editeravec1", "Editeravec2"}, this,
                     [this] { Editeravec1Click(); });
    parcours_.ecouteTouches(this);
}

bool CommandesEditeur::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        // Enter sends the picture to the editor only while it has edits that are not saved.
        // The edits lock the button; the question to save them first is this key's point, so
        // only a running operation holds it.
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
            affichee_.image().nbModifs > 0) {
            if (!occupation_.occupe())
                editeCourant();
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}

void CommandesEditeur::Copier1Click() {
    if (!regle_.permet("PresPapFic") || selection_.NbSelectionnes() == 0)
        return;
    if (!selection_.visuAuto()) {
        paroles_.BoiteMessage(
            QStringLiteral("M") + paroles_.Libelle(88) + u'\r' + paroles_.Libelle(82), -1, 1);
        return;
    }
    parcours_.gardeSeulementCourant();
    // The picture at its full size, not the view's fitted copy.
    if (!affichee_.assureImageComplete())
        return;
    QGuiApplication::clipboard()->setImage(affichee_.editeur().image());
    paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(92) + QStringLiteral("\r[ ") +
                              selection_.RepCourant() + selection_.nomCourant() +
                              QStringLiteral(" ]"),
                          -1, 3);
}

void CommandesEditeur::BtExecClick() {
    if (regle_.permet("Edite"))
        editeCourant();
}

void CommandesEditeur::editeCourant() {
    if (selection_.nomCourant().isEmpty() || !affichee_.ControleModif())
        return;
    // The editor of the associations file ends with its blank; the program is what comes before.
    const QString editeur = session_.editeurCourant().trimmed();
    if (editeur.isEmpty()) {
        Editeravec1Click();
        return;
    }
    const QString chemin = selection_.RepCourant() + selection_.nomCourant();
    parcours_.ActuListe();
    parcours_.gardeSeulementCourant();
    lance(editeur, chemin);
}

void CommandesEditeur::Editeravec1Click() {
    if (!regle_.permet("EditeAvec") || selection_.nomCourant().isEmpty() ||
        !affichee_.ControleModif())
        return;
    const QString chemin = selection_.RepCourant() + selection_.nomCourant();
    parcours_.gardeSeulementCourant();
    parcours_.ActuListe();
    // The program chosen serves this once; the current editor stays.
    const QString programme = paroles_.invite().choisitExecutable(
        paroles_.Libelle(25), session_.editeurCourant().trimmed());
    if (!programme.isEmpty())
        lance(programme, chemin);
}

void CommandesEditeur::lance(const QString& programme, const QString& chemin) {
    // The path is one argument and no shell reads it: blanks and quotes in names stay names.
    const QString raison = session_.lanceProgramme(programme, {chemin});
    if (!raison.isEmpty())
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(109) + u' ' + raison, -1, 2);
}
