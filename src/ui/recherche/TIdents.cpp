/*
 * A dialog that searches a folder for pictures matching a reference, either pictures identical to
 * the shown one or pictures found by name, and lists each match as a path relative to the searched
 * folder. ouvre resets the form for the chosen mode through FormShow and then runs the dialog
 * modally. The start button builds a request from the fields and hands it to the background
 * search; its progress, its matches and its end come back as signals. Two background decoders fill
 * the reference preview and the result preview. Whichever way the dialog closes, done abandons the
 * search and cancels both decoders, and the caller then reads resultatChoisi and fichierSupprime.
 */
#include "TIdents.h"

#include "RechercheEnFond.h"
#include "core/fichiers/CopieFichier.h"
#include "core/shell/Invite.h"
#include "core/shell/NomsOctets.h"
#include "imaging/ImageLoader.h"
#include "imaging/Limits.h"
#include "ui/app/Construction.h"
#include "ui/batch/ApercuImage.h"
#include "ui/picture/ApercuEnFond.h"
#include "ui/services/ApercuFichier.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Suppression.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This is the help topic that the Aide button passes to AfficheAide.
constexpr int kSujetAide = 41;

// A path with every doubled "/" made single.
QString sansBarresDoublees(QString chemin) {
    // A single pass is not enough: in "a///b", replace turns the first "//" into "/" and leaves
    // "a//b", so the loop runs again and gives "a/b".
    while (chemin.contains(QLatin1String("//")))
        chemin.replace(QLatin1String("//"), QLatin1String("/"));
    return chemin;
}

QString dossierDe(const QString& chemin) {
    // The trailing slash is kept, so "/x/y.jpg" gives "/x/". A path with no slash gives an empty
    // string, because lastIndexOf returns -1 and left(0) is taken.
    return chemin.left(chemin.lastIndexOf(u'/') + 1);
}

// The picture reduced for a preview of `place`; empty when it cannot be read.
QImage apercuDe(const QString& chemin, QSize place) {
    imaging::DecodeOptions options;
    options.targetSize = place;
    options.memoryBudget = imaging::kBrowseBudget;
    return imaging::loadImage(chemin, options).image;
}

QToolButton* boutonOutil(const char* nom, const QString& nomAccessible, QWidget* parent) {
    auto* b = nomme<QToolButton>(nom, parent, nomAccessible);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TIdents::TIdents(Paroles& paroles, SelectionListe& selection, ChoixDestinations& destination,
                 Suppression& suppression, ApercuFichier& apercu, QWidget* parent)
    : QDialog(parent), paroles_(paroles), selection_(selection), destination_(destination),
      suppression_(suppression), apercu_(apercu) {
    setObjectName(QStringLiteral("TIdents"));
    setWindowTitle(QStringLiteral("Recherche d'images identiques"));
    // The search object must exist before construit, because construit connects the stop button
    // and the search's signals to it.
    recherche_ = new RechercheEnFond(this);
    construit();
    // Both previews are decoded off the window's thread, so that a large picture never holds
    // the dialog; the latest one asked for is shown.
    apercuReference_ = new ApercuEnFond(this);
    apercuResultat_ = new ApercuEnFond(this);
    connect(apercuReference_, &ApercuEnFond::pret, imageEn2_, &ApercuImage::montre);
    connect(apercuResultat_, &ApercuEnFond::pret, imageEn1_, &ApercuImage::montre);
}

void TIdents::demandeApercu(ApercuEnFond& calcul, ApercuImage& vue, const QString& chemin) {
    // The viewport size is read on this thread and captured by value together with the path, so
    // the decoding job touches no widget. A request made before layout uses whatever size the
    // viewport has at that moment.
    const QSize place = vue.viewport()->size();
    calcul.demande([chemin, place] { return apercuDe(chemin, place); });
}

void TIdents::construit() {
    auto* l = new QVBoxLayout(this);

    // The reference, its neighbours in the main list, and its preview.
    auto* haut = new QHBoxLayout;
    auto* reference = new QVBoxLayout;
    auto* uneImage = nomme<QRadioButton>("UneImage", this);
    uneImage->setText(QStringLiteral("Image:"));
    uneImage->setChecked(true);
    auto* ligne = new QHBoxLayout;
    nomimage_ = nomme<QLineEdit>("nomimage", this, QStringLiteral("Image"));
    prec_ = boutonOutil("prec", QStringLiteral("Image précédente"), this);
    prec_->setArrowType(Qt::LeftArrow);
    suiv_ = boutonOutil("suiv", QStringLiteral("Image suivante"), this);
    suiv_->setArrowType(Qt::RightArrow);
    ligne->addWidget(nomimage_, 1);
    ligne->addWidget(prec_);
    ligne->addWidget(suiv_);
    auto* toutes = nomme<QRadioButton>("ToutesImages", this);
    toutes->setText(QStringLiteral("Traiter toutes les images du dossier"));
    // With the whole-folder option disabled, the single reference in the box above is the only
    // choice offered.
    toutes->setEnabled(false);
    reference->addWidget(uneImage);
    reference->addLayout(ligne);
    reference->addWidget(toutes);

    auto* label1 = nomme<QLabel>("Label1", this);
    label1->setText(QStringLiteral("Répertoire"));
    auto* dossier = new QHBoxLayout;
    repertoire_ = nomme<QLineEdit>("Repertoire", this, QStringLiteral("Répertoire"));
    auto* parcourir = boutonOutil("RepertoireParcourir", QStringLiteral("Parcourir"), this);
    parcourir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    dossier->addWidget(repertoire_, 1);
    dossier->addWidget(parcourir);
    dossier->addWidget(boutonNomme("Button1", QStringLiteral("="), this));
    dossier->addWidget(boutonNomme("BtDestin", QStringLiteral("..."), this));
    reference->addWidget(label1);
    reference->addLayout(dossier);
    recursif_ =
        caseNommee("recursif", QStringLiteral("Rechercher aussi dans les sous-répertoires"), this);
    nomSeulement_ = caseNommee("NomSeulement",
                               QStringLiteral("Ne rechercher que les fichiers de même nom"), this);
    reference->addWidget(recursif_);
    reference->addWidget(nomSeulement_);
    haut->addLayout(reference, 2);
    imageEn2_ = new ApercuImage("ImageEn2", this);
    imageEn2_->setMinimumSize(160, 120);
    haut->addWidget(imageEn2_, 1);
    l->addLayout(haut);

    // Start and stop, and the status line.
    auto* marche = new QHBoxLayout;
    lancer_ = boutonNomme("Button2", QStringLiteral("Lancer la recherche !"), this);
    stop_ = boutonOutil("BtStop", QStringLiteral("Arrêter la recherche"), this);
    stop_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    etat_ = nomme<QLabel>("Etat", this);
    marche->addWidget(lancer_);
    marche->addWidget(stop_);
    marche->addWidget(etat_, 1);
    l->addLayout(marche);

    // The results and the preview of one of them.
    auto* trouvees = new QGroupBox(QStringLiteral(" Image(s) trouvée(s)  "), this);
    auto* bas = new QHBoxLayout(trouvees);
    resultats_ = nomme<QListWidget>("ListBox1", trouvees, QStringLiteral("Image(s) trouvée(s)"));
    imageEn1_ = new ApercuImage("ImageEn1", trouvees);
    imageEn1_->setMinimumSize(160, 120);
    // This filter is what turns a double click on the result preview into opening the file's
    // preview window (see eventFilter).
    imageEn1_->viewport()->installEventFilter(this);
    bas->addWidget(resultats_, 1);
    bas->addWidget(imageEn1_, 1);
    l->addWidget(trouvees, 1);

    auto* boutons = new QHBoxLayout;
    suppr_ = boutonNomme("Suppr", QStringLiteral("Supprimer"), this);
    aller_ = boutonNomme("Aller", QStringLiteral("Aller à l'image"), this);
    auto* aide = boutonNomme("btAide", QStringLiteral("Aide"), this);
    auto* fermer = boutonNomme("OKBtn", QStringLiteral("Fermer"), this);
    boutons->addWidget(suppr_);
    boutons->addWidget(aller_);
    boutons->addStretch(1);
    boutons->addWidget(aide);
    boutons->addWidget(fermer);
    l->addLayout(boutons);

    // The arrows step the reference through the main list. FormShow enables them only in identical
    // mode, and only when the list has names.
    connect(prec_, &QToolButton::clicked, this, [this] { changeReference(-1); });
    connect(suiv_, &QToolButton::clicked, this, [this] { changeReference(1); });
    connect(parcourir, &QToolButton::clicked, this, [this] {
        const QString choix =
            paroles_.invite().choisitDossier(QStringLiteral("Répertoire"), repertoire_->text());
        // An empty answer from the folder chooser leaves the field as it was.
        if (!choix.isEmpty())
            repertoire_->setText(choix);
    });
    // "=": the shown picture's folder, or the main window's when none is shown.
    connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this,
            [this] {
                repertoire_->setText(imageMontree_.isEmpty() ? selection_.RepCourant()
                                                             : dossierDe(imageMontree_));
            });
    // "...": the destination chooser; cancelling it empties the folder.
    connect(findChild<QPushButton*>(QStringLiteral("BtDestin")), &QPushButton::clicked, this,
            [this] { repertoire_->setText(destination_.ChoixDestination(QString())); });
    connect(lancer_, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Stop goes straight to the search. The start button returns only when terminee arrives and
    // finRecherche runs.
    connect(stop_, &QToolButton::clicked, recherche_, &RechercheEnFond::arrete);
    connect(recherche_, &RechercheEnFond::verification, this,
            [this](int nombre, int index) { etat_->setText(texteVerification(nombre, index)); });
    connect(recherche_, &RechercheEnFond::trouve, this,
            [this](const QString& relatif) { resultats_->addItem(relatif); });
    connect(recherche_, &RechercheEnFond::terminee, this,
            [this](int nombre) { finRecherche(nombre); });
    // Supprimer and Aller are usable only while a result is selected.
    connect(resultats_, &QListWidget::itemSelectionChanged, this, [this] {
        const bool choisi = !resultats_->selectedItems().isEmpty();
        suppr_->setEnabled(choisi);
        aller_->setEnabled(choisi);
    });
    connect(resultats_, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(suppr_, &QPushButton::clicked, this, [this] { SupprClick(); });
    // Accepting ends exec in ouvre; the caller then reads resultatChoisi, which uses the current
    // row.
    connect(aller_, &QPushButton::clicked, this, &QDialog::accept);
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
}

int TIdents::ouvre(DemandeRecherche::Mode mode, const QString& imageMontree) {
    mode_ = mode;
    imageMontree_ = imageMontree;
    // supprime_ is cleared at every opening, so it records only deletions made during this one.
    supprime_ = false;
    FormShow();
    return exec();
}

void TIdents::FormShow() {
    // Decodes still pending from an earlier opening are cancelled before the views and the kept
    // result path are cleared.
    apercuResultat_->annule();
    apercuReference_->annule();
    imageEn1_->efface();
    cheminImageEn1_.clear();
    imageEn2_->efface();
    stop_->hide();
    lancer_->setEnabled(true);
    // With no picture shown, the reference is the main window's folder followed by the pattern
    // "*.*".
    const QString reference =
        imageMontree_.isEmpty() ? selection_.RepCourant() + QStringLiteral("*.*") : imageMontree_;
    // The folder field is filled only when it is empty, so a folder used in an earlier opening
    // carries over.
    if (repertoire_->text().isEmpty())
        repertoire_->setText(dossierDe(reference));
    repertoire_->setText(sansBarresDoublees(repertoire_->text()));
    const bool identiques = mode_ == DemandeRecherche::Mode::Identiques;
    // The reference box wears the dialog's face when it cannot be typed in.
    QPalette couleurs = QApplication::palette(nomimage_);
    // In identical mode the box holds the full path of the shown picture and is read-only. In name
    // mode it holds only the part after the last "/" (for "/a/b.jpg", "b.jpg"), and the user can
    // edit it.
    if (identiques)
        couleurs.setColor(QPalette::Base, couleurs.color(QPalette::Window));
    nomimage_->setPalette(couleurs);
    nomimage_->setReadOnly(identiques);
    nomimage_->setText(identiques ? reference : reference.mid(reference.lastIndexOf(u'/') + 1));
    setWindowTitle(identiques ? QStringLiteral("Recherche d'images identiques")
                              : QStringLiteral("Recherche d'images"));
    const bool listeRemplie = !selection_.nomsListe().isEmpty();
    prec_->setEnabled(identiques && listeRemplie);
    suiv_->setEnabled(identiques && listeRemplie);
    if (identiques)
        montreReference();
    // In name mode the name-only box is both ticked and disabled, so that search always matches by
    // name.
    nomSeulement_->setEnabled(identiques);
    if (!identiques)
        nomSeulement_->setChecked(true);
    resultats_->clear();
    suppr_->setEnabled(false);
    aller_->setEnabled(false);
    etat_->setText(QStringLiteral("Aucune recherche en cours"));
    // The arrows step from the main list's current row.
    position_ = selection_.ligneCourante();
}

void TIdents::changeReference(int pas) {
    const QStringList noms = selection_.nomsListe();
    if (noms.isEmpty())
        return;
    // The clamp keeps the position at the ends of the list: with 5 names, position 4 plus 1 stays
    // 4, and position 0 minus 1 stays 0.
    position_ = std::clamp(position_ + pas, 0, int(noms.size()) - 1);
    // Joining with "/" can double a slash when the folder already ends with one, so the result is
    // cleaned.
    nomimage_->setText(sansBarresDoublees(selection_.RepCourant() + u'/' + noms.at(position_)));
    montreReference();
}

void TIdents::montreReference() {
    // The preview follows the text of the box, not position_, so it shows whatever path the box
    // holds.
    demandeApercu(*apercuReference_, *imageEn2_, nomimage_->text());
}

QString TIdents::dossierComplet() const {
    const QString dossier = repertoire_->text();
    // A trailing slash is ensured so that result names can be appended directly: "/photos" becomes
    // "/photos/".
    return dossier.endsWith(u'/') ? dossier : dossier + u'/';
}

void TIdents::Button2Click() {
    // A click during a search is ignored. The button is disabled then anyway, but this guards
    // other callers.
    if (recherche_->enCours())
        return;
    // An empty folder would search from the root of the whole system.
    if (repertoire_->text().isEmpty()) {
        repertoire_->setFocus();
        return;
    }
    lancer_->setEnabled(false);
    etat_->setText(QStringLiteral("Recherche des fichiers ... Merci de patienter!"));
    resultats_->clear();
    stop_->show();
    // The field is rewritten with its trailing slash, and that text is kept as dossierResultats_,
    // the base every result name is appended to. Editing the field later therefore does not change
    // where listed results point.
    repertoire_->setText(dossierComplet());
    dossierResultats_ = repertoire_->text();
    DemandeRecherche demande;
    demande.mode = mode_;
    demande.reference = nomimage_->text();
    demande.dossier = repertoire_->text();
    demande.sousDossiers = recursif_->isChecked();
    demande.nomSeulement = nomSeulement_->isChecked();
    // lance abandons any earlier search first. Matches are added to the list as trouve arrives,
    // and finRecherche runs on terminee.
    recherche_->lance(demande);
}

void TIdents::finRecherche(int nombre) {
    etat_->setText(texteFinRecherche(nombre));
    lancer_->setEnabled(true);
    stop_->hide();
}

void TIdents::ListBox1DblClick() {
    const QListWidgetItem* resultat = resultats_->currentItem();
    if (!resultat)
        return;
    // The path is kept so that a double click on the preview opens this same file, even if the
    // selection changes afterwards.
    const QString chemin = dossierResultats_ + resultat->text();
    demandeApercu(*apercuResultat_, *imageEn1_, chemin);
    cheminImageEn1_ = chemin;
}

void TIdents::SupprClick() {
    const QListWidgetItem* resultat = resultats_->currentItem();
    if (!resultat)
        return;
    const QString chemin = resultatChoisi();
    suppression_.SupprimeFichiers({chemin});
    // A file still there (the question declined, the trash refused it) stays listed.
    if (!fichiers::nomPris(chemin)) {
        // This flag lets the caller refresh the main list after the dialog closes without
        // accepting.
        supprime_ = true;
        // takeItem detaches the row so the list no longer owns it, which is why it is deleted
        // here.
        delete resultats_->takeItem(resultats_->row(resultat));
        resultats_->clearSelection();
        suppr_->setEnabled(false);
        aller_->setEnabled(false);
    }
    // The dialog is brought back to the front after the deletion call, whatever happened to the
    // file.
    raise();
    activateWindow();
}

QString TIdents::resultatChoisi() const {
    const QListWidgetItem* resultat = resultats_->currentItem();
    return resultat ? dossierResultats_ + resultat->text() : QString();
}

void TIdents::done(int resultat) {
    // Accept, reject and Escape all pass through done. Abandoning waits for the worker thread, and
    // cancelling both decoders keeps any late report or preview from arriving after the close.
    recherche_->abandonne();
    apercuReference_->annule();
    apercuResultat_->annule();
    QDialog::done(resultat);
}

// A double click on the result's preview opens the preview window on its file; a single click
// does nothing there.
bool TIdents::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == imageEn1_->viewport()) {
        if (evenement->type() == QEvent::MouseButtonDblClick) {
            if (!cheminImageEn1_.isEmpty())
                apercu_.montreApercu(cheminImageEn1_);
            // A double click is consumed even when no result has been previewed yet, so it never
            // reaches the view.
            return true;
        }
        // A press is consumed as well, so a single click has no effect on the preview. Events on
        // other objects go through unchanged.
        if (evenement->type() == QEvent::MouseButtonPress)
            return true;
    }
    return QDialog::eventFilter(objet, evenement);
}
