/*
 * Opens a picture file picked in a dialog, or hands the clipboard's picture to the converter
 * callback. The constructor binds each handler to its controls through Controles, with the
 * clipboard command reachable from two names. Both handlers return at once when the command rule
 * refuses them. Only opening runs the save-first check, because it replaces the shown picture.
 */
#include "CommandesOuvrir.h"

#include "core/shell/Invite.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

CommandesOuvrir::CommandesOuvrir(Controles controles, Paroles& paroles, RegleCommandes& regle,
                                 SelectionListe& selection, ParcoursListe& parcours,
                                 ImageCourante& affichee, std::function<void()> pressePapier,
                                 QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), regle_(regle),
      selection_(selection), parcours_(parcours), affichee_(affichee),
      pressePapier_(std::move(pressePapier)) {
    setObjectName(QStringLiteral("CommandesOuvrir"));
    // The lambdas capture `this`, so the bindings last only as long as this object, which is their
    // receiver.
    controles_.relie({"Ouvririmage1"}, this, [this] { Ouvririmage1Click(); });
    controles_.relie({"btCrePressPap", "Crerimageavecpressepapier1"}, this,
                     [this] { Crerimageavecpressepapier1Click(); });
}

void CommandesOuvrir::Ouvririmage1Click() {
    // The rule is tested first: a refused command stops before ControleModif can ask the save
    // question.
    if (!regle_.permet("Ouvririmage1") || !affichee_.ControleModif())
        return;
    // The menu item's caption is the dialog's; it starts in the current folder, among the types
    // of the filter list.
    const QString chemin = paroles_.invite().choisitImage(
        paroles_.Libelle(9), selection_.RepCourant(), selection_.filtresImages());
    // A file gone meanwhile opens nothing.
    if (!chemin.isEmpty())
        parcours_.AllerAuFichier(chemin, ParcoursListe::FichierAbsent::Rien);
}

void CommandesOuvrir::Crerimageavecpressepapier1Click() {
    // The rule is asked under the button's name whichever of the two bound controls was used.
    if (!regle_.permet("btCrePressPap"))
        return;
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    // With no clipboard data or no picture in it, a message is shown instead, so the converter
    // callback only runs when a picture is there at this moment.
    if (!donnees || !donnees->hasImage()) {
        paroles_.BoiteMessage(QStringLiteral("M"), 317, 1);
        return;
    }
    pressePapier_();
}
