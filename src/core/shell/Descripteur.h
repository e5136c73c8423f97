#pragma once

// A file descriptor of the system, closed when the scope ends. The commands that work on names
// as bytes go through POSIX calls, and every return path must close what it opened.

#include <unistd.h>

struct Descripteur {
    int fd = -1;

    Descripteur() = default;
    explicit Descripteur(int ouvert) : fd(ouvert) {}
    ~Descripteur() {
        if (fd >= 0)
            ::close(fd);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    bool ouvert() const { return fd >= 0; }
    // Closes what it held and takes `nouveau` instead.
    void prend(int nouveau) {
        if (fd >= 0)
            ::close(fd);
        fd = nouveau;
    }
};
