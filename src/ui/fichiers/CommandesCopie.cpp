#include "CommandesCopie.h"

#include "TFicheRenommer.h"
#include "TRemplace.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "core/shell/Parametres.h"
#include "ui/app/ContexteCommandes.h"
#include "ui/app/Relie.h"

#include <QApplication>

namespace {

// A batch's questions and reports, through the main window and its dialogs. The hourglass of
// the busy guard gives way to the normal cursor while a person reads or answers.
class PortsFenetre : public PortsCopie {
public:
    PortsFenetre(ContexteCommandes& contexte, TRemplace& remplace, bool deplacement)
        : contexte_(contexte), remplace_(remplace), deplacement_(deplacement) {}

    QString Libelle(int n) const override { return contexte_.Libelle(n); }
    void signale(const QString& texte, int genre) override {
        const CurseurNormal curseur;
        contexte_.BoiteMessage(QStringLiteral("M") + texte, -1, genre);
    }
    void avise(const QString& texte) override {
        const CurseurNormal curseur;
        contexte_.MessageSimple(texte);
    }
    void afficheMessage(const QString& texte) override { contexte_.afficheMessage(texte); }
    QString titre() const override { return contexte_.fenetre().windowTitle(); }
    void setTitre(const QString& titre) override { contexte_.fenetre().setWindowTitle(titre); }
    int DemandeRemplacer(const QString& source, const QString& cible) override {
        const CurseurNormal curseur;
        return remplace_.DemandeRemplacer(source, cible);
    }
    bool controleTailleDesactive() const override { return contexte_.parametres().desacTaille; }
    bool progression(qint64 copies, qint64 total) override {
        if (total > 0)
            contexte_.progression()(static_cast<int>(copies * 100 / total));
        return true;
    }
    ListeLiens* liens() override { return deplacement_ ? &contexte_.liens() : nullptr; }

private:
    struct CurseurNormal {
        CurseurNormal() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
        ~CurseurNormal() { QApplication::restoreOverrideCursor(); }
    };
    ContexteCommandes& contexte_;
    TRemplace& remplace_;
    bool deplacement_;
};

} // namespace

CommandesCopie::CommandesCopie(ContexteCommandes& contexte, QObject* parent)
    : QObject(parent), contexte_(contexte) {
    QWidget& fenetre = contexte_.fenetre();
    renommer_ = new TFicheRenommer(contexte_, &fenetre);
    remplace_ = new TRemplace(contexte_, *renommer_, &fenetre);
    relie(&fenetre, {"CopieFic", "CopierFic", "PMCopier"}, this, [this] { BtCopieClick(); });
    relie(&fenetre, {"DeplFic", "DeplaceFic", "PMDeplacer"}, this, [this] { DeplaceFicClick(); });
}

CommandesCopie::~CommandesCopie() = default;

void CommandesCopie::BtCopieClick() { lot(false); }

void CommandesCopie::DeplaceFicClick() { lot(true); }

void CommandesCopie::lot(bool deplacement) {
    if (contexte_.occupe() || contexte_.NbSelectionnes() == 0 || !contexte_.ControleModif())
        return;
    const QString dossier = contexte_.RepCourant();
    const QStringList noms = contexte_.nomsSelectionnes();
    const QString destination = contexte_.ChoixDestination(contexte_.Libelle(deplacement ? 96 : 93));
    // The current folder itself, by its name or another path to it, is no destination.
    if (destination.isEmpty() || destination == dossier || fichiers::memeFichier(destination, dossier))
        return;
    PortsFenetre ports(contexte_, *remplace_, deplacement);
    {
        const GardeOccupation garde = contexte_.occupation();
        if (!garde)
            return;
        LotCopie(ports, deplacement).execute(dossier, noms, destination);
    }
    if (deplacement)
        contexte_.ActuListe();
}
