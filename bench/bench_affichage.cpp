// Time from the choice of a file to the first painted frame of the fitted view, for a
// 24-megapixel JPEG in a 1280 x 800 view, against a full `djpeg` decode of the same file.
//   bench_affichage [--benchmark_*]   (writes its own photograph-like JPEG)
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "ui/picture/PictureView.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const QString& photo() {
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("photo24mp.jpg"));
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) // smooth shapes with some fine detail
                ligne[x] = qRgb(int(127 + 120 * std::sin(x / 300.0) * std::cos(y / 170.0)),
                                (x * 7 + y * 3) % 256, int(127 + 100 * std::sin((x + y) / 40.0)));
        }
        imaging::SaveParameters parametres;
        parametres.jpegQuality = 90;
        imaging::writeImage(c, image, parametres);
        return c;
    }();
    return chemin;
}

// The same photograph as a camera held upright stores it: the raster on its side, with an EXIF
// orientation (6, a quarter turn clockwise) that the program applies.
const QString& photoTournee() {
    static const QString chemin = [] {
        QFile source(photo());
        source.open(QIODevice::ReadOnly);
        const QByteArray jpeg = source.readAll();
        const QByteArray tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
        const QByteArray charge = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray app1("\xFF\xE1", 2);
        app1.append(char((charge.size() + 2) >> 8)).append(char((charge.size() + 2) & 0xFF)).append(charge);
        const QString c = photo() + QStringLiteral(".tournee.jpg");
        QFile sortie(c);
        sortie.open(QIODevice::WriteOnly);
        sortie.write(jpeg.left(2) + app1 + jpeg.mid(2));
        return c;
    }();
    return chemin;
}

void affiche(benchmark::State& state, const QString& chemin) {
    PictureView vue;
    vue.resize(1280, 800);
    vue.show();
    for (auto _ : state) {
        imaging::DecodeOptions options;
        options.targetSize = vue.viewport()->size();
        const imaging::LoadResult r = imaging::loadImage(chemin, options);
        vue.setPicture(r.image, QSize(r.info.width, r.info.height));
        benchmark::DoNotOptimize(vue.viewport()->grab()); // the first painted frame
    }
}

void affichageAjuste(benchmark::State& state) { affiche(state, photo()); }

void affichageAjusteTourne(benchmark::State& state) { affiche(state, photoTournee()); }

void djpegComplet(benchmark::State& state) {
    for (auto _ : state) {
        QProcess djpeg;
        djpeg.setStandardOutputFile(QProcess::nullDevice());
        djpeg.start(QStringLiteral("djpeg"), {photo()});
        djpeg.waitForFinished(-1);
    }
}

BENCHMARK(affichageAjuste)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(affichageAjusteTourne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(djpegComplet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    photo();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
