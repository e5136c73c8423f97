/*
 * Makes thumbnails on a pool of worker threads, sized by QThread::idealThreadCount and at least 1,
 * that all share one queue guarded by verrou_. Each demande call replaces the whole queue and the
 * set of wanted ids under a new series number. A worker decodes outside the lock, then posts
 * vignetteFaite to the object's thread only if the job was not cancelled and the series has not
 * changed. fabrique reads the shared thumbnail cache first, and the decode polls voulue, so
 * dropped ids stop early.
 */
#include "FabriqueVignettes.h"

#include "imaging/Thumbnail.h"
#include "imaging/ThumbnailCache.h"

#include <QThread>

namespace {

using imaging::ThumbnailFlavour;

} // namespace

FabriqueVignettes::FabriqueVignettes(int taille, QObject* parent)
    : QObject(parent), taille_(taille) {
    const int ouvriers = std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < ouvriers; ++i)
        ouvriers_.emplace_back([this] { travaille(); });
}

FabriqueVignettes::~FabriqueVignettes() {
    {
        // Clearing voulues_ makes voulue return false, so decodes under way cancel. join then
        // waits for every worker to leave its loop.
        const std::lock_guard garde(verrou_);
        arret_ = true;
        file_.clear();
        voulues_.clear(); // stops the decodes under way
    }
    attente_.notify_all();
    for (std::thread& t : ouvriers_)
        t.join();
}

void FabriqueVignettes::demande(int serie, const QList<Demande>& demandes) {
    {
        const std::lock_guard garde(verrou_);
        // The whole queue is replaced. An id that a worker is already making is kept in reprises_
        // rather than queued, so no two workers make the same id at once.
        serie_ = serie;
        file_.clear();
        voulues_.clear();
        reprises_.clear();
        for (const Demande& d : demandes) {
            voulues_.insert(d.id);
            if (enCours_.contains(d.id))
                reprises_.insert(d.id, d);
            else
                file_.push_back(d);
        }
    }
    attente_.notify_all();
}

void FabriqueVignettes::annuleTout() {
    // Sends an empty request under the current series number, which drops every queued and wanted
    // id.
    demande(serie_, {});
}

bool FabriqueVignettes::voulue(int id) {
    const std::lock_guard garde(verrou_);
    return voulues_.contains(id);
}

void FabriqueVignettes::travaille() {
    std::unique_lock verrou(verrou_);
    for (;;) {
        // The worker sleeps until there is work or the pool stops. A stop wins even when the queue
        // still holds requests.
        attente_.wait(verrou, [this] { return arret_ || !file_.empty(); });
        if (arret_)
            return;
        const Demande d = file_.front();
        file_.pop_front();
        // The series is read at the moment the job is taken, so that a filling made during the
        // decode can be detected afterwards.
        const int serie = serie_;
        enCours_.insert(d.id);
        verrou.unlock();
        bool annulee = false;
        // The decode runs without the lock, so demande and the other workers are not held up
        // meanwhile.
        const QImage vignette = fabrique(d.chemin, d.id, &annulee);
        verrou.lock();
        enCours_.remove(d.id);
        // Asked for again while it was made: what was made serves if it was finished for the
        // same filling; otherwise (stopped, or made for an earlier filling, where the same id
        // may name another file) the new request goes first in the queue.
        const bool redemandee = reprises_.contains(d.id);
        const Demande reprise = reprises_.take(d.id);
        // For example, if id 5 is taken in series 3 and demande moves to series 4 during the
        // decode, the image is dropped. If series 4 asks for id 5 again, that request goes to the
        // front of the queue.
        if (annulee || serie != serie_) {
            if (redemandee)
                file_.push_front(reprise); // this worker takes it next
            continue;
        }
        // The signal is emitted on the object's own thread, in the event loop, and carries the
        // series so the receiver can tell stale results apart.
        QMetaObject::invokeMethod(
            this, [this, serie, id = d.id, vignette] { emit vignetteFaite(serie, id, vignette); },
            Qt::QueuedConnection);
    }
}

QImage FabriqueVignettes::fabrique(const QString& chemin, int id, bool* annulee) {
    // The order is: the normal cached size, then the large one scaled down to taille_, then a
    // recorded failure, and only then a decode.
    const imaging::ThumbnailCache cache;
    const imaging::ThumbnailSource source = imaging::thumbnailSource(chemin);
    if (!source.exists)
        return {};
    // The cache's own pictures are shown, never entered in it.
    const bool partage = !cache.holds(chemin);
    if (partage) {
        QImage deja = cache.read(source, ThumbnailFlavour::Normal);
        if (deja.isNull()) {
            deja = cache.read(source, ThumbnailFlavour::Large);
            if (!deja.isNull())
                deja = deja.scaled(taille_, taille_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (!deja.isNull())
            return deja;
        // A file that failed before returns an empty image without being decoded again.
        if (cache.failed(source))
            return {};
    }
    const imaging::Thumbnail vignette =
        imaging::makeThumbnail(chemin, taille_, [this, id](int) { return voulue(id); });
    if (vignette.cancelled) {
        *annulee = true;
        return {};
    }
    // Only a finished, uncancelled decode is written: either the thumbnail, or a failure record
    // for the next time.
    if (partage) {
        if (vignette.ok())
            cache.write(source, ThumbnailFlavour::Normal, vignette.image, vignette.pictureSize);
        else
            cache.writeFailure(source);
    }
    return vignette.ok() ? vignette.image : QImage();
}
