#include "CommandesAcces.h"

#include "TFAccesDirect.h"
#include "core/acces/FichierLignes.h"
#include "core/acces/LiensAcces.h"
#include "core/browse/EtatFichier.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/ImageAffichee.h"
#include "ui/app/Relie.h"

#include <QComboBox>
#include <QDir>

CommandesAcces::CommandesAcces(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    accesDirect_ = controleNomme<QComboBox>(&fenetre, "AccesDirect");
    gestionnaire_ = new TFAccesDirect(contexte_, &fenetre);
    liens_.setSurChangement([this] { montreListe(); });
    connect(accesDirect_, &QComboBox::activated, this, [this](int i) { AccesDirectChange(i); });
    relie(&fenetre, {"SpeedButton4"}, this, [this] { SpeedButton4Click(); });
    relie(&fenetre, {"SpeedButton1"}, this, [this] { SpeedButton1Click(); });
}

CommandesAcces::~CommandesAcces() = default;

void CommandesAcces::charge() {
    const QString chemin = TFAccesDirect::cheminFichier(contexte_.dossierProgramme());
    LignesLues lues = lisFichierLignes(chemin);
    if (lues.tropGrand)
        contexte_.BoiteMessage(QStringLiteral("M") + contexte_.Libelle(483) + u'\r' + chemin, -1, 2);
    liens_.remplace(std::move(lues.lignes));
}

void CommandesAcces::montreListe() {
    // Each row shows the link's text; the list acts as a menu and keeps an empty box.
    const QSignalBlocker bloque(accesDirect_);
    accesDirect_->clear();
    for (const QString& ligne : liens_.liste().lignes())
        accesDirect_->addItem(liens::texte(ligne), ligne);
    accesDirect_->setCurrentIndex(-1);
}

void CommandesAcces::AccesDirectChange(int index) {
    if (index < 0 || index >= liens_.liste().taille() || accesDirect_->currentText().isEmpty())
        return;
    const QString cible = liens::cible(liens_.liste().ligne(index));
    contexte_.afficheMessage(cible);
    if (!cible.isEmpty()) {
        const QString dossier = liens::dossierDe(cible);
        const QString nom = liens::estDossier(cible) ? QString() : cible.mid(dossier.size());
        if (!contexte_.ouvreCible(dossier, nom))
            contexte_.BoiteMessage(QStringLiteral("M"), 239, 1);
    }
    accesDirect_->setCurrentIndex(-1);
    contexte_.revientALaListe();
}

void CommandesAcces::SpeedButton4Click() {
    if (contexte_.occupe())
        return;
    const QString cible = liens::cibleProposee(contexte_.image().chemin, contexte_.RepCourant());
    if (liens_.ChercheCible(cible) >= 0) {
        contexte_.BoiteMessage(
            QStringLiteral("M Ce fichier/répertoire existe déjà dans les Accès Directs"), -1, 1);
        return;
    }
    gestionnaire_->prepare(QString(), cible);
    ouvreGestionnaire();
}

void CommandesAcces::SpeedButton1Click() {
    if (contexte_.occupe())
        return;
    gestionnaire_->prepare(QString(), QString());
    ouvreGestionnaire();
}

void CommandesAcces::ouvreGestionnaire() {
    // The main list takes the manager's back, whether or not anything changed.
    liens_.remplace(gestionnaire_->montre(liens_.liste().lignes()));
}
