#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace imaging {

// The bytes of a whole file, mapped into memory when the system allows it (only the pages that
// are touched are read, so a header reader costs a page or two) and read otherwise. Only a
// regular file is read: a folder, a FIFO or a device is refused with an error.
class FileBytes {
public:
    explicit FileBytes(const QString& path);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    bool ok() const { return ok_; }
    QString error() const { return error_; }
    QByteArrayView view() const { return view_; }

private:
    QFile file_;
    QByteArray copy_;
    QByteArrayView view_;
    QString error_;
    bool ok_ = false;
};

} // namespace imaging
