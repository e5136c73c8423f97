// How long the file list takes to show a large folder, against what listing the folder costs
// anyway: a bare readdir loop and `ls -f` (which lists without sorting or examining files).
//   bench_liste [--benchmark_*]     (makes its own folder of 20,000 files)
#include "core/browse/FiltresImages.h"
#include "core/browse/ListeFichiers.h"
#include "core/browse/Masque.h"
#include "core/shell/Gamelle.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <dirent.h>

namespace {

const QString& dossier() {
    static QTemporaryDir* d = [] {
        auto* t = new QTemporaryDir;
        for (int i = 0; i < 20000; ++i) {
            // Mostly pictures of the common formats, a few other files among them.
            static const char* const ext[] = {".jpg", ".JPG", ".png", ".tif", ".gif", ".txt"};
            QFile f(t->filePath(QStringLiteral("photo_%1%2").arg(i * 7919 % 20000).arg(
                QString::fromLatin1(ext[i % 50 == 0 ? 5 : i % 5]))));
            f.open(QIODevice::WriteOnly);
        }
        return t;
    }();
    static const QString chemin = d->path();
    return chemin;
}

Masque premierFiltre() {
    return Masque(construitFiltres(Gamelle::texte(Gamelle::ListeFiltres), "*").first().motifs);
}

void readdirBrut(benchmark::State& state) {
    const QByteArray chemin = QFile::encodeName(dossier());
    for (auto _ : state) {
        DIR* d = opendir(chemin.constData());
        int n = 0;
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
        benchmark::DoNotOptimize(n);
    }
}

void lsF(benchmark::State& state) {
    for (auto _ : state) {
        QProcess ls;
        ls.setStandardOutputFile(QProcess::nullDevice());
        ls.start(QStringLiteral("ls"), {QStringLiteral("-f"), dossier()});
        ls.waitForFinished();
    }
}

void listeFiltreeTriee(benchmark::State& state) {
    const Masque masque = premierFiltre();
    for (auto _ : state)
        benchmark::DoNotOptimize(fichiersDuDossier(dossier(), masque));
}

// What the full refresh does with the folder: read, filter, sort and fill the list control.
void listeDansLaFenetre(benchmark::State& state) {
    const Masque masque = premierFiltre();
    QListWidget liste;
    liste.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (auto _ : state) {
        liste.clear();
        liste.addItems(fichiersDuDossier(dossier(), masque));
        benchmark::DoNotOptimize(liste.count());
    }
}

BENCHMARK(readdirBrut)->Unit(benchmark::kMillisecond);
BENCHMARK(lsF)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(listeFiltreeTriee)->Unit(benchmark::kMillisecond);
BENCHMARK(listeDansLaFenetre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
