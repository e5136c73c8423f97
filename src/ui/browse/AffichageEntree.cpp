// Showing the focused file: the information panel, the load into the view, whether the picture
// may be edited, the Edit command line, and the modified look of the panel and the area.
#include "CommandesParcours.h"

#include "ChargeurVue.h"

#include "core/browse/EtatFichier.h"
#include "core/picture/CommandeEdition.h"
#include "core/picture/InfosImage.h"
#include "core/shell/NomsOctets.h"
#include "core/shell/Parametres.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/OutputFile.h"
#include "ui/app/GardeOccupation.h"
#include "ui/picture/PictureView.h"
#include "ui/services/CadrageVue.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"
#include "ui/services/Session.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

// Formats whose pictures are shown but never edited.
bool modifiableSelonType(imaging::FileType type) {
    using T = imaging::FileType;
    return type != T::Gif && type != T::Ico && type != T::Cur && type != T::Wmf && type != T::Emf;
}

} // namespace

void CommandesParcours::Fichiers1Click() {
    fermeVignettes();
    // A picture still on its way to the view does not hold the list: another entry overtakes it.
    if (occupeAilleurs() || fichiers_->currentRow() < 0 || fichiers_->currentRow() == dernierIndex_)
        return;
    // Another entry replaces a modified picture: the user may save it first. Discarding it
    // re-reads the list, which shows the entry itself. When the save did not happen, the
    // modified picture stays, and so does its entry.
    if (image_.nbModifs > 0 && dernierIndex_ >= 0) {
        if (!ControleModif()) {
            revientALEntreeAffichee();
            return;
        }
        if (fichiers_->currentRow() < 0 || fichiers_->currentRow() == dernierIndex_)
            return;
    }
    const int index = fichiers_->currentRow();
    const QString chemin = RepCourant() + fichiers_->item(index)->text();
    if (!etatFichier(chemin).regulier) {
        // The file went away: the list is read again, which shows the focused entry again.
        // That second look at an entry still missing stops here rather than read it again.
        if (!relectureEnCours_) {
            relectureEnCours_ = true;
            ActuListe();
            relectureEnCours_ = false;
        }
        return;
    }
    AjusteVue();
    for (const char* champ : {"DimensionsImage", "TailleImage", "Attributs", "DateFic"})
        controles_.controle<QLabel>(champ)->clear();
    image_.nbModifs = 0;
    image_.sauvegardeDemandee = false;
    EtatModif();
    ActiveCommandes(true);
    image_.chemin = chemin;
    nomImage_->setText(chemin);
    fichiers_->setToolTip(chemin);
    InfosImage();

    fermeVignettes();
    reducimage_->clear();
    editeurImage_.setImage(QImage()); // loaded at full size by the first edit
    if (visuAuto_->isChecked())
        demandeImage(chemin, index);
    else
        lacheChargement();

    image_.modifiable = modifiableSelonType(image_.type); // as the header read of InfosImage says
    if (!image_.modifiable)
        cadrage_->quitteRognage();
    metEdition(chemin);
    regle_.appliqueEtatCommandes();
    ajouteHistorique(chemin);
    dernierIndex_ = index;
    FocusListe();
}

QString CommandesParcours::chargeImage(const QString& chemin, bool complet) {
    const GardeOccupation garde = occupation_.occupation();
    if (!garde)
        return QStringLiteral("%1: another operation is running").arg(chemin);
    occupation_.bloqueSaisie(true);
    imaging::DecodeOptions options;
    if (!complet) {
        // Browsing: each entry shown in turn, under the engine's lower memory budget.
        options.targetSize = reducimage_->viewport()->size();
        options.memoryBudget = imaging::kBrowseBudget;
    }
    options.progress = occupation_.progression();
    const imaging::LoadResult resultat = imaging::loadImage(chemin, options);
    if (resultat.ok()) {
        reducimage_->setPicture(resultat.image, QSize(resultat.info.width, resultat.info.height));
        reducimage_->show();
        reducimage_->raise();
    }
    occupation_.bloqueSaisie(false);
    return resultat.ok() ? QString() : resultat.error;
}

void CommandesParcours::attendChaqueChargement(bool attendre) {
    chargeur_->attendChaqueChargement(attendre);
}

void CommandesParcours::demandeImage(const QString& chemin, int index) {
    // The next entry in the direction of travel is decoded ahead once this one is shown.
    const int sens = dernierIndex_ >= 0 && index < dernierIndex_ ? -1 : 1;
    const int voisin = index + sens;
    const QString suivant = voisin >= 0 && voisin < fichiers_->count()
                                ? RepCourant() + fichiers_->item(voisin)->text()
                                : QString();
    // Fitted, the view needs the picture at its own size; at 100 %, whole. The size counts the
    // scroll bars in, so that their coming and going does not drop what was decoded ahead.
    const bool complet = session_.parametres().adaptImg != 0;
    chargeur_->demande(chemin, complet ? QSize() : reducimage_->size(), suivant,
                       complet ? imaging::kOpenBudget : imaging::kBrowseBudget);
    if (chargeur_->enCours() && !gardeChargement_) {
        // The commands that need the picture wait for it; the list, the folders and the keys
        // do not.
        gardeChargement_.emplace(occupation_.occupation());
        jaugeChargement_->start();
    }
}

void CommandesParcours::imageChargee(const QString& chemin, const imaging::ShownPicture& image) {
    jaugeChargement_->stop();
    gardeChargement_.reset();
    if (chemin != image_.chemin)
        return;
    if (!image.ok()) {
        // The label says it in the user's words; the reason names the file and the fault.
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(83) + u'\r' + image.error, -1,
                              2);
        FocusListe();
        return;
    }
    reducimage_->setPicture(image.image, image.fullSize);
    reducimage_->show();
    reducimage_->raise();
    regle_.appliqueEtatCommandes();
}

bool CommandesParcours::occupeAilleurs() const {
    return occupation_.occupe() && !gardeChargement_;
}

void CommandesParcours::lacheChargement() {
    chargeur_->abandonne();
    jaugeChargement_->stop();
    gardeChargement_.reset();
}

void CommandesParcours::chargeDetail() {
    if (image_.chemin.isEmpty())
        return;
    const GardeOccupation garde = occupation_.occupation();
    if (!garde)
        return;
    imaging::DecodeOptions options;
    options.progress = occupation_.progressionSansRepeindre();
    const imaging::LoadResult resultat = imaging::loadImage(image_.chemin, options);
    if (resultat.ok() && resultat.image.size() == reducimage_->fullSize())
        reducimage_->replaceWithDetail(resultat.image);
}

void CommandesParcours::revientALEntreeAffichee() {
    const QSignalBlocker bloque(fichiers_);
    if (dernierIndex_ >= 0 && dernierIndex_ < fichiers_->count())
        fichiers_->setCurrentRow(dernierIndex_, QItemSelectionModel::ClearAndSelect);
    fichiers_->viewport()->update();
    MajTitre();
}

void CommandesParcours::InfosImage() {
    const EtatFichier fichier = etatFichier(image_.chemin);
    const imaging::ImageInfo info = imaging::readFileInfo(image_.chemin);
    image_.type = info.type;
    image_.orientation = info.orientation;
    image_.texteDimensions =
        texteDimensions(info.width, info.height, info.bitsPerSample, info.samplesPerPixel);
    controles_.controle<QLabel>("DimensionsImage")
        ->setText(image_.nbModifs > 0 ? QStringLiteral("--") : image_.texteDimensions);
    controles_.controle<QLabel>("TailleImage")
        ->setText(texteTaille(fichier.taille, paroles_.Libelle(385), paroles_.Libelle(386)));
    controles_.controle<QLabel>("DateFic")->setText(
        texteDate(fichier.modification, paroles_.Libelle(78), paroles_.Libelle(79)));
    // A name that is not valid UTF-8 is never written in place: such a file counts as
    // read-only, so that saving says so.
    image_.lectureSeule = nomEchappe(image_.chemin) || imaging::isReadOnly(image_.chemin);
    controles_.controle<QLabel>("Attributs")
        ->setText(texteAttributs(image_.lectureSeule, paroles_.Libelle(80)));
}

void CommandesParcours::metEdition(const QString& chemin) {
    const auto edition = commandeEdition(
        chemin, session_.parametres().forceEditeur, session_.parametres().editeurPrefere,
        session_.dossierDonnees() + paroles_.Libelle(84), paroles_.Libelle(85));
    if (edition.associe)
        session_.poseEditeurCourant(edition.programmeAssocie);
    commandeEdition_ = edition.commande;
}

bool CommandesParcours::assureImageComplete() {
    if (!editeurImage_.image().isNull())
        return true;
    if (image_.chemin.isEmpty() || reducimage_->isEmpty())
        return false;
    if (reducimage_->picture().size() != reducimage_->fullSize()) {
        const QString echec = chargeImage(image_.chemin, true);
        if (!echec.isEmpty()) {
            paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(83) + u'\r' + echec, -1,
                                  2);
            return false;
        }
    }
    editeurImage_.setImage(reducimage_->picture());
    return true;
}

void CommandesParcours::editionFaite() {
    reducimage_->setPicture(editeurImage_.image());
    ++image_.nbModifs;
    reducimage_->setFit(session_.parametres().adaptImg == 0);
    if (session_.parametres().adaptImg != 0)
        reducimage_->setZoom(100);
    cadrage_->vueRecadree();
    image_.sauvegardeDemandee = false;
    EtatModif();
}

void CommandesParcours::montreModifiee(bool modifiee) {
    // The information panel says the figures no longer describe the file: "--" in inverted
    // colours for the dimensions, size and date in italics.
    auto* dimensions = controles_.controle<QLabel>("DimensionsImage");
    QPalette pal = panel2_->palette();
    const QColor fond = pal.color(QPalette::Button), texte = pal.color(QPalette::WindowText);
    pal.setColor(QPalette::Window, modifiee ? texte : fond);
    pal.setColor(QPalette::WindowText, modifiee ? fond : texte);
    dimensions->setAutoFillBackground(true);
    dimensions->setPalette(pal);
    dimensions->setText(modifiee ? QStringLiteral("--") : image_.texteDimensions);
    for (const char* nom : {"TailleImage", "DateFic"}) {
        auto* champ = controles_.controle<QLabel>(nom);
        QFont police = champ->font();
        police.setBold(!modifiee);
        police.setItalic(modifiee);
        champ->setFont(police);
    }
    if (modifiee == regardModifie_)
        return;
    regardModifie_ = modifiee;
    if (modifiee) {
        reducimage_->setBackground(QColor(0, 255, 255)); // the strip's aqua
        auto* zone = panelImage_;
        QPalette couleur = zone->palette();
        couleur.setColor(QPalette::Window, QColor(0, 255, 255));
        zone->setPalette(couleur);
    } else {
        appliqueCouleurImage(session_.parametres().coulImg);
        AjusteVue();
    }
}

void CommandesParcours::appliqueCouleurImage(int couleur) {
    const QColor c = QColor::fromRgb(rgbDeCouleur(couleur));
    reducimage_->setBackground(c);
    QPalette pal = panelImage_->palette(); // the thumbnail view lets it show through
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    panelImage_->setPalette(pal);
}
