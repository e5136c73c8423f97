/*
 * Builds the main window. The messaging, settings, session and busy indicator come from the
 * environment in the initializer list, then the zones, menus, pop-up menus and commands, and then
 * the fatal-error and label-overflow hooks, before FormCreate. Each time the indicator is taken or
 * given back, the enabled commands are computed again from a snapshot of the window's state. The
 * start sequence runs on the first show only. Resizes keep the window and both splitters above
 * their minimum sizes.
 */
#include "TMain.h"
#include "AppliqueActifs.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/batch/CommandesConvertir.h"
#include "ui/batch/CommandesMiniatures.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/fichiers/CommandesCopie.h"
#include "ui/fichiers/CommandesEditeur.h"
#include "ui/fichiers/CommandesNoms.h"
#include "ui/fichiers/CommandesRenommer.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"
#include "ui/presentation/CommandesPleinEcran.h"

#include "Execution.h"
#include "Fenetres.h"
#include "Relie.h"
#include "core/shell/Demarrage.h"
#include "ui/shell/TLangue.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QStorageInfo>
#include <QTabWidget>

TMain::TMain(Environnement env, QWidget* parent)
    : QMainWindow(parent), env_(std::move(env)),
      messagerie_(*env_.invite, libelles_, QStringLiteral("Lumeo 6")),
      reglages_(std::move(env_.stockage)), session_(env_),
      occupation_(*this, QStringLiteral("Lumeo 6"), [this] { appliqueEtatCommandes(); }) {
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("*version*"));
    resize(ZonesFenetre::LargeurMin, ZonesFenetre::HauteurMin);
    construitZones();
    // The gauge and the message bar exist only once construitZones has run.
    occupation_.relie(z_.gauge2, z_.ms);
    construitMenus();
    construitMenusSurgissants();
    construitCommandes();

    // A fatal error lets the current handler finish, then stops the event loop; the window is
    // never closed normally, so no setting is written.
    messagerie_.setSurFin([this] { demandeFinFatale(this); });
    // Only the first label overflow is shown: the program is ending anyway, and a short file
    // would otherwise raise one box per missing caption.
    libelles_.setSurDepassement([this](const QString& texte) {
        if (!messagerie_.finDemandee())
            ErreurFatale(texte);
    });
    FormCreate();
}

TMain::~TMain() = default;

SituationCommandes TMain::situation() const {
    SituationCommandes s;
    if (c_.parcours) // none yet while the features are being built
        c_.parcours->remplitSituation(s);
    s.securite = z_.secu->isChecked();
    s.occupe = occupation_.occupe();
    // zoom can still be null while the features are built, so it is tested before each use.
    s.rognage = c_.zoom && c_.zoom->rognage();
    s.vueZoomee = c_.zoom && c_.zoom->VueZoomee();
    s.pressePapierImage = pressePapierImage_;
    return s;
}

void TMain::appliqueEtatCommandes() {
    appliqueActifs(commandes_, etatCommandes(situation()));
    // "&Options" and "&Aide" stay available whatever the state.
}

void TMain::QuitterClick() { close(); }

void TMain::Splitter1Moved() {
    if (c_.zoom->VueZoomee()) // a zoomed view stays as it is; the full-screen viewer takes it over
        c_.pleinEcran->PleinEcranClick();
    else
        c_.zoom->AjusteVue();
}

void TMain::Language1Click() {
    if (!fenetres_ || !fenetres_->langue)
        return;
    // The captions are loaded again only when a language was actually chosen.
    if (fenetres_->langue->choisis(env_.ressources(), env_.dossierProgramme))
        ChargeLibelles();
}

void TMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // showEvent comes again after each hide or minimize; demarre_ keeps FormShow to the first one.
    if (demarre_)
        return;
    demarre_ = true;
    FormShow();
}

void TMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // No correction while maximized, busy, closing or before the start has run.
    if (isMaximized() || occupation_.occupe() || occupation_.Fermeture() || !demarre_)
        return;
    // Example: a normal window dragged narrower than LargeurMin goes back to LargeurMin and keeps
    // its height.
    if (windowState() == Qt::WindowNoState &&
        (height() < ZonesFenetre::HauteurMin || width() < ZonesFenetre::LargeurMin))
        resize(std::max(width(), ZonesFenetre::LargeurMin),
               std::max(height(), ZonesFenetre::HauteurMin));
    // Example: with total 800 and either pane narrower than MinSplitter1, the first pane is set to
    // MinSplitter1 and the second to 800 minus that, never below zero.
    const int total = z_.splitter1->width() - z_.splitter1->handleWidth();
    if (z_.panelImage->width() < ZonesFenetre::MinSplitter1 ||
        z_.paneGauche->width() < ZonesFenetre::MinSplitter1)
        z_.splitter1->setSizes(
            {ZonesFenetre::MinSplitter1, std::max(0, total - ZonesFenetre::MinSplitter1)});
    const int hauteur = z_.splitter2->height() - z_.splitter2->handleWidth();
    if (z_.panelFichiersSel->height() < ZonesFenetre::MinSplitter2 ||
        z_.pageControl1->height() < ZonesFenetre::MinSplitter2)
        z_.splitter2->setSizes(
            {ZonesFenetre::MinSplitter2, std::max(0, hauteur - ZonesFenetre::MinSplitter2)});
    // The picture is fitted again to its new area.
    c_.zoom->AjusteVue();
}
