// The full-screen viewer's step: time from "next" to the next 24-megapixel picture painted at
// screen size (1920 x 1053), with the picture decoded ahead while the previous one was looked
// at, against decoding it only when asked. The time spent looking is not counted.
//   bench_plein_ecran [--benchmark_*]   (writes its own photograph-like JPEGs)
#include "imaging/ImageWriter.h"
#include "imaging/Prefetch.h"
#include "ui/picture/PictureView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr QSize kEcran(1920, 1053);

// Two different 24-megapixel photographs, shown in turn.
const QStringList& photos() {
    static QTemporaryDir dossier;
    static const QStringList chemins = [] {
        QStringList c;
        for (int n = 0; n < 2; ++n) {
            c.append(dossier.filePath(QStringLiteral("photo%1.jpg").arg(n)));
            QImage image(6000, 4000, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    ligne[x] = qRgb(int(127 + 120 * std::sin((x + 500 * n) / 300.0) * std::cos(y / 170.0)),
                                    (x * 7 + y * 3) % 256, int(127 + 100 * std::sin((x + y) / 40.0)));
            }
            imaging::SaveParameters parametres;
            parametres.jpegQuality = 90;
            imaging::writeImage(c.last(), image, parametres);
        }
        return c;
    }();
    return chemins;
}

void montre(PictureView& vue, const imaging::ShownPicture& image) {
    vue.setPicture(image.image, image.fullSize);
    vue.setFit(true);
    benchmark::DoNotOptimize(vue.viewport()->grab()); // the painted frame
}

void suivanteAvecPrechargement(benchmark::State& state) {
    PictureView vue;
    vue.resize(kEcran);
    vue.show();
    imaging::Prefetcher cache(kEcran);
    int n = 0;
    for (auto _ : state) {
        // The previous picture is being looked at: the next one decodes meanwhile, and is
        // ready before the key is pressed, as after a look of a second or two.
        state.PauseTiming();
        const QString suivante = photos().at(++n % 2);
        cache.keepOnly({});
        cache.prefetch(suivante);
        cache.take(suivante);
        state.ResumeTiming();
        montre(vue, cache.take(suivante));
    }
}

void suivanteSansPrechargement(benchmark::State& state) {
    PictureView vue;
    vue.resize(kEcran);
    vue.show();
    int n = 0;
    for (auto _ : state)
        montre(vue, imaging::Prefetcher::decode(photos().at(++n % 2), kEcran, imaging::kOpenBudget));
}

BENCHMARK(suivanteAvecPrechargement)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(suivanteSansPrechargement)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    photos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
