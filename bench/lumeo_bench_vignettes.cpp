// The thumbnail view of a whole folder, as the visual search opens it: from the command to the
// first screen of thumbnails painted, in a 1000 x 700 view. Prints that time, how long the
// window's thread was held at once (the longest time between two turns of its event loop), the
// thumbnails on the first screen and the process's peak memory.
//   lumeo-bench-vignettes DIR     (the freedesktop cache is $XDG_CACHE_HOME/thumbnails)
#include "core/shell/NomsOctets.h"
#include "ui/vignettes/EcranVignettes.h"
#include "ui/vignettes/ModeleVignettes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <dirent.h>

namespace {

QStringList fichiers(const QByteArray& dossier) {
    QList<QByteArray> noms;
    if (DIR* d = ::opendir(dossier.constData())) {
        while (const dirent* e = ::readdir(d))
            if (e->d_type == DT_REG)
                noms << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(noms.begin(), noms.end());
    QStringList chemins;
    for (const QByteArray& n : noms)
        chemins << nomDepuisOctets(dossier + '/' + n);
    return chemins;
}

long picMemoireKo() {
    FILE* f = std::fopen("/proc/self/status", "r");
    char ligne[256];
    long ko = -1;
    while (f && std::fgets(ligne, sizeof ligne, f))
        if (std::sscanf(ligne, "VmHWM: %ld kB", &ko) == 1)
            break;
    if (f)
        std::fclose(f);
    return ko;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: lumeo-bench-vignettes DIR\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const QStringList chemins = fichiers(argv[1]);
    QListView vue;
    vue.resize(1000, 700);
    EcranVignettes ecran(vue, 128, qint64{48} << 20);
    vue.show();
    QCoreApplication::processEvents();

    // The longest hold of the window's thread: the gap between two turns of its loop.
    QElapsedTimer tour;
    qint64 plusLongueAttente = 0;
    QTimer sonde;
    sonde.setInterval(0);
    QObject::connect(&sonde, &QTimer::timeout,
                     [&] { plusLongueAttente = std::max(plusLongueAttente, tour.restart()); });

    QElapsedTimer chrono;
    chrono.start();
    tour.start();
    sonde.start();
    ecran.montre(chemins);
    const qint64 commande = chrono.elapsed();
    plusLongueAttente = std::max(plusLongueAttente, tour.restart());
    while (!ecran.modele().ecranComplet() && chrono.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    vue.viewport()->repaint();
    const qint64 premierEcran = chrono.elapsed();
    sonde.stop();

    int montrees = 0;
    for (int i = 0; i < ecran.modele().rowCount(); ++i)
        montrees += ecran.modele().vignette(i) != nullptr;
    std::printf("%lld files, %d shown; first screen of thumbnails in %lld ms (command %lld ms), "
                "window thread held at most %lld ms; peak memory %ld MiB\n",
                static_cast<long long>(ecran.modele().rowCount()), montrees,
                static_cast<long long>(premierEcran), static_cast<long long>(commande),
                static_cast<long long>(plusLongueAttente), picMemoireKo() / 1024);
    return ecran.modele().ecranComplet() ? 0 : 1;
}
