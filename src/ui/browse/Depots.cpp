// Files dropped from a file manager, and the entry chosen from the sorted view.
#include "CommandesParcours.h"

#include "core/shell/NomsOctets.h"
#include "ui/services/Occupation.h"

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace {

// The local paths of dropped file URLs. A name that is not valid UTF-8 travels percent-encoded
// in the URL: its bytes are taken from there, so that it reaches the very file it names.
QStringList cheminsDeposes(const QMimeData* donnees) {
    QStringList chemins;
    for (const QUrl& url : donnees->urls())
        if (url.isLocalFile())
            chemins << nomDepuisOctets(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return chemins;
}

} // namespace

bool CommandesParcours::filtreDepots(QEvent* e) {
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drags that start in the program's own lists carry a source; they do nothing. The
        // window stops taking files once it closes.
        auto* glisse = static_cast<QDragMoveEvent*>(e);
        if (!glisse->source() && !occupation_.Fermeture() &&
            !cheminsDeposes(glisse->mimeData()).isEmpty())
            glisse->acceptProposedAction();
        else
            glisse->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* depot = static_cast<QDropEvent*>(e);
        if (depot->source() || occupation_.Fermeture() || occupeAilleurs()) {
            depot->ignore();
            return true;
        }
        depot->acceptProposedAction();
        const QStringList chemins = cheminsDeposes(depot->mimeData());
        if (QWidget* fenetre = controles_.parentDialogues()) {
            fenetre->raise();
            fenetre->activateWindow();
        }
        deposeFichiers(chemins);
        return true;
    }
    default:
        return false;
    }
}

void CommandesParcours::deposeFichiers(const QStringList& chemins) {
    if (chemins.isEmpty())
        return;
    const QString& premier = chemins.first();
    if (!ouvreDossierListe(premier.left(premier.lastIndexOf(u'/') + 1)))
        return;
    fichiers_->clearSelection();
    fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    // Every entry of each dropped name, in the order of the drop; the last one selected is
    // the one focused and shown. Names of another folder match nothing here, or an entry
    // that happens to share the name.
    int derniere = -1;
    for (const QString& chemin : chemins) {
        const QString nom = chemin.mid(chemin.lastIndexOf(u'/') + 1).trimmed();
        for (int ligne = 0; ligne < fichiers_->count(); ++ligne) {
            QListWidgetItem* entree = fichiers_->item(ligne);
            if (entree->text().compare(nom, Qt::CaseInsensitive) == 0) {
                entree->setSelected(true);
                derniere = ligne;
            }
        }
    }
    if (derniere < 0)
        return;
    dernierIndex_ = -1;
    fichiers_->setCurrentRow(derniere, QItemSelectionModel::NoUpdate);
    Fichiers1Click();
}

void CommandesParcours::oteFocus() {
    fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void CommandesParcours::videAffichage() {
    videZoneImage();
    dernierIndex_ = -1;
    ActiveCommandes(false);
}

void CommandesParcours::choisitEntree(const QString& nom) {
    fichiers_->clearSelection();
    const int ligne = ligneDuNom(nom);
    if (ligne < 0)
        return;
    const int avant = fichiers_->currentRow();
    fichiers_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    if (avant == ligne) // the focus did not move, so the list did not ask to show it
        Fichiers1Click();
}
