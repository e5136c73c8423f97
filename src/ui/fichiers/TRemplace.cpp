/*
 * Asks what to do when a file to be written already exists. `DemandeRemplacer` passes the question
 * through `questions_`, which may answer by calling `repond` to show this dialog. The left column
 * shows the file to write and the right column the existing file. Each column has a picture box, a
 * show button and five value fields filled by `champsFichier`. Pictures load on demand, or at once
 * when only one file is involved. The dialog returns a `Remplacement` code. Renommer renames the
 * existing file and then answers Remplacer.
 */
#include "TRemplace.h"

#include "core/fichiers/ChampsRemplace.h"
#include "core/fichiers/LotCopie.h"
#include "imaging/ImageLoader.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 16;
// The size of each picture box, also used as the decode target and the scaling limit.
constexpr QSize kBoite(200, 150);

// The value fields of each column, in the order of their row captions (labels 218 to 222).
constexpr const char* kChampsSource[] = {"cNom", "cTaille", "cOctets", "cDate", "cHeure"};
constexpr const char* kChampsCible[] = {"Nom", "Taille", "Octets", "Date", "Heure"};

// The order of the values must stay aligned with `kChampsSource` and `kChampsCible`, since
// `remplitChamps` pairs them by index.
QStringList valeurs(const ChampsFichier& c) { return {c.dossier, c.dimensions, c.kilos, c.date, c.heure}; }

// The reports of renaming the existing file, in the program's boxes.
class AvisParoles : public PortsAvis {
public:
    // Reports the renaming of the existing file through the program's message boxes, without the
    // cursor handling of `PortsFenetre`.
    explicit AvisParoles(Paroles& paroles) : paroles_(paroles) {}
    QString Libelle(int n) const override { return paroles_.Libelle(n); }
    void signale(const QString& texte, int genre) override {
        paroles_.BoiteMessage(QStringLiteral("M") + texte, -1, genre);
    }
    void avise(const QString& texte) override { paroles_.MessageSimple(texte); }

private:
    Paroles& paroles_;
};

} // namespace

TRemplace::TRemplace(Paroles& paroles, InviteFichiers& questions, QWidget* parent)
    : QDialog(parent), paroles_(paroles), questions_(questions) {
    setObjectName(QStringLiteral("TRemplace"));
    setWindowTitle(QStringLiteral("Remplacer?"));
    construit();
}

void TRemplace::construit() {
    auto* l = new QVBoxLayout(this);
    auto* titre = new QHBoxLayout;
    titre->addWidget(nomme<QLabel>("lbMsgImgExist", this));
    destination_ = nomme<QLabel>("Destination", this);
    // The target path can be selected with the mouse, for copying it.
    destination_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titre->addWidget(destination_, 1);
    l->addLayout(titre);

    auto* g = new QGridLayout;
    g->addWidget(nomme<QLabel>("lbACopier", this), 0, 1);
    g->addWidget(nomme<QLabel>("lbSeraRempl", this), 0, 2);
    // Each picture box has a fixed size, so a loaded picture never resizes the dialog.
    const auto boite = [this](const char* nom) {
        auto* b = nomme<QLabel>(nom, this, QStringLiteral("Image"));
        b->setFixedSize(kBoite);
        b->setAlignment(Qt::AlignCenter);
        b->setFrameShape(QFrame::StyledPanel);
        return b;
    };
    gauche_.boite = boite("Cimage");
    droite_.boite = boite("Rimage");
    g->addWidget(gauche_.boite, 1, 1);
    g->addWidget(droite_.boite, 1, 2);
    gauche_.montrer = boutonNomme("cMontrer", QStringLiteral("Montrer !"), this);
    droite_.montrer = boutonNomme("Montrer", QStringLiteral("Montrer !"), this);
    g->addWidget(gauche_.montrer, 2, 1);
    g->addWidget(droite_.montrer, 2, 2);
    for (int ligne = 0; ligne < 5; ++ligne) {
        // The row captions are named "lbChamp0" to "lbChamp4", the names `poseLibelles` gives
        // labels 218 to 222.
        g->addWidget(nomme<QLabel>(QStringLiteral("lbChamp%1").arg(ligne).toLatin1().constData(), this),
                     3 + ligne, 0);
        g->addWidget(nomme<QLabel>(kChampsSource[ligne], this), 3 + ligne, 1);
        g->addWidget(nomme<QLabel>(kChampsCible[ligne], this), 3 + ligne, 2);
    }
    l->addLayout(g);

    auto* boutons = new QHBoxLayout;
    auto* renommer = boutonNomme("Renommer", QStringLiteral("Renommer"), this);
    auto* remplacer = boutonNomme("BtRemplacer", QStringLiteral("Remplacer"), this);
    // Remplacer is the default, so Enter replaces.
    remplacer->setDefault(true);
    toutRemplacer_ = boutonNomme("btToutRemplacer", QStringLiteral("Tout remplacer"), this);
    passer_ = boutonNomme("btPasser", QStringLiteral("Passer"), this);
    auto* annuler = boutonNomme("CancelBtn", QStringLiteral("Annuler"), this);
    auto* aide = boutonNomme("HelpBtn", QStringLiteral("Aide"), this);
    boutons->addWidget(renommer);
    boutons->addStretch(1);
    for (QPushButton* b : {remplacer, toutRemplacer_, passer_, annuler, aide})
        boutons->addWidget(b);
    l->addLayout(boutons);

    connect(gauche_.montrer, &QPushButton::clicked, this, [this] { cMontrerClick(); });
    connect(droite_.montrer, &QPushButton::clicked, this, [this] { MontrerClick(); });
    connect(renommer, &QPushButton::clicked, this, [this] { RenommerClick(); });
    // Each button closes with its own code, which `repond` returns unchanged.
    connect(remplacer, &QPushButton::clicked, this, [this] { done(Remplacement::Remplacer); });
    connect(toutRemplacer_, &QPushButton::clicked, this, [this] { done(Remplacement::ToutRemplacer); });
    connect(passer_, &QPushButton::clicked, this, [this] { done(Remplacement::Passer); });
    connect(annuler, &QPushButton::clicked, this, [this] { done(Remplacement::Annuler); });
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
}

void TRemplace::poseLibelles() {
    poseLegendes(*this,
                 {{"lbMsgImgExist", 211},
                  {"lbACopier", 212},
                  {"lbSeraRempl", 213},
                  {"cMontrer", 214},
                  {"Montrer", 214},
                  {"Renommer", 114},
                  {"BtRemplacer", 215},
                  {"btPasser", 216},
                  {"btToutRemplacer", 217},
                  {"CancelBtn", 173},
                  {"HelpBtn", 6},
                  {"lbChamp0", 218},
                  {"lbChamp1", 219},
                  {"lbChamp2", 220},
                  {"lbChamp3", 221},
                  {"lbChamp4", 222}},
                 [this](int n) { return paroles_.Libelle(n); });
}

int TRemplace::DemandeRemplacer(const QString& source, const QString& cible, qsizetype nombre) {
    return questions_.remplacement({source, cible, nombre});
}

// Clears both columns and records the two paths. A count below 2 (0 or 1) disables "Tout
// remplacer" and "Passer" and loads both pictures at once.
int TRemplace::repond(const DemandeRemplacement& demande) {
    poseLibelles();
    vide(gauche_);
    vide(droite_);
    source_ = demande.source;
    cible_ = demande.cible;
    destination_->setText(cible_);
    gauche_.montrer->setEnabled(true);
    droite_.montrer->setEnabled(true);
    const bool seul = demande.nombre < 2;
    toutRemplacer_->setEnabled(!seul);
    passer_->setEnabled(!seul);
    if (seul) {
        // One file: both pictures at once, nothing more to show.
        charge(gauche_, source_);
        charge(droite_, cible_);
        gauche_.montrer->setEnabled(false);
        droite_.montrer->setEnabled(false);
    }
    remplitChamps();
    // The focus is set by object name, which depends on the name given in `construit`.
    findChild<QPushButton*>(QStringLiteral("BtRemplacer"))->setFocus();
    const int reponse = exec();
    // Clearing after `exec` drops both pixmaps until the next question.
    vide(gauche_);
    vide(droite_);
    // Closing the window is cancelling.
    return reponse == QDialog::Rejected ? Remplacement::Annuler : reponse;
}

void TRemplace::cMontrerClick() {
    charge(gauche_, source_);
    remplitChamps();
}

void TRemplace::MontrerClick() {
    charge(droite_, cible_);
    remplitChamps();
}

void TRemplace::charge(Colonne& colonne, const QString& chemin) {
    // The decode aims at the box size within the browsing memory budget. The image's own size
    // comes from `lu.info`, not from the decoded picture.
    imaging::DecodeOptions options;
    options.targetSize = kBoite;
    options.memoryBudget = imaging::kBrowseBudget;
    const imaging::LoadResult lu = imaging::loadImage(chemin, options);
    // A picture that cannot be read leaves its box empty.
    if (!lu.ok()) {
        vide(colonne);
        return;
    }
    colonne.dimensions = QSize(lu.info.width, lu.info.height);
    // Only a picture larger than the box in some dimension is scaled down. For example, 400x300
    // becomes 200x150, while 100x80 is shown as it is.
    const QImage ajustee = lu.image.size().boundedTo(kBoite) == lu.image.size()
                               ? lu.image
                               : lu.image.scaled(kBoite, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    colonne.boite->setPixmap(QPixmap::fromImage(ajustee));
}

void TRemplace::vide(Colonne& colonne) {
    colonne.boite->clear();
    // The invalid size makes `remplitChamps` use the box size instead.
    colonne.dimensions = QSize();
}

void TRemplace::remplitChamps() {
    // The field labels are looked up by name in the order of the two name arrays.
    const auto champs = [this](const char* const (&noms)[5]) {
        QList<QLabel*> c;
        for (const char* nom : noms)
            c.append(findChild<QLabel*>(QString::fromLatin1(nom)));
        return c;
    };
    const QList<QLabel*> source = champs(kChampsSource), cible = champs(kChampsCible);
    // Without both paths, the first row of each column shows label 223 and the other rows are
    // blank.
    if (source_.isEmpty() || cible_.isEmpty()) {
        for (const QList<QLabel*>& colonne : {source, cible})
            for (int i = 0; i < 5; ++i)
                colonne[i]->setText(i == 0 ? paroles_.Libelle(223) : QString());
        return;
    }
    // Before a picture is loaded, the box size stands in for the image's dimensions.
    const QStringList vs = valeurs(champsFichier(
        source_, gauche_.dimensions.isValid() ? gauche_.dimensions : gauche_.boite->size()));
    const QStringList vc = valeurs(champsFichier(
        cible_, droite_.dimensions.isValid() ? droite_.dimensions : droite_.boite->size()));
    for (int i = 0; i < 5; ++i) {
        source[i]->setText(vs[i]);
        cible[i]->setText(vc[i]);
        // What differs from the file to write stands out.
        cible[i]->setStyleSheet(vc[i] == vs[i] ? QStringLiteral("color: navy")
                                               : QStringLiteral("color: maroon"));
    }
}

void TRemplace::RenommerClick() {
    AvisParoles avis(paroles_);
    // The dialog closes with Remplacer only when the existing file was renamed; otherwise it stays
    // open for another answer.
    if (RenommeExistant(cible_, questions_, avis))
        done(Remplacement::Remplacer);
}
