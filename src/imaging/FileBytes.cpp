#include "FileBytes.h"

namespace imaging {

FileBytes::FileBytes(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly)) {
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
    // Not mappable (a pipe, a special file system): read it whole.
    copy_ = file_.readAll();
    if (file_.error() != QFileDevice::NoError) {
        error_ = file_.errorString();
        return;
    }
    view_ = copy_;
    ok_ = true;
}

} // namespace imaging
