#include "FileBytes.h"

#include "core/shell/FichierOrdinaire.h"
#include "core/shell/NomsOctets.h"

#include <cerrno>
#include <cstring>

namespace imaging {

FileBytes::FileBytes(const QString& path) {
    // Opened by the name's own bytes, so that a name that is not valid UTF-8 opens too; a FIFO
    // or a device is refused at once instead of waiting for a writer forever.
    struct stat status {};
    bool regular = true;
    const int fd = ouvreFichierOrdinaire(octetsDuNom(path), status, regular);
    if (fd < 0) {
        error_ = regular ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("not a regular file");
        return;
    }
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error_ = file_.errorString();
        return;
    }
    const qint64 size = file_.size();
    if (size == 0) {
        ok_ = true; // an empty file: an empty view, which every reader refuses
        return;
    }
    if (uchar* mapped = file_.map(0, size)) {
        view_ = QByteArrayView(reinterpret_cast<const char*>(mapped), size);
        ok_ = true;
        return;
    }
    // Not mappable (a special file system): read it whole.
    copy_ = file_.readAll();
    if (file_.error() != QFileDevice::NoError) {
        error_ = file_.errorString();
        return;
    }
    view_ = copy_;
    ok_ = true;
}

} // namespace imaging
