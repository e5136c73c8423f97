#pragma once

// Faults a test sets up around a write: a folder nobody may create files in, and a disk that
// fills up. Each undoes itself when it goes out of scope.

#include <QString>

#include <sys/resource.h>

// No file can be created in the folder: its write permission is removed, and for the
// administrator, whom permissions do not stop, it is made immutable. `actif()` is false when
// neither could be done (a file system without that flag, or a container that withholds the
// capability to set it); `raison()` then says why, for the test to skip with.
class DossierVerrouille {
public:
    explicit DossierVerrouille(const QString& dossier);
    ~DossierVerrouille();
    DossierVerrouille(const DossierVerrouille&) = delete;
    DossierVerrouille& operator=(const DossierVerrouille&) = delete;
    bool actif() const { return actif_; }
    const QString& raison() const { return raison_; }

private:
    bool metImmuable(bool immuable);
    QString dossier_;
    bool immuable_ = false;
    bool actif_ = false;
    QString raison_;
};

// Writes beyond `octets` in any file fail as on a full disk (the process's file-size limit,
// with the signal that would end the process ignored).
class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets);
    ~DisquePlein();
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = nullptr;
};
