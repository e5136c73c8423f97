/*
 * Gathers the sort key of each listed file: picture width or height from the header, or size and
 * modification date from the system. `lis` fills a list sized in advance by index, across worker
 * threads, and reports progress only from the calling thread. `lance` runs `lis` on its own thread
 * with a stop flag shared with every message it posts; progress and the final result reach the
 * object's thread through queued calls that do nothing once the flag is set. `annule` sets the
 * flag and waits for the thread, which also happens on destruction.
 */
#include "RecolteTri.h"

#include "core/browse/EtatFichier.h"
#include "imaging/HeaderReader.h"
#include "imaging/ParallelFor.h"

#include <QThread>

QList<FaitsFichier> RecolteTri::lis(CritereTri critere, const QString& dossier,
                                    const QStringList& noms, int threads,
                                    const std::function<bool(int pourcent)>& avance) {
    QList<FaitsFichier> faits(noms.size());
    const int total = int(noms.size());
    std::atomic<int> faitsLus{0};
    int dernierPourcent = -1;
    // parallelFor gives false when a call returned false, and the partial facts are then dropped
    // for an empty list.
    const bool complet = imaging::parallelFor(total, threads, [&](int i, int worker) {
        FaitsFichier& f = faits[i];
        f.nom = noms.at(i);
        const QString chemin = dossier + f.nom;
        if (critere == CritereTri::Largeur || critere == CritereTri::Hauteur) {
            const imaging::ImageInfo info = imaging::readFileInfo(chemin);
            f.dimension = critere == CritereTri::Largeur ? info.width : info.height;
        } else {
            const EtatFichier etat = etatFichier(chemin);
            f.taille = etat.taille;
            if (etat.existe)
                f.date = etat.modification.date();
        }
        // Every worker counts, so the counter is atomic; the percentage uses the total done,
        // whichever thread did it.
        const int lus = ++faitsLus;
        if (worker != 0)
            return true;
        // Only the calling thread reports, so that `avance` never runs on two threads.
        const int pourcent = total > 0 ? lus * 100 / total : 100;
        // Only a change is reported: with 400 files, progress goes to `avance` once per whole
        // percent.
        if (pourcent == dernierPourcent)
            return true;
        dernierPourcent = pourcent;
        return avance(pourcent);
    });
    return complet ? faits : QList<FaitsFichier>();
}

RecolteTri::RecolteTri(QObject* parent) : QObject(parent) {}

RecolteTri::~RecolteTri() {
    annule();
}

void RecolteTri::lance(CritereTri critere, const QString& dossier, const QStringList& noms) {
    annule();
    // Each request gets its own flag, so calls an old thread has already posted still see that
    // thread's flag set and stay silent.
    auto arret = std::make_shared<std::atomic<bool>>(false);
    arret_ = arret;
    // The result and the progress come back through the window's event loop, and only while
    // this request is still the running one.
    fil_.reset(QThread::create([this, arret, critere, dossier, noms] {
        const QList<FaitsFichier> faits =
            lis(critere, dossier, noms, 0, [this, arret](int pourcent) {
                if (*arret)
                    return false;
                QMetaObject::invokeMethod(
                    this,
                    [this, arret, pourcent] {
                        if (!*arret)
                            emit progression(pourcent);
                    },
                    Qt::QueuedConnection);
                return true;
            });
        QMetaObject::invokeMethod(
            this,
            [this, arret, faits] {
                if (*arret)
                    return;
                // The thread has posted this call, but it may still be finishing; waiting before
                // the reset avoids destroying a running thread.
                fil_->wait();
                fil_.reset();
                emit terminee(faits);
            },
            Qt::QueuedConnection);
    }));
    fil_->start();
}

void RecolteTri::annule() {
    if (!fil_)
        return;
    *arret_ = true;
    fil_->wait(); // at most the files in hand when it was told
    fil_.reset();
}
