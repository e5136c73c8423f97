/*
 * Sets up and undoes the two faults: a locked folder, through permissions and, for the
 * administrator, the file system's immutable attribute; and a full disk, through the process's
 * file-size limit. Each constructor keeps what its destructor restores.
 */
#include "Pannes.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

DossierVerrouille::DossierVerrouille(const QString& dossier) : dossier_(dossier) {
    QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::ExeOwner);
    // Permissions alone stop every user but the administrator, so only root goes on to the
    // immutable attribute, whose success alone decides actif_.
    if (geteuid() != 0) {
        actif_ = true;
        return;
    }
    immuable_ = metImmuable(true);
    actif_ = immuable_;
}

DossierVerrouille::~DossierVerrouille() {
    // The attribute is cleared first, since an immutable folder also refuses the permission change
    // that follows.
    if (immuable_)
        metImmuable(false);
    QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool DossierVerrouille::metImmuable(bool immuable) {
    const int fd = ::open(QFile::encodeName(dossier_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        raison_ = QStringLiteral("cannot open %1: %2").arg(dossier_, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    int drapeaux = 0;
    bool fait = ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
    if (fait) {
        // The flags are read, one bit is changed, and they are written back, so the folder's other
        // attributes stay as they were.
        drapeaux = immuable ? drapeaux | FS_IMMUTABLE_FL : drapeaux & ~FS_IMMUTABLE_FL;
        fait = ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
    }
    if (!fait)
        raison_ = QStringLiteral("the immutable flag cannot be set on %1 (%2): this machine cannot lock a "
                                 "folder against the administrator")
                      .arg(dossier_, QString::fromLocal8Bit(strerror(errno)));
    ::close(fd);
    return fait;
}

DisquePlein::DisquePlein(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    // With the signal ignored, a write past the limit no longer ends the process; it fails with an
    // error instead.
    signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit plafond = avant_;
    plafond.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &plafond);
}

DisquePlein::~DisquePlein() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signalAvant_);
}
