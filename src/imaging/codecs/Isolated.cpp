/*
 * Runs `work` in a forked child process and hands its bytes back to the parent through a pipe, so
 * a crash or hang inside it cannot take the caller down. The parent reads until the child closes
 * its end, and it kills the child when the deadline passes or reading fails. It then always reaps
 * the child and turns a timeout, a signal or a nonzero exit into an error that replaces any
 * partial bytes.
 */
#include "Isolated.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace imaging {
namespace {

// Writes all of `size` bytes, across short writes and interruptions.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure, so a write that makes no progress cannot loop
        // forever.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Closes a descriptor when the scope ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

IsolatedResult runIsolated(const std::function<QByteArray()>& work,
                           std::chrono::milliseconds deadline) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {{}, systemError("cannot make a pipe")};
    // These close both ends on every early return in the parent; the child leaves by _exit, so no
    // destructors run there.
    Descriptor reading{ends[0]}, writing{ends[1]};
    const pid_t child = ::fork();
    if (child < 0)
        return {{}, systemError("cannot start a process")};
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray bytes = work();
        // The child leaves without running the parent's exit handlers or flushing its buffers.
        ::_exit(writeAll(ends[1], bytes.constData(), static_cast<std::size_t>(bytes.size())) ? 0
                                                                                             : 1);
    }
    ::close(writing.fd);
    writing.fd = -1;

    // Read while the child writes (a pipe holds only 64 KiB), until it closes its end or time
    // runs out.
    IsolatedResult result;
    // One deadline covers all the reads together, not each poll.
    const auto end = std::chrono::steady_clock::now() + deadline;
    bool finished = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{reading.fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[1 << 16];
        const ssize_t n = ::read(reading.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Only a read of 0 (end of file) counts as finished; a read error ends reading as a
            // failure.
            finished = n == 0;
            break;
        }
        result.bytes.append(chunk, n);
    }
    // Killing an unfinished child keeps the waitpid below from blocking.
    if (!finished)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished) {
        result.bytes.clear();
        // A deadline of 2500 ms reads "2.5 s".
        result.error = QStringLiteral("it took longer than %1 s").arg(deadline.count() / 1000.0);
    } else if (WIFSIGNALED(status)) {
        result.bytes.clear();
        result.error = QStringLiteral("the reader failed (%1)")
                           .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.bytes.clear();
        result.error = QStringLiteral("the reader could not hand back its result");
    }
    return result;
}

} // namespace imaging
