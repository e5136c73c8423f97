#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace imaging {

// Reads and writes a file descriptor it does not own, at the device's position, so that an
// encoder may go back (libtiff links its directories that way). Small writes are gathered into
// large ones, as a file's buffer does; what is held back goes out before any read, and on
// `flushPending`. A failed system call leaves the system's own reason as the error string
// ("No space left on device"), never a guess.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd);
    bool isSequential() const override { return false; }
    qint64 size() const override;
    // Writes what is held back. False when that failed: `systemError()` says why.
    bool flushPending();
    // The reason of the last failed system call; empty while none failed.
    QString systemError() const { return systemError_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeAt(const char* data, qint64 size, qint64 at);
    int fd_;
    qint64 end_ = 0;     // the file's size, as written through this device
    QByteArray pending_; // held back, to go at pendingAt_
    qint64 pendingAt_ = 0;
    QString systemError_;
};

// A picture file being written: a hidden temporary file beside the target, named by bytes so
// that a name that is not valid UTF-8 reaches the very file. It takes the target's name, and
// an existing target's permissions, only once complete and on the disk; until then, and when
// it is dropped, the target is untouched and the temporary file is removed.
class OutputFile {
public:
    // Refuses a target that is a folder or a read-only file, or a folder where no file can
    // be created: `error()` then says why.
    explicit OutputFile(const QString& target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    QString error() const { return error_; }
    DescriptorDevice& device() { return *device_; }
    // Writes the file to the disk and gives it the target's name. Empty text, or the reason.
    QString commit();

private:
    QByteArray target_;    // the target's bytes, through a symbolic link to the file it names
    QByteArray temporary_; // empty once renamed
    int fd_ = -1;
    int mode_ = -1; // the replaced file's permissions; -1 for a new file
    std::unique_ptr<DescriptorDevice> device_;
    QString error_;
};

// A file that is never written over (see OutputFile), named by its bytes; a missing file too.
bool isReadOnly(const QString& path);

} // namespace imaging
