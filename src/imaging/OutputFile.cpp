#include "OutputFile.h"

#include "core/shell/NomsOctets.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging {
namespace {

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The hidden temporary name beside `target`: "." + the target's name + ".XXXXXX" with the X
// random, the name shortened (at a character's first byte) so that the whole stays within
// the NAME_MAX bytes a folder entry may take.
QByteArray temporaryName(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    constexpr qsizetype kRoom = NAME_MAX - 1 - 7;
    if (name.size() > kRoom) {
        qsizetype end = kRoom;
        while (end > 0 && (static_cast<unsigned char>(name.at(end)) & 0xC0) == 0x80)
            --end;
        name.truncate(end);
    }
    static constexpr char kSigns[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = kSigns[QRandomGenerator::global()->bounded(int(sizeof kSigns - 1))];
    return folder + '.' + name + '.' + suffix;
}

// The file a symbolic link names, which is the one replaced (as a text editor does); the link
// itself when it leads nowhere.
QByteArray throughLinks(const QByteArray& path) {
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* real = ::realpath(path.constData(), nullptr);
    if (real == nullptr)
        return path;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

// A file that is never written over: the user cannot write it, or its owner's write
// permission is off. Replacing goes through a rename, which the file's own permissions would
// not stop, and a file marked read-only stays so even for the administrator.
bool isReadOnlyFile(const QByteArray& path, const struct stat& status) {
    return ::access(path.constData(), W_OK) != 0 || (status.st_mode & S_IWUSR) == 0;
}

} // namespace

bool isReadOnly(const QString& path) {
    const QByteArray bytes = octetsDuNom(path);
    struct stat status {};
    return ::stat(bytes.constData(), &status) != 0 || isReadOnlyFile(bytes, status);
}

// Writes are gathered up to this size: a handful of system calls for a large picture, whose
// encoders write a row or a strip at a time.
constexpr qint64 kGathered = 1 << 18;

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
    struct stat status {};
    end_ = ::fstat(fd_, &status) == 0 ? qint64(status.st_size) : 0;
    pending_.reserve(kGathered);
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

qint64 DescriptorDevice::size() const {
    return std::max(end_, pendingAt_ + pending_.size());
}

bool DescriptorDevice::writeAt(const char* data, qint64 size, qint64 at) {
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd_, data + done, size_t(size - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without saying why is a full disk.
            systemError_ = reason(n == 0 ? ENOSPC : errno);
            setErrorString(systemError_);
            return false;
        }
        done += n;
        end_ = std::max(end_, at + done);
    }
    return true;
}

bool DescriptorDevice::flushPending() {
    const bool written = writeAt(pending_.constData(), pending_.size(), pendingAt_);
    pending_.resize(0); // its room stays, for what comes next
    return written;
}

qint64 DescriptorDevice::readData(char* data, qint64 maxSize) {
    if (!flushPending())
        return -1;
    for (;;) {
        const ssize_t n = ::pread(fd_, data, size_t(maxSize), off_t(pos()));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            systemError_ = reason(errno);
            setErrorString(systemError_);
            return -1;
        }
    }
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    // What is held back goes first when this write does not follow it.
    if (!pending_.isEmpty() && pendingAt_ + pending_.size() != pos() && !flushPending())
        return -1;
    if (pending_.isEmpty() && size >= kGathered)
        return writeAt(data, size, pos()) ? size : -1;
    if (pending_.isEmpty())
        pendingAt_ = pos();
    pending_.append(data, size);
    if (pending_.size() >= kGathered && !flushPending())
        return -1;
    return size;
}

OutputFile::OutputFile(const QString& target) : target_(throughLinks(octetsDuNom(target))) {
    struct stat existing {};
    if (::stat(target_.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            error_ = QStringLiteral("cannot create the file: ") + reason(EISDIR);
            return;
        }
        if (isReadOnlyFile(target_, existing)) {
            error_ = QStringLiteral("the file is read-only");
            return;
        }
        mode_ = int(existing.st_mode & 07777);
    }
    // Created as any new file is (the umask applies), then given the replaced file's rights.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(target_);
        fd_ = ::open(temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        error_ = QStringLiteral("cannot create the file: ") + reason(errno);
        temporary_.clear();
        return;
    }
    device_ = std::make_unique<DescriptorDevice>(fd_);
}

OutputFile::~OutputFile() {
    device_.reset();
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

QString OutputFile::commit() {
    if (!device_->flushPending())
        return device_->systemError();
    if (mode_ >= 0 && ::fchmod(fd_, mode_t(mode_)) != 0)
        return reason(errno);
    // On the disk before it takes the place of the target, so that a crash leaves the old file
    // or the new one, never an empty one.
    if (::fdatasync(fd_) != 0)
        return reason(errno);
    device_.reset();
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return reason(errno);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return reason(errno);
    temporary_.clear();
    return {};
}

} // namespace imaging
