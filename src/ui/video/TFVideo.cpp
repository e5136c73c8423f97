/*
 * Runs the video capture dialog: it is built once, then each call to ouvre sets the capture
 * folder, refreshes the labels, devices, empty picture and name in prepare, and blocks in exec
 * until the dialog closes. Frames from the SourceVideo arrive through the callback set in
 * poseSource and are shown in both previews. "Capturer!" disables its own button for the whole
 * write, and that disabled state is what freezes the previews. After a successful write the
 * counter advances. nom_ holds the name parts copied from the fields by calculeNom, and dossier_
 * holds the folder that ouvre returns.
 */
#include "TFVideo.h"

#include "TChoixVideo.h"
#include "core/browse/ListeFichiers.h"
#include "core/fichiers/CopieFichier.h"
#include "core/shell/InviteFichiers.h"
#include "core/shell/NomsOctets.h"
#include "imaging/ImageWriter.h"
#include "platform/SourceVideo.h"
#include "ui/app/Construction.h"
#include "ui/batch/ApercuImage.h"
#include "ui/fichiers/TRemplace.h"
#include "ui/picture/ParametresEcriture.h"
#include "ui/picture/TParamsI.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/Paroles.h"
#include "ui/services/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The picture of an opening, before any frame: one white pixel, which every format writes.
QImage imageVide() {
    // Each opening shows this picture as the captured one, so a capture made before any frame
    // arrives, or with no device, writes this single white pixel.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The extension's capture format picks the writer's file type; Bmp leaves the switch and reaches
// the final return.
imaging::FileType typeEcrit(FormatCapture format) {
    switch (format) {
    case FormatCapture::Jpeg:
        return imaging::FileType::Jpeg;
    case FormatCapture::Pcx:
        return imaging::FileType::Pcx;
    case FormatCapture::Png:
        return imaging::FileType::Png;
    case FormatCapture::Tiff:
        return imaging::FileType::Tiff;
    case FormatCapture::Bmp:
        break;
    }
    return imaging::FileType::Bmp;
}

// For example, a 640x480 format at 29.97 images/s reads "640 x 480, 30 images/s", because 'g' with
// precision 3 keeps three significant digits.
QString texteFormat(const FormatVideo& f) {
    return QStringLiteral("%1 x %2, %3 images/s")
        .arg(f.taille.width())
        .arg(f.taille.height())
        .arg(double(f.imagesParSeconde), 0, 'g', 3);
}

} // namespace

// construit must run before poseSource: once the frame callback is set, recoitImage reads
// capturer_, video_ and capturee_, which must already exist. hide keeps the dialog hidden until
// ouvre shows it.
TFVideo::TFVideo(Paroles& paroles, Session& session, ChoixDestinations& destination,
                 TRemplace& remplace, std::unique_ptr<SourceVideo> source, QWidget* parent)
    : QDialog(parent), paroles_(paroles), session_(session), destination_(destination),
      remplace_(remplace) {
    setObjectName(QStringLiteral("TFVideo"));
    setWindowTitle(QStringLiteral("Capture vidéo"));
    construit();
    poseSource(std::move(source));
    hide();
}

TFVideo::~TFVideo() = default;

// The previous source is destroyed by this assignment. `source` must not be null, because it is
// dereferenced at once. The callback captures this, which stays valid because the dialog owns the
// source.
void TFVideo::poseSource(std::unique_ptr<SourceVideo> source) {
    source_ = std::move(source);
    source_->recoitImages([this](const QImage& image) { recoitImage(image); });
}

void TFVideo::construit() {
    auto* l = new QVBoxLayout(this);
    l->addWidget(zoneVideo());
    l->addWidget(zoneNom());
    auto* bas = new QHBoxLayout;
    // Whether this button is enabled also serves as the "not writing" flag that recoitImage and
    // btCapturerClick test.
    capturer_ = boutonNomme("btCapturer", QStringLiteral("Capturer!"), this);
    action_ = nomme<QLabel>("lbAction", this);
    action_->setText(QStringLiteral("Attente..."));
    auto* aide = boutonNomme("AideR", QStringLiteral("Aide"), this);
    auto* fermer = boutonNomme("OKButton", QStringLiteral("Fermer"), this);
    bas->addWidget(capturer_);
    bas->addWidget(action_, 1);
    bas->addWidget(aide);
    bas->addWidget(fermer);
    l->addLayout(bas);
    // The Format and Source buttons share this one choice dialog.
    choix_ = new TChoixVideo(this);

    connect(capturer_, &QPushButton::clicked, this, [this] { btCapturerClick(); });
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(SujetAide); });
    // Fermer goes through done, which stops the live video before the dialog closes.
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TFVideo::zoneVideo() {
    auto* zone = new QWidget(this);
    auto* g = new QGridLayout(zone);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(nomme<QLabel>("lbApercuvideo", zone), 0, 0);
    g->addWidget(nomme<QLabel>("lbimagecapturee", zone), 0, 1);
    video_ = new ApercuImage("ImageEnVideoView1", zone);
    video_->setAccessibleName(QStringLiteral("Aperçu vidéo"));
    capturee_ = new ApercuImage("ImageEn1", zone);
    capturee_->setAccessibleName(QStringLiteral("Image capturée"));
    for (ApercuImage* vue : {video_, capturee_})
        vue->setMinimumSize(320, 240);
    g->addWidget(video_, 1, 0);
    g->addWidget(capturee_, 1, 1);
    // A click on the captured picture toggles how it is fitted.
    connect(capturee_, &ApercuImage::clique, capturee_, &ApercuImage::basculeAjustement);

    // The device and its dialogs. Qt draws every frame itself: the overlay mode is never
    // offered.
    auto* appareil = new QHBoxLayout;
    auto* lbSource = nomme<QLabel>("lbSourceVideo", zone);
    sources_ = nomme<QComboBox>("Sources", zone, QStringLiteral("Source vidéo"));
    lbSource->setBuddy(sources_);
    voirVideo_ = caseNommee("voirvideo", QStringLiteral("Voir vidéo"), zone);
    voirVideo_->setStyleSheet(QStringLiteral("QCheckBox { color: white; background: #c00000; }"));
    format_ = boutonNomme("BtFormat", QStringLiteral("Format"), zone);
    sourceDialogue_ = boutonNomme("BtSource", QStringLiteral("Source"), zone);
    affichage_ = boutonNomme("BtAffich", QStringLiteral("Affichage"), zone);
    mode_ = nomme<QGroupBox>("ModeAffichage", zone);
    auto* lm = new QHBoxLayout(mode_);
    auto* apercu = nomme<QRadioButton>("ModeApercu", mode_);
    apercu->setChecked(true);
    lm->addWidget(apercu);
    lm->addWidget(nomme<QRadioButton>("ModeOverlay", mode_));
    // The Aperçu mode stays checked, and the group is never enabled.
    mode_->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lbSource, sources_, voirVideo_, format_,
                                                      sourceDialogue_, affichage_, mode_})
        appareil->addWidget(w);
    g->addLayout(appareil, 2, 0, 1, 2);

    // This fires both on a user's pick and on setCurrentIndex from BtSourceClick, so both paths
    // reach SourcesChange. prepare blocks it while it refills the list.
    connect(sources_, &QComboBox::currentIndexChanged, this, [this](int i) { SourcesChange(i); });
    connect(voirVideo_, &QCheckBox::toggled, this, [this](bool b) { voirvideoClick(b); });
    connect(format_, &QPushButton::clicked, this, [this] { BtFormatClick(); });
    connect(sourceDialogue_, &QPushButton::clicked, this, [this] { BtSourceClick(); });
    connect(affichage_, &QPushButton::clicked, this, [this] { BtAffichClick(); });
    return zone;
}

QWidget* TFVideo::zoneNom() {
    auto* zone = new QWidget(this);
    auto* g = new QGridLayout(zone);
    g->setContentsMargins(0, 0, 0, 0);
    // Makes the label named `nom` and sets `champ` as its buddy, so the label's shortcut key
    // focuses the field.
    const auto etiquette = [zone](const char* nom, QWidget* champ) {
        auto* e = nomme<QLabel>(nom, zone);
        e->setBuddy(champ);
        return e;
    };

    dossierChamp_ =
        nomme<QLineEdit>("NomRepCourant", zone, QStringLiteral("Répertoire destination"));
    // Read-only, so BtDestinClick is the only way to change the folder shown here.
    dossierChamp_->setReadOnly(true);
    auto* destin = boutonNomme("BtDestin", QStringLiteral("..."), zone);
    g->addWidget(etiquette("lbRepDestination", dossierChamp_), 0, 0);
    g->addWidget(dossierChamp_, 0, 1, 1, 4);
    g->addWidget(destin, 0, 5);

    g->addWidget(nomme<QLabel>("lbRep", zone), 1, 0, 1, 6);
    racine_ = nomme<QLineEdit>("Edit1", zone, QStringLiteral("Racine texte"));
    racine_->setMaxLength(NomCapture::RacineMax);
    // The fields start from nom_. Because the dialog is built once, the values the user leaves
    // carry over from one opening to the next.
    racine_->setText(nom_.racine);
    compteur_ = nomme<QSpinBox>("basenom", zone, QStringLiteral("Compteur"));
    compteur_->setRange(1, NomCapture::CompteurMax);
    compteur_->setValue(nom_.compteur);
    largeur_ = nomme<QSpinBox>("longnom", zone, QStringLiteral("Longueur"));
    largeur_->setRange(1, NomCapture::LargeurMax);
    largeur_->setValue(nom_.largeur);
    extension_ = nomme<QComboBox>("extnom", zone, QStringLiteral("Format"));
    extension_->setEditable(true);
    // The list is editable, so any extension typed in becomes nom_.extension, and formatCapture
    // turns it into the written type.
    extension_->addItems({"jpg", "bmp", "png", "pcx", "tif", "jpeg", "tiff"});
    g->addWidget(etiquette("lbRacine", racine_), 2, 0);
    g->addWidget(racine_, 2, 1);
    g->addWidget(nomme<QLabel>("lbCompteur", zone), 2, 2);
    g->addWidget(etiquette("lbBase", compteur_), 2, 3);
    g->addWidget(compteur_, 2, 4);
    g->addWidget(etiquette("lbLongueur", largeur_), 3, 3);
    g->addWidget(largeur_, 3, 4);
    g->addWidget(etiquette("lbFormat", extension_), 3, 0);
    g->addWidget(extension_, 3, 1);
    auto* options = boutonNomme("btOptions", QStringLiteral("options..."), zone);
    g->addWidget(options, 3, 5);

    nomFichier_ = nomme<QLineEdit>("NomFichier", zone, QStringLiteral("Nom résultant"));
    nomFichier_->setReadOnly(true);
    remplaceCase_ = caseNommee("Remplace", QStringLiteral("Remplace si existe"), zone);
    remplaceCase_->setChecked(true);
    g->addWidget(etiquette("lbNomResultant", nomFichier_), 4, 0);
    g->addWidget(nomFichier_, 4, 1, 1, 3);
    g->addWidget(remplaceCase_, 4, 4, 1, 2);

    connect(destin, &QPushButton::clicked, this, [this] { BtDestinClick(); });
    connect(options, &QPushButton::clicked, this, [this] {
        // The options button does nothing when the session has no palette.
        if (TParamsI* palette = session_.palette())
            palette->bascule();
    });
    // Every edit to the name fields copies them into nom_ and updates the resulting name.
    connect(racine_, &QLineEdit::textChanged, this, [this] { calculeNom(); });
    connect(compteur_, &QSpinBox::valueChanged, this, [this] { calculeNom(); });
    connect(largeur_, &QSpinBox::valueChanged, this, [this] { calculeNom(); });
    connect(extension_, &QComboBox::currentTextChanged, this, [this] { calculeNom(); });
    calculeNom();
    return zone;
}

void TFVideo::poseLibelles() {
    const auto libelle = [this](int n) { return paroles_.Libelle(n); };
    // Labels are read from Paroles again at each opening, through prepare.
    setWindowTitle(libelle(12));
    poseLegendes(*this,
                 {{"lbApercuvideo", 455},  {"lbimagecapturee", 456}, {"lbRepDestination", 457},
                  {"lbSourceVideo", 458},  {"voirvideo", 459},       {"BtFormat", 460},
                  {"BtSource", 461},       {"BtAffich", 462},        {"lbRep", 463},
                  {"lbRacine", 464},       {"lbCompteur", 465},      {"lbFormat", 466},
                  {"lbBase", 467},         {"lbLongueur", 468},      {"btOptions", 469},
                  {"lbNomResultant", 471}, {"Remplace", 472},        {"ModeApercu", 474},
                  {"ModeOverlay", 475},    {"btCapturer", 476},      {"AideR", 28},
                  {"OKButton", 172}},
                 libelle);
    mode_->setTitle(libelle(473));
}

QString TFVideo::ouvre(const QString& dossier) {
    // The returned dossier_ can differ from `dossier` when BtDestinClick changed it during exec.
    dossier_ = dossier;
    dossierChamp_->setText(dossier_);
    prepare();
    exec();
    return dossier_;
}

void TFVideo::prepare() {
    poseLibelles();
    const QStringList appareils = source_->appareils();
    // An out-of-range choice falls back to the first device, or to -1 when there is none. For
    // example, with 3 devices and a choice of 5 the result is 0.
    int choisi = source_->appareilChoisi();
    if (choisi < 0 || choisi >= appareils.size())
        choisi = appareils.isEmpty() ? -1 : 0;
    {
        // clear and addItems would each change the current index. The blocker hides those
        // intermediate changes, and SourcesChange is then called once, below, with the final
        // index.
        const QSignalBlocker bloque(sources_);
        sources_->clear();
        sources_->addItems(appareils);
        sources_->setCurrentIndex(choisi);
    }
    // This call is explicit so the source and the device buttons follow the choice even when the
    // combo's index did not change.
    SourcesChange(choisi);
    video_->efface();
    capturee_->montre(imageVide());
    // Without a device, "Capturer!" still writes the picture as it stands.
    action_->setText(choisi >= 0 ? paroles_.Libelle(479)
                                 : QStringLiteral("Aucune source vidéo n'est disponible."));
    // The button is re-enabled at each opening, so capture starts out allowed.
    capturer_->setEnabled(true);
    calculeNom();
}

void TFVideo::done(int resultat) {
    // Unchecking emits toggled, so voirvideoClick(false) stops the video. This runs for every way
    // of closing: Fermer, Escape, or the window's close button.
    voirVideo_->setChecked(false);
    QDialog::done(resultat);
}

void TFVideo::SourcesChange(int index) {
    // -1 reaches the source when the list is empty, and that also disables the three device
    // buttons.
    source_->choisitAppareil(index);
    // The device's own dialogs stand for what Qt offers of it: its formats and the device.
    for (QPushButton* b : {format_, sourceDialogue_, affichage_})
        b->setEnabled(index >= 0);
}

void TFVideo::voirvideoClick(bool active) {
    // Starting successfully, or switching off, needs nothing more. A failed start unchecks the box
    // under a blocker, so this handler is not entered again, and the source's error is shown.
    if (source_->montreVideo(active) || !active)
        return;
    const QSignalBlocker bloque(voirVideo_);
    voirVideo_->setChecked(false);
    action_->setText(QStringLiteral("La vidéo ne démarre pas : ") + source_->erreur());
}

void TFVideo::recoitImage(const QImage& image) {
    // While a capture is written the view stays frozen and the captured picture still.
    if (!capturer_->isEnabled())
        return;
    // Both views follow the live frames. The right one only freezes while a capture is being
    // written.
    video_->montre(image);
    capturee_->montre(image);
}

void TFVideo::calculeNom() {
    nom_.racine = racine_->text();
    nom_.compteur = compteur_->value();
    nom_.largeur = largeur_->value();
    nom_.extension = extension_->currentText();
    nomFichier_->setText(nom_.nom());
}

void TFVideo::BtDestinClick() {
    const QString choisi =
        destination_.ChoixDestination(paroles_.Libelle(120) + QStringLiteral("..."));
    // An empty answer means cancelled, and the folder is kept.
    if (choisi.isEmpty())
        return;
    // A final "/" is dropped unless it is the whole path: "/photos/" becomes "/photos", but "/"
    // stays.
    dossier_ = choisi.size() > 1 && choisi.endsWith(u'/') ? choisi.chopped(1) : choisi;
    dossierChamp_->setText(dossier_);
}

void TFVideo::BtFormatClick() {
    const QList<FormatVideo> formats = source_->formats();
    // With no format to offer, message 477 is shown instead of the choice dialog.
    if (formats.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M"), 477, 2);
        return;
    }
    QStringList textes;
    for (const FormatVideo& f : formats)
        textes.append(texteFormat(f));
    // The source's current format is preselected, and a cancel (-1) leaves it unchanged.
    const int choisi = choix_->choisit(paroles_.Libelle(460), textes, source_->formatChoisi());
    if (choisi >= 0)
        source_->choisitFormat(choisi);
}

void TFVideo::BtSourceClick() {
    const QStringList appareils = source_->appareils();
    if (appareils.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M"), 477, 2);
        return;
    }
    const int choisi = choix_->choisit(paroles_.Libelle(461), appareils, sources_->currentIndex());
    if (choisi >= 0)
        sources_->setCurrentIndex(choisi);
}

void TFVideo::BtAffichClick() {
    // Qt Multimedia has no display settings of a device to show.
    paroles_.BoiteMessage(QStringLiteral("M"), 477, 2);
}

void TFVideo::btCapturerClick() {
    // This guard matters because the method is public and the button can be clicked
    // programmatically. While a write is under way the button is disabled, so such a call does
    // nothing.
    if (!capturer_->isEnabled())
        return;
    action_->setText(paroles_.Libelle(479));
    // If the folder cannot be entered, nothing is written and the counter stays where it is.
    if (!dossierEntrable(dossier_)) {
        paroles_.MessageSimple(
            QStringLiteral("Le répertoire de destination ne peut pas être ouvert : ") + dossier_);
        return;
    }
    // The live video and the captured picture hold still until the picture is written.
    capturer_->setEnabled(false);
    const bool ecrit = ecritCapture();
    capturer_->setEnabled(true);
    if (!ecrit)
        return;
    action_->setText(paroles_.Libelle(481));
    QApplication::beep();
    // The counter advances only after a successful write. The spin box is set from nom_ so the
    // field follows, and calculeNom then copies the fields back and shows the new name.
    nom_.avance();
    compteur_->setValue(nom_.compteur);
    calculeNom();
}

bool TFVideo::ecritCapture() {
    // The separator is added only when dossier_ lacks one. For example, "/photos" with
    // "img001.jpg" gives "/photos/img001.jpg", while the root "/" gives "/img001.jpg".
    const QString chemin =
        dossier_ + (dossier_.endsWith(u'/') ? QString() : QStringLiteral("/")) + nom_.nom();
    // The replace question is asked only when "Remplace si existe" is unchecked and the name is
    // taken. Annuler or Passer writes nothing, so the counter does not advance; any other answer
    // writes over the file.
    if (!remplaceCase_->isChecked() && fichiers::nomPris(chemin)) {
        const int reponse = remplace_.DemandeRemplacer(QString(), chemin, 1);
        if (reponse == Remplacement::Annuler || reponse == Remplacement::Passer)
            return false;
    }
    // The window repaints the frozen picture; frames that come meanwhile are not taken.
    QCoreApplication::processEvents();
    // Without a palette, the writing parameters come from a default FormePalette.
    TParamsI* palette = session_.palette();
    const QString echec =
        imaging::writeImage(chemin, typeEcrit(formatCapture(nom_.extension)), capturee_->image(),
                            parametresEcriture(palette ? palette->forme() : FormePalette()));
    // A non-empty result is the writer's error text, which is shown prefixed with "M".
    if (!echec.isEmpty()) {
        paroles_.BoiteMessage(QStringLiteral("M") + echec, -1, 2);
        return false;
    }
    return true;
}
