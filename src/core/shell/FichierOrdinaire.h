#pragma once

// Opening a file to read it whole, by its name's own bytes, without ever waiting on it: a FIFO
// blocks open() until a writer comes, and a device or a FIFO blocks read(). The file is opened
// with O_NONBLOCK, refused unless fstat finds a regular file, and read normally after that.
// Header-only, so that the picture engine opens its files by the same rule.

#include <QByteArray>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The descriptor of the regular file `chemin`, `etat` its status. -1 when it cannot be opened:
// `ordinaire` is then false when the name is something else than a regular file (a folder, a
// FIFO, a device), else errno says why the system refused.
inline int ouvreFichierOrdinaire(const QByteArray& chemin, struct stat& etat, bool& ordinaire) {
    ordinaire = true;
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const bool lu = ::fstat(fd, &etat) == 0;
    ordinaire = lu && S_ISREG(etat.st_mode);
    const int drapeaux = ordinaire ? ::fcntl(fd, F_GETFL) : -1;
    if (drapeaux == -1 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0) {
        const int erreur = errno;
        ::close(fd);
        errno = erreur;
        ordinaire = ordinaire || !lu; // a failed fstat or fcntl is the system's refusal
        return -1;
    }
    return fd;
}
