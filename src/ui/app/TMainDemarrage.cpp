// The start sequence run when the main window is first shown, and the settings write at close.
#include "Fenetres.h"
#include "TMain.h"
#include "core/batch/SortiesProvisoires.h"
#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"
#include "core/shell/Gamelle.h"
#include "platform/DossierTemporaire.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/papier/CommandesPapierPeint.h"
#include "ui/papier/TGIFAni.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"
#include "ui/picture/TParamsI.h"
#include "ui/shell/TOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStorageInfo>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

// Prepares the main window in two phases and saves its settings at close. FormCreate sets the
// application-wide tooltip colours and the help path, recreates the temporary folder and records
// the folder the program was started from. FormShow then loads the labels, reads and applies the
// saved settings, restores the window state, and opens either the folder of the command-line file
// or the last folder. FormShow makes the program folder current, so dossierInitial_ has to be
// recorded in FormCreate first for a relative command-line path to resolve. At close, closeEvent
// and FormClose decide whether the window may go; if it may, releveParametresSortie gathers the
// geometry and control values, and they are written.
void TMain::FormCreate() {
    // QToolTip::setPalette is static, so every tooltip in the application gets the cyan
    // background, not only this window's.
    QPalette bulles = QToolTip::palette();
    bulles.setColor(QPalette::ToolTipBase, QColor(0, 255, 255)); // aqua
    bulles.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(bulles);
    z_.reducimage->setEmptyCaption(occupation_.Titre());
    fichierAide_ = env_.ressources() + QStringLiteral("aide/");
    // What an earlier run left there goes; the folder is made anew, marked as the program's own.
    videDossierTemporaire(env_.dossierTemporaire);
    creeDossierTemporaire(env_.dossierTemporaire);
    // A file named on the command line is relative to where the program was started, not to
    // the program's folder that the start sequence makes current.
    dossierInitial_ = QDir::currentPath();
}

void TMain::FormShow() {
    // ChargeLibelles has already reported its own cause through ErreurFatale before returning
    // false; this second message adds the general start-failure text, and nothing else of the
    // start runs.
    if (!ChargeLibelles() || finFatale()) {
        ErreurFatale(Gamelle::texte(Gamelle::EchecDemarrage) + u'\r' +
                     Gamelle::texte(Gamelle::EchecDemarrageSuite));
        if (splash_)
            splash_->close(); // deleted on close
        return;
    }
    // The settings section is named by label 51, so it can only be chosen once the labels have
    // loaded, which the check above guarantees.
    reglages_.setSection(Libelle(51));
    session_.parametres() = lisParametres(reglages_, libelles_, env_.dossierProgramme);
    appliqueParametres();

    // Each drive listed in z_.lecteurs gets an entry with an empty folder; only the current
    // drive's entry is filled, at the end of FormShow.
    session_.RepDisk().clear();
    for (int i = 0; i < z_.lecteurs->count(); ++i)
        session_.RepDisk().insert(z_.lecteurs->itemText(i), QString());

    // From here on the working folder is the program's, which is why the command-line path below
    // is resolved against dossierInitial_.
    QDir::setCurrent(env_.dossierProgramme);
    c_.acces->charge();
    c_.choixDossiers->chargeFavoris();
    afficheAvisUnique();
    appliqueEtatFenetre();

    // A saved step outside the combo's range, for example 7 when there are five entries, falls
    // back to the first entry, so setCurrentIndex always gets a valid index.
    if (session_.parametres().pasZoom < 0 ||
        session_.parametres().pasZoom >= z_.incrmentZoom->count())
        session_.parametres().pasZoom = 0;
    z_.incrmentZoom->setCurrentIndex(session_.parametres().pasZoom);
    c_.zoom->lisPasZoom();

    session_.poseEditeurCourant(session_.parametres().editeurPrefere);
    c_.choixDossiers->setDerniereDestination(session_.parametres().repCopie);

    // A command-line file that is not a regular file brings a message and is dropped. An existing
    // one makes its own folder the one opened, overriding the saved last folder.
    QString chemin = cheminLigneCommande(env_.arguments);
    if (!chemin.isEmpty()) {
        chemin = QDir(dossierInitial_).absoluteFilePath(chemin);
        if (!QFileInfo(chemin).isFile()) {
            BoiteMessage(QStringLiteral("M"), 63, 1);
            chemin.clear();
        } else {
            session_.parametres().dernierRep = QFileInfo(chemin).absolutePath();
        }
    }
    if (session_.parametres().dernierRep.isEmpty())
        session_.parametres().dernierRep = env_.dossierProgramme;
    // entreDernierRep checks the chosen folder and replaces it with the program folder if it
    // cannot be entered, so the cleanup and the opening below always get a usable folder.
    entreDernierRep();
    // What a conversion into this folder left half-made when it was ended goes.
    nettoieSortiesAbandonnees(session_.parametres().dernierRep);
    c_.parcours->ouvreDossier(session_.parametres().dernierRep);
    verifieDestination();

    occupation_.afficheMessage(occupation_.Titre());
    setWindowTitle(occupation_.Titre());
    // The count is reset after the folder has opened and before the command-line file is selected,
    // so the picture starts with no pending modifications.
    c_.parcours->image().nbModifs = 0;
    if (!chemin.isEmpty())
        c_.parcours->selectionneFichierLigneCommande(chemin);
    if (c_.parcours->visuAuto())
        c_.parcours->ActuListe();
    // The drive of the folder actually opened remembers that folder, stored without its trailing
    // separator under the key volumeDe gives for it.
    const QString courant = sansSeparateurFinal(c_.parcours->RepCourant());
    session_.RepDisk()[volumeDe(courant)] = courant;

    if (splash_)
        splash_->close(); // deleted on close
    z_.pageControl1->setCurrentIndex(0);
    if (fenetres_)
        fenetres_->options->montrePremierOnglet();
}

// Pushes each saved value into its control. Each splitter gets the saved pane size first and the
// rest of its current extent second, clamped at 0. For a splitter 600 high, a saved 200 gives
// {200, 400} and a saved 700 gives {700, 0}.
void TMain::appliqueParametres() {
    const Parametres& p = session_.parametres();
    z_.turbo->setChecked(p.turbo);
    move(p.gauche, p.haut);
    resize(p.largeur, p.hauteur);
    c_.papierPeint->apercu().place(p);
    if (fenetres_ && fenetres_->paramsI)
        fenetres_->paramsI->setValeurs(p.palette);
    appliquePoliceListes(p.police, p.taillePolice);
    appliquePositionOnglets(p.triFicPosTab);
    z_.splitter2->setSizes(
        {p.panelFichiersSel, std::max(0, z_.splitter2->height() - p.panelFichiersSel)});
    z_.splitter1->setSizes({p.panelFichiers, std::max(0, z_.splitter1->width() - p.panelFichiers)});
    appliqueCouleurImage(p.coulImg);
}

// Reads back the code that releveParametresSortie writes: 1 means minimized, 3 maximized and 2
// normal. In the normal state, the frame is corrected against the screen size, which is 1024×768
// when no screen is known, and against panel2's bottom-right corner in window coordinates.
void TMain::appliqueEtatFenetre() {
    switch (session_.parametres().etatFenetre) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 3: setWindowState(Qt::WindowMaximized); break;
    case 2: {
        const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
        const QPoint coin = z_.panel2->mapTo(this, QPoint(z_.panel2->width(), z_.panel2->height()));
        const Cadre c = corrigeCadreNormal({x(), y(), width(), height()}, ecran.width(),
                                           ecran.height(), coin.x(), coin.y());
        move(c.gauche, c.haut);
        resize(c.largeur, c.hauteur);
        break;
    }
    default: break; // any other value leaves the window as designed
    }
}

// Returns silently when the last folder is a directory that can be made current. Otherwise it
// warns the user, switches to the program folder and writes that folder under label 53 straight
// away, so the next start does not meet the same folder.
void TMain::entreDernierRep() {
    if (QFileInfo(session_.parametres().dernierRep).isDir() &&
        QDir::setCurrent(session_.parametres().dernierRep))
        return;
    MessageSimple(Libelle(64) + u'\r' + Libelle(66));
    session_.parametres().dernierRep = env_.dossierProgramme;
    QDir::setCurrent(env_.dossierProgramme);
    try {
        reglages_.ecrisTexte(Libelle(53), session_.parametres().dernierRep);
        reglages_.termine();
    } catch (const ErreurReglages&) {
        // written again at exit
    }
}

// Follows the same pattern for the copy destination: when placeChoix fails, the program folder
// becomes the destination and is saved under label 52. The second placeChoix call's result is not
// checked.
void TMain::verifieDestination() {
    if (c_.choixDossiers->placeChoix())
        return;
    MessageSimple(Libelle(65) + u'\r' + Libelle(66));
    session_.parametres().repCopie = env_.dossierProgramme;
    c_.choixDossiers->setDerniereDestination(session_.parametres().repCopie);
    c_.choixDossiers->placeChoix();
    try {
        reglages_.ecrisTexte(Libelle(52), session_.parametres().repCopie);
        reglages_.termine();
    } catch (const ErreurReglages&) {
        // the folder is still used for this run
    }
}

// Shows a notice only while the file named by label 48 exists in the data folder. The file is
// removed after the message, so the notice appears on one start only.
void TMain::afficheAvisUnique() {
    const QString avis = env_.dossierDonnees + Libelle(48);
    if (Libelle(48).isEmpty() || !QFileInfo(avis).isFile())
        return;
    MessageSimple(Libelle(49) + u'\r' + Libelle(50));
    QFile::remove(avis);
}

void TMain::closeEvent(QCloseEvent* e) {
    // The close is accepted without asking or saving after a fatal end, while a close is already
    // under way, or while demarre_ is false. In every other case FormClose decides.
    if (finFatale() || occupation_.Fermeture() || !demarre_) {
        e->accept();
        return;
    }
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

bool TMain::FormClose() {
    // The flag is set before the modified-picture check, so any close event arriving during the
    // save question is accepted at once by closeEvent.
    occupation_.poseFermeture(true);
    if (c_.parcours->NbModifs() > 0 && !c_.edition->ControleModif()) {
        // The user asked to save and the save did not happen: the window stays open, with the
        // picture still modified.
        occupation_.poseFermeture(false);
        return false;
    }
    setAcceptDrops(false);
    releveParametresSortie();
    try {
        // A failed write is only reported; true is still returned, so the window closes anyway.
        ecrisParametresSortie(reglages_, libelles_, session_.parametres());
    } catch (const ErreurReglages&) {
        MessageSimple(QStringLiteral("erreur sauvegarde paramètres"));
    }
    return true;
}

void TMain::releveParametresSortie() {
    Parametres& p = session_.parametres();
    // A maximized or minimized window saves its normal geometry, so the next start restores the
    // ordinary frame, and etatFenetre records the state separately.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    p.gauche = isMaximized() || isMinimized() ? normal.x() : x();
    p.haut = isMaximized() || isMinimized() ? normal.y() : y();
    p.largeur = normal.width();
    p.hauteur = normal.height();
    c_.papierPeint->apercu().releve(p);
    if (fenetres_ && fenetres_->paramsI)
        p.palette = fenetres_->paramsI->valeurs();
    // The pane sizes are stored as absolute heights and widths, which is the form
    // appliqueParametres hands back to the splitters.
    p.panelFichiersSel = z_.panelFichiersSel->height();
    p.panelFichiers = z_.paneGauche->width();
    p.police = z_.lecteurs->font().family();
    p.taillePolice = z_.lecteurs->font().pointSize();
    p.pasZoom = z_.incrmentZoom->currentIndex();
    p.turbo = z_.turbo->isChecked();
    p.editeurPrefere = session_.parametres().editeurPrefere;
    p.etatFenetre = isMinimized() ? 1 : isMaximized() ? 3 : 2;
}
