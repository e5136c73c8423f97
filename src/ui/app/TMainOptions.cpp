// The main window's side of the options: the values the dialog edits, the live preview of the
// list font, picture-area colour and tab position, and the help window.
#include "Fenetres.h"
#include "TMain.h"
#include "core/shell/Demarrage.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/PictureView.h"
#include "ui/shell/TAide.h"
#include "ui/shell/TOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

// Gathers the values the options dialog starts from. Most come from the session parameters, but
// turbo comes from its checkbox and the font from the drive list's current font. The zoom filter
// comes from the session rather than the parameters.
ValeursOptions TMain::valeursOptions() const {
    const Parametres& p = session_.parametres();
    ValeursOptions v;
    v.repertoire = p.repCopie;
    v.editeur = p.editeurPrefere;
    v.forcEdit = p.forceEditeur;
    // Turbo is read from the checkbox. appliqueOptionsOK sets the checkbox and the parameter
    // together, so both agree.
    v.turbo = z_.turbo->isChecked();
    v.desacTaille = p.desacTaille;
    v.filtreRedim = p.filtreRedim;
    v.filtreZoom = session_.filtreZoom();
    v.adaptImg = p.adaptImg;
    v.triFicPosTab = p.triFicPosTab;
    v.triFicOuvert = p.triFicOuvert;
    v.police = z_.lecteurs->font().family();
    v.taille = z_.lecteurs->font().pointSize();
    v.coulImg = p.coulImg;
    return v;
}

// Writes the dialog's values back and applies those that show at once (list font, picture colour
// and tab position) in the same call.
void TMain::appliqueOptionsOK(const ValeursOptions& v) {
    Parametres& p = session_.parametres();
    p.desacTaille = v.desacTaille;
    p.filtreRedim = v.filtreRedim; // also the resize dialog's and the miniature generator's
    p.adaptImg = v.adaptImg;
    p.triFicPosTab = v.triFicPosTab;
    p.triFicOuvert = v.triFicOuvert;
    session_.poseFiltreZoom(v.filtreZoom);
    z_.turbo->setChecked(v.turbo);
    p.turbo = v.turbo;
    p.editeurPrefere = v.editeur;
    session_.poseEditeurCourant(v.editeur);
    p.forceEditeur = v.forcEdit;
    p.repCopie = v.repertoire;
    // The folder chooser's last destination follows the copy folder, so the next "Copier vers..."
    // starts there.
    c_.choixDossiers->setDerniereDestination(v.repertoire);
    appliquePoliceListes(v.police, v.taille);
    appliqueCouleurImage(v.coulImg);
    appliquePositionOnglets(v.triFicPosTab);
}

// Resets the filters, the display mode and the tab settings to their defaults after loading. Tabs
// go back to the top.
void TMain::appliqueDefautsDuChargement() {
    session_.parametres().filtreRedim = 0;
    session_.parametres().adaptImg = 0;
    session_.parametres().triFicPosTab = 0;
    session_.parametres().triFicOuvert = true;
    session_.poseFiltreZoom(0);
    appliquePositionOnglets(0);
}

void TMain::appliquePoliceListes(const QString& famille, int taille) {
    QFont police(famille);
    // A size of 0 or less falls back to 10 points.
    police.setPointSize(taille > 0 ? taille : 10);
    const QList<QWidget*> listes = {z_.lecteurs, z_.dossiers,  z_.filterComboBox1,
                                    z_.fichiers, z_.treeView1, z_.lhtml,
                                    z_.arbre};
    for (QWidget* liste : listes)
        liste->setFont(police);
}

void TMain::appliqueCouleurImage(int couleur) {
    session_.parametres().coulImg = couleur;
    c_.parcours->appliqueCouleurImage(couleur);
}

void TMain::appliquePositionOnglets(int position) {
    // Only 1 puts the tabs at the bottom. 0 and any other value put them at the top.
    z_.pageControl1->setTabPosition(position == 1 ? QTabWidget::South : QTabWidget::North);
}

void TMain::Options1Click() {
    if (occupation_.occupe() || !fenetres_)
        return;
    // The dialog is filled by ouvre before exec shows it modally. The call returns only once the
    // dialog closes.
    fenetres_->options->ouvre();
    fenetres_->options->exec();
}

void TMain::AfficheAide(int sujet) {
    if (occupation_.occupe())
        return;
    // The help window is created on first use and reused afterwards. A null pointer, meaning none
    // was made yet or it is gone, leads to a new one.
    auto* aide = qobject_cast<TAide*>(aide_.data());
    if (!aide) {
        aide = new TAide(this);
        aide_ = aide;
    }
    // A non-empty return is an error text, shown in a simple message.
    const QString erreur = aide->montre(env_.ressources() + QStringLiteral("aide/"), sujet);
    if (!erreur.isEmpty())
        MessageSimple(erreur);
}
