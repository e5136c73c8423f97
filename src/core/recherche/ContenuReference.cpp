/*
 * Tells whether a file holds the same bytes as a reference file by comparing Blake2b digests block
 * by block. The reference's digests and size are read on the first call and kept. Each call
 * rereads the compared file and stops at its first differing block. The shared stop flag is
 * checked after every block.
 */
#include "ContenuReference.h"

#include "core/shell/NomsOctets.h"

#include <QCryptographicHash>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads the file block by block, handing each block's digest to `bloc` until it returns
// false. The total read comes back in `taille`; false when the file could not be read.
bool parcoursBlocs(const QString& chemin, qint64& taille,
                   const std::function<bool(const QByteArray& empreinte)>& bloc) {
    const int fd = open(octetsDuNom(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Not zeroed: each read fills what is hashed.
    const std::unique_ptr<char[]> tampon(new char[ContenuReference::kBloc]);
    taille = 0;
    bool ok = true;
    for (;;) {
        qint64 rempli = 0;
        // The inner loop fills a whole block unless the file ends first, and it retries on EINTR.
        // A read error stops the loop and marks the result as failed.
        while (rempli < ContenuReference::kBloc) {
            const ssize_t n =
                read(fd, tampon.get() + rempli, std::size_t(ContenuReference::kBloc - rempli));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            rempli += n;
        }
        if (!ok || rempli == 0)
            break;
        taille += rempli;
        const QByteArray empreinte = QCryptographicHash::hash(QByteArrayView(tampon.get(), rempli),
                                                              QCryptographicHash::Blake2b_256);
        // A block shorter than kBloc can only be the last, so reading stops after hashing it.
        if (!bloc(empreinte) || rempli < ContenuReference::kBloc)
            break;
    }
    close(fd);
    return ok;
}

} // namespace

bool ContenuReference::identique(const QString& chemin, const std::atomic<bool>& arret) {
    if (!lue_) {
        lue_ = true;
        lisible_ = parcoursBlocs(chemin_, taille_, [&](const QByteArray& e) {
            empreintes_.append(e);
            return !arret;
        });
        lisible_ = lisible_ && !arret;
    }
    if (!lisible_)
        return false;
    qsizetype index = 0;
    bool pareil = true;
    qint64 taille = 0;
    const bool lu = parcoursBlocs(chemin, taille, [&](const QByteArray& e) {
        // A compared file with more blocks than the reference fails here, because its index runs
        // past the end of the kept digests.
        pareil = index < empreintes_.size() && empreintes_.at(index) == e;
        ++index;
        return pareil && !arret;
    });
    // The count and size checks catch a file that is a prefix of the reference: with 3 reference
    // blocks and 2 matching ones, index is 2. Two empty files match, since both have no blocks and
    // a size of 0.
    return lu && pareil && !arret && index == empreintes_.size() && taille == taille_;
}
