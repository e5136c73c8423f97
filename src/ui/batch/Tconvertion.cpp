/*
 * Runs the converter dialog in one of three modes: a batch over listed files, the clipboard's
 * picture, or the shown picture saved under a new name. ouvre stores the mode, FormShow resets the
 * controls and list for it, and BtConvertirClick first asks FormeConvertisseur's rules for a
 * refusal, then hands over to lot or imageSeule. forme snapshots the controls and appliqueEtat
 * applies the resulting states, again whenever demarre flips enCours_. The stop flag arret_ is set
 * by Stop and by reject, while compteur_ carries series numbering from one run to the next.
 */
#include "Tconvertion.h"

#include "ApercuImage.h"
#include "AppliqueForme.h"
#include "ChoixFormat.h"
#include "LancementLot.h"
#include "PanneauLot.h"
#include "core/batch/NomsLot.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/fichiers/RenommageSerie.h"
#include "core/shell/Invite.h"
#include "imaging/BatchWork.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "ui/app/Construction.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/SignaleMetadonnees.h"
#include "ui/fichiers/TFicheRenommer.h"
#include "ui/fichiers/TRemplace.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/ParcoursListe.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"
#include "ui/services/Suppression.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 15;

} // namespace

// Only stores the service references and builds the controls once; captions, title and list
// contents are set on every showing by FormShow.
Tconvertion::Tconvertion(Paroles& paroles, Occupation& occupation, SelectionListe& selection,
                         ParcoursListe& parcours, ImageCourante& affichee, Session& session,
                         ChoixDestinations& destination, Suppression& suppression,
                         TFicheRenommer& renommer, TRemplace& remplace, QWidget* parent)
    : QDialog(parent), paroles_(paroles), occupation_(occupation), selection_(selection),
      parcours_(parcours), affichee_(affichee), session_(session), destination_(destination),
      suppression_(suppression), renommer_(renommer), remplace_(remplace) {
    setObjectName(QStringLiteral("Tconvertion"));
    setWindowTitle(QStringLiteral("Convertisseur de fichiers..."));
    construit();
}

void Tconvertion::construit() {
    // Top row: the shared panel with the Visu box, then the preview; below come the format
    // chooser, option boxes, series row and closing row.
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    panneau_ = new PanneauLot(paroles_, selection_, this);
    visu_ = caseNommee("Visu", QStringLiteral("Visualiser"), this);
    gauche->addWidget(panneau_, 1);
    gauche->addWidget(visu_);
    haut->addLayout(gauche, 1);
    imag_ = new ApercuImage("imag", this);
    haut->addWidget(imag_, 1);
    l->addLayout(haut, 1);

    format_ = new ChoixFormat(session_, this);
    l->addWidget(format_);
    renomme_ = caseNommee("Renomme", QStringLiteral("Renommer fichier(s) créé(s)"), this);
    force_ = caseNommee("ForceRemplacement", QStringLiteral("Remplace si existe déjà !"), this);
    supFic_ = caseNommee("SupFic", QStringLiteral("Supprimer fichiers sources après convertion"), this);
    cbSerie_ = caseNommee("cbSerie", QStringLiteral("Série"), this);
    coller_ = boutonNomme("btColler", QStringLiteral("Coller"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{renomme_, force_, supFic_})
        l->addWidget(w);
    auto* presse = new QHBoxLayout;
    presse->addWidget(cbSerie_);
    presse->addWidget(coller_);
    presse->addStretch(1);
    l->addLayout(presse);

    convertir_ = boutonNomme("BtConvertir", QStringLiteral("Convertir!"), this);
    stop_ = boutonNomme("BtStop", QStringLiteral("Stop"), this);
    stop_->hide();
    nom_ = nomme<QLabel>("nom", this);
    // The hidden label keeps the name of the file being written, read back by nomEcrit and handed
    // to lanceLot.
    nom_->hide();
    l->addLayout(rangeeDeFermeture(*this, paroles_, kSujetAide, {convertir_, stop_}));

    connect(convertir_, &QPushButton::clicked, this, [this] { BtConvertirClick(); });
    connect(stop_, &QPushButton::clicked, this, [this] { BtStopClick(); });
    connect(coller_, &QPushButton::clicked, this, [this] { btCollerClick(); });
    connect(imag_, &ApercuImage::clique, imag_, &ApercuImage::basculeAjustement);
    connect(panneau_, &PanneauLot::listeChangee, imag_, &ApercuImage::efface);
    connect(panneau_, &PanneauLot::destinationDemandee, this, [this] { BtDestinClick(); });
    connect(panneau_->fichiers(), &QListWidget::itemClicked, this, [this] { FichiersCClick(); });
    connect(panneau_->fichiers(), &QListWidget::itemDoubleClicked, this,
            [this] { FichiersCDblClick(); });
    // Enter in the name of the file to create starts the conversion.
    connect(panneau_->destin(), &QLineEdit::returnPressed, this, [this] { BtConvertirClick(); });
}

// mode_ is stored before FormShow, which reads it; the picture is shown after, because FormShow
// clears the preview. In clipboard mode the clipboard's current image replaces `image`.
int Tconvertion::ouvre(Mode mode, const QImage& image) {
    mode_ = mode;
    FormShow();
    if (mode_ != Mode::Lot)
        imag_->montre(mode_ == Mode::PressePapier ? QGuiApplication::clipboard()->image() : image);
    return exec();
}

QString Tconvertion::nomEcrit() const { return nom_->text(); }

void Tconvertion::FormShow() {
    const bool lot = mode_ == Mode::Lot;
    // Series mode never survives a closing: each showing starts with the box off.
    cbSerie_->setChecked(false);
    // Batch prefills the last destination folder; the single-picture modes start with an empty
    // name to type.
    panneau_->destin()->setText(lot ? destination_.derniereDestination() : QString());
    nom_->clear();
    panneau_->nomRepCourant()->setText(selection_.RepCourant());
    panneau_->poseLibelles();
    poseLegendes(*this,
                 {{"Visu", 175},
                  {"btAide", 28},
                  {"OKBtn", 172},
                  {"btAnnuler", 173},
                  {"Renomme", 443},
                  {"SupFic", 444}},
                 [this](int n) { return paroles_.Libelle(n); });
    panneau_->legendeDestination()->setText(paroles_.Libelle(lot ? 182 : 178));
    imag_->efface();
    renomme_->setChecked(false);
    supFic_->setChecked(false);
    // Cleared so a stop requested during an earlier showing cannot end the next run at once.
    arret_ = false;
    QFont police = panneau_->fichiers()->font();
    police.setBold(mode_ != Mode::EnregistrerSous);
    panneau_->fichiers()->setFont(police);
    switch (mode_) {
    case Mode::PressePapier:
        convertir_->setText(paroles_.Libelle(176));
        setWindowTitle(paroles_.Libelle(177));
        // Clipboard mode lists the whole main list, save-as only the current picture's name, batch
        // the main list's selection.
        panneau_->remplit(selection_.nomsListe());
        break;
    case Mode::EnregistrerSous:
        convertir_->setText(paroles_.Libelle(454));
        setWindowTitle(paroles_.Libelle(431));
        panneau_->remplit({selection_.nomCourant()});
        break;
    case Mode::Lot:
        convertir_->setText(paroles_.Libelle(179));
        setWindowTitle(paroles_.Libelle(181));
        panneau_->remplit(selection_.nomsSelectionnes());
        break;
    }
    // Applied after the list is filled, since the rules read its count and the destination text.
    appliqueEtat();
    if (!lot)
        panneau_->destin()->setFocus();
}

// A refusal from the form's rules is reported against the destination field and nothing runs.
void Tconvertion::BtConvertirClick() {
    if (const std::optional<RefusLot> refus = forme().refus()) {
        ditRefus(paroles_, *refus, *panneau_->destin());
        return;
    }
    panneau_->nomRepCourant()->setText(panneau_->dossierSource());
    // A false result, from a failure, a declined replacement or an abandoned naming, leaves the
    // dialog open.
    const bool fini = mode_ == Mode::Lot ? lot() : imageSeule();
    if (!fini)
        return;
    // In series mode the dialog stays open: the main list is refreshed and the panel refilled from
    // it instead of accepting.
    if (cbSerie_->isChecked()) {
        // Ready for the next paste.
        parcours_.ActuListe();
        panneau_->remplit(selection_.nomsListe());
        coller_->setFocus();
        return;
    }
    accept();
}

bool Tconvertion::imageSeule() {
    // The name is folder, typed name, a dot and the extension: "photo" gives the folder plus
    // "photo." plus the extension, while "photo." gets no second dot.
    QString nom = panneau_->dossierSource() + panneau_->destin()->text();
    if (!nom.endsWith(u'.'))
        nom += u'.';
    nom += format_->extension();
    nom_->setText(nom);
    // An existing file without the force box goes to the replace dialog; any answer other than
    // replace or replace-all abandons the write.
    if (fichiers::nomPris(nom) && !force_->isChecked()) {
        const int reponse = remplace_.DemandeRemplacer(QString(), nom, 1);
        if (reponse != Remplacement::Remplacer && reponse != Remplacement::ToutRemplacer)
            return false;
    }
    // Saved under another name, the shown picture keeps its file's metadata; a pasted one has none.
    imaging::MetadataCarry metadonnees;
    if (mode_ == Mode::EnregistrerSous)
        metadonnees = affichee_.image().metadonnees();
    demarre(true);
    const QString erreur = imaging::writeImage(nom, imag_->image(), format_->parametres(), {}, &metadonnees);
    demarre(false);
    // Metadata the writer could not carry are reported before the error check, so they are
    // reported on failure too.
    MetadonneesNonGardees nonGardees;
    nonGardees.ajoute(metadonnees.notCarried);
    signaleMetadonnees(paroles_, occupation_, nonGardees);
    if (!erreur.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(197) + u'\r' + erreur, -1, 2);
        return false;
    }
    if (!cbSerie_->isChecked())
        paroles_.BoiteMessage(QStringLiteral("M"), 201, 3);
    return true;
}

// One file is renamed alone from its name without extension; several get a series with a root and
// a counter. The rename dialog must end on Ok or Serie.
bool Tconvertion::nommage(NommageLot& nommage, const QStringList& noms, const QString& format) {
    const QString destination = panneau_->destination();
    const bool seul = noms.size() == 1;
    if (seul)
        renommer_.prepareSeul(paroles_.Libelle(445), nomSansExtension(noms.first()), format,
                              destination);
    else
        renommer_.prepareSerie(paroles_.Libelle(445), destination);
    const int resultat = renommer_.montre();
    if (resultat != TFicheRenommer::Ok && resultat != TFicheRenommer::Serie)
        return false;
    if (seul) {
        nommage.mode = NommageLot::NomSeul;
        nommage.nom = renommer_.nom();
        return !nommage.nom.isEmpty() && NomValide(nommage.nom);
    }
    nommage.mode = NommageLot::Serie;
    nommage.racine = renommer_.racine();
    const int nombre = static_cast<int>(noms.size());
    // serieConvertie works from the dialog's counter text, whether Serie was chosen, the kept
    // compteur_ and the file count; no value abandons the naming.
    const std::optional<SerieConvertie> serie =
        serieConvertie(renommer_.compteur(), resultat == TFicheRenommer::Serie, compteur_, nombre);
    if (!serie)
        return false;
    if (serie->elargi)
        paroles_.MessageSimple(paroles_.Libelle(289) + u'\r' + paroles_.Libelle(290));
    // The counter is stored before the refusal check, so a refused series still keeps the new
    // counter and start.
    renommer_.setCompteur(serie->compteur);
    compteur_ = serie->debut;
    nommage.debut = serie->debut;
    nommage.largeur = serie->largeur;
    if (!serie->refus.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + serie->refus, -1, 2);
        return false;
    }
    return true;
}

// Converts one entry per listed file through lanceLot, then advances the series counter and
// reports. With renaming off, `nom` keeps its defaults.
bool Tconvertion::lot() {
    const QString destination = panneau_->destination();
    const QStringList noms = panneau_->noms();
    const QString format = format_->format();
    NommageLot nom;
    if (renomme_->isChecked() && !nommage(nom, noms, format)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 442, 1);
        return false;
    }
    const QList<LotImages::Entree> entrees =
        entreesConversion(panneau_->dossierSource(), noms, destination, nom, format_->extension());
    const imaging::SaveParameters parametres = format_->parametres();
    demarre(true);
    // lanceLot drives the run with the list, preview and name label; arret_ is the flag
    // BtStopClick and reject set.
    const LotImages::Bilan bilan = lanceLot(
        {paroles_, occupation_, session_, remplace_, *panneau_->fichiers(), *imag_, *nom_}, entrees,
        force_->isChecked(), arret_,
        [&](const QString& source, const QString& fichier, const auto& charge, QString* raison) {
            return imaging::convertFile(source, fichier, parametres, charge, raison);
        });
    // Example: a series starting at 5 that processed 3 files leaves compteur_ at 8, written back
    // to the dialog at the series width.
    if (nom.mode == NommageLot::Serie) {
        // The next run continues the numbering.
        compteur_ = nom.debut + bilan.traites;
        renommer_.setCompteur(texteCompteur(compteur_, nom.largeur));
    }
    // Read before demarre(false), which clears arret_.
    const bool arrete = arret_;
    demarre(false);
    if (bilan.echec)
        return false;
    paroles_.BoiteMessage(QStringLiteral("M"), arrete ? 442 : 200, 3);
    // Only the sources whose conversion was written go, whatever ended the run.
    if (supFic_->isChecked() && !bilan.sourcesSupprimables.isEmpty())
        suppression_.SupprimeFichiers(bilan.sourcesSupprimables);
    return true;
}

FormeConvertisseur Tconvertion::forme() const {
    FormeConvertisseur f;
    f.mode = mode_;
    f.enCours = enCours_;
    f.nbFichiers = panneau_->fichiers()->count();
    f.format = format_->format();
    f.dossier = panneau_->dossierSource();
    f.destin = panneau_->destin()->text();
    return f;
}

// Enables controls from the rules, swaps Convertir and Stop by running state and makes the
// destination read-only when the rules say so.
void Tconvertion::appliqueEtat() {
    const FormeConvertisseur f = forme();
    appliqueActifs(*this, f.actifs());
    convertir_->setVisible(!f.enCours);
    stop_->setVisible(f.enCours);
    panneau_->destin()->setReadOnly(f.destinationLectureSeule());
}

// Events are processed without user input so the new state is painted before the synchronous work
// starts. On ending, the list selection marking the entry under way is cleared, and so is arret_.
void Tconvertion::demarre(bool enCours) {
    enCours_ = enCours;
    appliqueEtat();
    if (!enCours) {
        panneau_->fichiers()->clearSelection();
        arret_ = false;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// During a run Escape and the close button only request a stop; the dialog stays open until the
// run returns.
void Tconvertion::reject() {
    if (enCours_) {
        arret_ = true;
        return;
    }
    QDialog::reject();
}

void Tconvertion::FichiersCDblClick() {
    // Saving the shown picture under another name lists only that picture, already shown.
    const QListWidgetItem* entree = panneau_->fichiers()->currentItem();
    if (enCours_ || mode_ == Mode::EnregistrerSous || !entree || !apercu_)
        return;
    apercu_->montreApercu(panneau_->dossierSource() + entree->text());
}

// A click names the target after the entry, without extension: in batch only when the field is
// empty, in the single modes always. Preview loading follows only in batch with Visu checked.
void Tconvertion::FichiersCClick() {
    if (enCours_)
        return;
    const QListWidgetItem* entree = panneau_->fichiers()->currentItem();
    if (!entree)
        return;
    if (panneau_->destin()->text().isEmpty() || mode_ != Mode::Lot)
        panneau_->destin()->setText(nomSansExtension(entree->text()));
    if (mode_ != Mode::Lot || !visu_->isChecked())
        return;
    // The entry is looked for in the source folder first, then in the destination; when in
    // neither, nothing is shown.
    QString chemin = panneau_->dossierSource() + entree->text();
    if (!QFileInfo::exists(chemin))
        chemin = panneau_->destination() + entree->text();
    if (!QFileInfo::exists(chemin))
        return;
    imaging::DecodeOptions options;
    options.targetSize = imag_->viewport()->size();
    const imaging::LoadResult charge = imaging::loadImage(chemin, options);
    if (!charge.ok()) {
        paroles_.BoiteMessage(QStringLiteral("M") + paroles_.Libelle(184) + u'\r' + charge.error,
                              -1, 2);
        return;
    }
    imag_->montre(charge.image);
}

void Tconvertion::BtDestinClick() {
    if (enCours_)
        return;
    const QString choix = destination_.ChoixDestination(QString());
    if (choix.isEmpty())
        return;
    // In batch the choice is the destination folder; in the single modes it becomes the folder
    // shown above the list, which is replaced by one caption entry.
    if (mode_ == Mode::Lot) {
        panneau_->destin()->setText(choix);
        return;
    }
    panneau_->nomRepCourant()->setText(choix);
    panneau_->remplit({paroles_.Libelle(mode_ == Mode::PressePapier ? 151 : 453)});
}

void Tconvertion::btCollerClick() {
    imag_->montre(QGuiApplication::clipboard()->image());
    panneau_->destin()->setFocus();
}
