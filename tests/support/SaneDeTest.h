#pragma once

// SANE for a test: a configuration folder of the test's own that loads only SANE's `test` back
// end (a scanner made of software, installed with SANE's back ends), so that no test probes the
// machine's real scanners or the network. SANE reads SANE_CONFIG_DIR once in a process: the
// folder is the same for the whole test program, and each call writes its files again (SANE
// reads them at each start).

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <dlfcn.h>

// `reglagesTest` are lines of the back end's settings file that replace its defaults ("mode
// Color", "read-delay true"...); `backEnds` is what SANE loads (nothing: no scanner at all).
inline void configureSaneDeTest(const QStringList& reglagesTest = {},
                                const QByteArray& backEnds = QByteArrayLiteral("test\n")) {
    static QTemporaryDir dossier;
    // SANE unloads the back end at each exit, which leaves the leak checker with addresses of
    // no module for what the back end keeps; held loaded, it is named, and its own leaks are
    // told apart from ours (see SuppressionsFuites.cpp).
    static void* const garde = [] {
        for (const char* chemin : {"/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1",
                                   "/usr/lib/aarch64-linux-gnu/sane/libsane-test.so.1",
                                   "/usr/lib/sane/libsane-test.so.1"})
            if (void* h = ::dlopen(chemin, RTLD_NOW | RTLD_NODELETE))
                return h;
        return static_cast<void*>(nullptr);
    }();
    (void)garde;
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(dossier.path()));
    const auto ecris = [](const QString& chemin, const QByteArray& contenu) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(contenu);
    };
    ecris(dossier.path() + QStringLiteral("/dll.conf"), backEnds);
    // The back end's own defaults (missing lines would read as zero): one device giving an
    // 8-bit grey picture of 80 x 100 mm at 50 dpi, at once.
    const QStringList defauts = {"number_of_devices 1",
                                 "mode Gray",
                                 "depth 8",
                                 "hand-scanner false",
                                 "three-pass false",
                                 "three-pass-order RGB",
                                 "resolution_min 1.0",
                                 "resolution_max 1200.0",
                                 "resolution_quant 1.0",
                                 "resolution 50.0",
                                 "test-picture \"Solid black\"",
                                 "invert-endianess false",
                                 "read-limit false",
                                 "read-limit-size 1",
                                 "read-delay false",
                                 "read-delay-duration 1000",
                                 "read-status-code \"Default\"",
                                 "fuzzy-parameters false",
                                 "ppl-loss 0",
                                 "non-blocking false",
                                 "select-fd false",
                                 "enable-test-options false",
                                 "geometry_min 0.0",
                                 "geometry_max 200.0",
                                 "geometry_quant 1.0",
                                 "tl_x 0.0",
                                 "tl_y 0.0",
                                 "br_x 80.0",
                                 "br_y 100.0"};
    ecris(dossier.path() + QStringLiteral("/test.conf"),
          ((defauts + reglagesTest).join(u'\n') + u'\n').toUtf8());
}
