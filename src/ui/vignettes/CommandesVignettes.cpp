/*
 * Runs the visual search. RecherchevisuelleClick hides the picture view, builds the paths to show,
 * and fills the list view through EcranVignettes. A double click or Enter on a cell hands that
 * file's name to ChoixEntree. fermeVignettes empties the view and shows the picture view again.
 * ouverte_ records whether the view is up, so a close while it is already closed does nothing.
 */
#include "CommandesVignettes.h"

#include "EcranVignettes.h"
#include "ModeleVignettes.h"
#include "ui/picture/PictureView.h"
#include "ui/services/ChoixEntree.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/SelectionListe.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>

CommandesVignettes::CommandesVignettes(Controles controles, Occupation& occupation,
                                       RegleCommandes& regle, SelectionListe& selection,
                                       ImageCourante& affichee, ChoixEntree& choix, QObject* parent)
    : QObject(parent), controles_(std::move(controles)), occupation_(occupation), regle_(regle),
      selection_(selection), affichee_(affichee), choix_(choix) {
    setObjectName(QStringLiteral("CommandesVignettes"));
    vue_ = controles_.controle<QListView>("ImageEnMView1");
    // EcranVignettes sets up this view, owns its model and asks for the thumbnails.
    ecran_ = new EcranVignettes(*vue_, kTaille, kMemoire, this);
    vue_->hide();
    // The filter catches Return and Enter on the view; see eventFilter.
    vue_->installEventFilter(this);
    connect(vue_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ouvreVignette(index.row()); });
    controles_.relie({"Recherchevisuelle1"}, this, [this] { RecherchevisuelleClick(); });
}

CommandesVignettes::~CommandesVignettes() = default;

void CommandesVignettes::RecherchevisuelleClick() {
    // Nothing happens while the program is busy or while the rule forbids this command.
    if (occupation_.occupe() || !regle_.permet("Recherchevisuelle1"))
        return;
    // The search does not start when ControleModif answers false.
    if (!affichee_.ControleModif())
        return;
    affichee_.AjusteVue();
    choix_.videAffichage();
    affichee_.vue().hide();
    // The window repaints without the view; no key or click may change the selection read next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // More than one file selected: those; otherwise every file of the list, none selected.
    const bool dansSelection = selection_.NbSelectionnes() > 1;
    const QStringList noms = dansSelection ? selection_.nomsSelectionnes() : selection_.nomsListe();
    if (!dansSelection) {
        choix_.choisitEntree(QString()); // deselects every entry
        choix_.oteFocus();
    }
    QStringList chemins;
    chemins.reserve(noms.size());
    const QString dossier = selection_.RepCourant();
    // Each name is appended to RepCourant as is.
    for (const QString& nom : noms)
        chemins.append(dossier + nom);

    ouverte_ = true;
    vue_->show();
    vue_->raise();
    ecran_->montre(chemins);
    vue_->setFocus();
}

void CommandesVignettes::fermeVignettes() {
    if (!ouverte_)
        return;
    ouverte_ = false;
    ecran_->vide();
    vue_->hide();
    affichee_.vue().show();
}

void CommandesVignettes::ouvreVignette(int ligne) {
    // Out-of-range rows, including the -1 sent by Enter with nothing selected, are ignored, as are
    // clicks while the program is busy.
    if (ligne < 0 || ligne >= ecran_->modele().rowCount() || occupation_.occupe())
        return;
    choix_.choisitEntree(ecran_->modele().nom(ligne));
}

bool CommandesVignettes::eventFilter(QObject* objet, QEvent* e) {
    if (objet == vue_ && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            const QModelIndexList choisies = vue_->selectionModel()->selectedIndexes();
            ouvreVignette(choisies.isEmpty() ? -1 : choisies.first().row());
            // Return and Enter are consumed even when no cell is opened.
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}
