/*
 * The panel shared by batch dialogs: the source folder label, the destination field with a browse
 * button and a "=" button that copies the source, and the list of files to process with buttons to
 * remove entries or refill it. Every change made through these buttons emits listeChangee. The
 * browse button only emits destinationDemandee, so the owner chooses the folder. rangeeDeFermeture
 * builds a dialog's closing row of Fermer, Annuler and Aide.
 */
#include "PanneauLot.h"

#include "core/shell/Demarrage.h"
#include "core/shell/Invite.h"
#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>

PanneauLot::PanneauLot(Paroles& paroles, SelectionListe& selection, QWidget* parent)
    : QWidget(parent), paroles_(paroles), selection_(selection) {
    // The dialog's form names the panel (source, destination, list) to lock it during a run.
    setObjectName(QStringLiteral("PanneauLot"));
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* lbSource = nomme<QLabel>("lbSource", this);
    nomRepCourant_ = nomme<QLabel>("NomRepCourant", this);
    legende_ = nomme<QLabel>("Destination", this);
    destin_ = nomme<QLineEdit>("Destin", this, QStringLiteral("Destination"));
    btDestin_ = boutonNomme("BtDestin", QStringLiteral("..."), this);
    egal_ = boutonNomme("Button1", QStringLiteral("="), this);
    auto* lbFichiers = nomme<QLabel>("lbFichiers", this);
    fichiers_ = nomme<QListWidget>("FichiersC", this, QStringLiteral("Fichiers à traiter"));
    // Extended selection lets one click of Retirer remove several entries.
    fichiers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont gras = fichiers_->font();
    gras.setBold(true);
    fichiers_->setFont(gras);
    retirer_ = boutonNomme("Retirer", QStringLiteral("Retirer"), this);
    tous_ = boutonNomme("TousFichiers", QStringLiteral("Tous les fichiers"), this);
    recuperer_ = boutonNomme("Recuperer", QStringLiteral("Récupérer la sélection"), this);

    l->addWidget(lbSource, 0, 0);
    // The folder name spans the three columns of field, browse and "=".
    l->addWidget(nomRepCourant_, 0, 1, 1, 3);
    l->addWidget(legende_, 1, 0);
    l->addWidget(destin_, 1, 1);
    l->addWidget(btDestin_, 1, 2);
    l->addWidget(egal_, 1, 3);
    l->addWidget(lbFichiers, 2, 0, 1, 4);
    l->addWidget(fichiers_, 3, 0, 1, 4);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(retirer_);
    boutons->addWidget(tous_);
    boutons->addWidget(recuperer_);
    l->addLayout(boutons, 4, 0, 1, 4);
    // Only the list's row stretches, so any extra height goes to it.
    l->setRowStretch(3, 1);

    connect(retirer_, &QPushButton::clicked, this, [this] { RetirerClick(); });
    connect(tous_, &QPushButton::clicked, this, [this] { TousFichiersClick(); });
    connect(recuperer_, &QPushButton::clicked, this, [this] { RecupererClick(); });
    connect(egal_, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Forwarded as a signal; the panel never picks a folder itself.
    connect(btDestin_, &QPushButton::clicked, this, &PanneauLot::destinationDemandee);
}

void PanneauLot::poseLibelles() {
    // Only these five controls take texts from paroles_.Libelle, fetched each time this runs.
    poseLegendes(*this,
                 {{"lbSource", 162},
                  {"lbFichiers", 163},
                  {"Retirer", 169},
                  {"TousFichiers", 170},
                  {"Recuperer", 171}},
                 [this](int n) { return paroles_.Libelle(n); });
}

void PanneauLot::remplit(const QStringList& noms) {
    // Replaces the whole list; names are added as given, duplicates included.
    fichiers_->clear();
    fichiers_->addItems(noms);
}

QStringList PanneauLot::noms() const {
    QStringList noms;
    for (int i = 0; i < fichiers_->count(); ++i)
        noms.append(fichiers_->item(i)->text());
    return noms;
}

// An empty field stays empty: it names no folder.
QString PanneauLot::dossierSource() const {
    return nomRepCourant_->text().isEmpty() ? QString() : avecSeparateur(nomRepCourant_->text());
}

QString PanneauLot::destination() const {
    // Follows the same empty-field rule as the source folder.
    return destin_->text().isEmpty() ? QString() : avecSeparateur(destin_->text());
}

void PanneauLot::RetirerClick() {
    // With no current entry nothing is removed and listeChangee is not emitted.
    if (!fichiers_->currentItem())
        return;
    // selectedItems() returns its own list, so deleting items while looping is fine; deleting an
    // item takes it out of the widget.
    for (QListWidgetItem* entree : fichiers_->selectedItems())
        delete entree;
    emit listeChangee();
}

void PanneauLot::RecupererClick() {
    // Any answer but Oui leaves the list unchanged and emits nothing.
    if (paroles_.BoiteMessage(QStringLiteral("D"), 183, 4) != Reponse::Oui)
        return;
    remplit(selection_.nomsSelectionnes());
    emit listeChangee();
}

void PanneauLot::TousFichiersClick() {
    // The question is assembled from two labels on separate lines, and only Oui goes on.
    if (paroles_.BoiteMessage(
            QStringLiteral("d") + paroles_.Libelle(186) + u'\r' + paroles_.Libelle(187), -1, 4) !=
        Reponse::Oui)
        return;
    // Takes every name of the list, not only the selected ones.
    remplit(selection_.nomsListe());
    emit listeChangee();
}

// Copies the raw text; destination() adds the separator when read.
void PanneauLot::Button1Click() { destin_->setText(nomRepCourant_->text()); }

// Places the caller's widgets first, a stretch, then the three buttons on the right; the buttons
// belong to the dialog, but the returned layout has no parent until the caller adds it.
QHBoxLayout* rangeeDeFermeture(QDialog& dialogue, Paroles& paroles, int sujetAide,
                               std::initializer_list<QWidget*> devant) {
    auto* rangee = new QHBoxLayout;
    for (QWidget* w : devant)
        rangee->addWidget(w);
    rangee->addStretch(1);
    auto* fermer = boutonNomme("OKBtn", QStringLiteral("Fermer"), &dialogue);
    auto* annuler = boutonNomme("btAnnuler", QStringLiteral("Annuler"), &dialogue);
    auto* aide = boutonNomme("btAide", QStringLiteral("Aide"), &dialogue);
    for (QWidget* w : {fermer, annuler, aide})
        rangee->addWidget(w);
    // Fermer accepts and Annuler rejects, so callers tell them apart by the dialog's result.
    QObject::connect(fermer, &QPushButton::clicked, &dialogue, &QDialog::accept);
    QObject::connect(annuler, &QPushButton::clicked, &dialogue, &QDialog::reject);
    // Captures paroles by reference, so it must outlive the dialog's Aide button.
    QObject::connect(aide, &QPushButton::clicked, &dialogue,
                     [&paroles, sujetAide] { paroles.AfficheAide(sujetAide); });
    return rangee;
}
