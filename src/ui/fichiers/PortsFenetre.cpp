/*
 * Gives a file batch access to the main window through `PortsCopie`. Each call forwards to
 * `Paroles`, `Occupation`, `Session` or `TRemplace`. Messages and the replace question hold the
 * arrow cursor while they are on screen.
 */
#include "PortsFenetre.h"

#include "TRemplace.h"
#include "core/acces/ListeLiens.h"
#include "core/shell/Parametres.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/Session.h"

#include <QApplication>
#include <QWidget>

namespace {

// Shows the arrow cursor for as long as the object lives, and restores the previous cursor on
// every exit from the scope. Copying is deleted so that each override is restored exactly once.
struct CurseurNormal {
    CurseurNormal() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~CurseurNormal() { QApplication::restoreOverrideCursor(); }
    CurseurNormal(const CurseurNormal&) = delete;
    CurseurNormal& operator=(const CurseurNormal&) = delete;
};

} // namespace

QString PortsFenetre::Libelle(int n) const {
    return paroles_.Libelle(n);
}

void PortsFenetre::signale(const QString& texte, int genre) {
    const CurseurNormal curseur;
    paroles_.BoiteMessage(QStringLiteral("M") + texte, -1, genre);
}

void PortsFenetre::avise(const QString& texte) {
    const CurseurNormal curseur;
    paroles_.MessageSimple(texte);
}

void PortsFenetre::afficheMessage(const QString& texte) {
    occupation_.afficheMessage(texte);
}

QString PortsFenetre::titre() const {
    return occupation_.titreFenetre();
}

void PortsFenetre::setTitre(const QString& titre) {
    occupation_.poseTitreFenetre(titre);
    // Pending events are handled so the new title paints between two files. User input is
    // excluded, so clicks and keys cannot act in the middle of the batch.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int PortsFenetre::DemandeRemplacer(const QString& source, const QString& cible) {
    const CurseurNormal curseur;
    // The batch's file count goes with the question and decides whether "Tout remplacer" and
    // "Passer" are enabled.
    return remplace_.DemandeRemplacer(source, cible, nombre_);
}

bool PortsFenetre::controleTailleDesactive() const {
    return session_.parametres().desacTaille;
}

bool PortsFenetre::progression(qint64 copies, qint64 total) {
    // A zero total reports nothing, which avoids a division by zero. For example, 50 bytes copied
    // out of 200 reports 25.
    if (total > 0)
        occupation_.progression()(static_cast<int>(copies * 100 / total));
    // The return value is always true, so this port never asks the batch to stop.
    return true;
}

ListeLiens* PortsFenetre::liens() {
    return liens_;
}
