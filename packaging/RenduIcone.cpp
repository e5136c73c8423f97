// Renders the program's SVG icon to the PNG sizes of the icon theme, at build time:
//   lumeo-rendu-icone ICON.svg FOLDER SIZE... writes FOLDER/<SIZE>x<SIZE>/apps/lumeo.png.
// Desktops that do not draw SVG icons (and some menus that never do) pick these.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer icone(QString::fromLocal8Bit(argv[1]));
    if (!icone.isValid()) {
        std::fprintf(stderr, "%s: not an SVG picture\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int taille = QByteArray(argv[i]).toInt();
        if (taille <= 0 || taille > 1024) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        icone.render(&peintre);
        peintre.end();
        const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(taille);
        if (!QDir().mkpath(dossier) || !image.save(dossier + QStringLiteral("/lumeo.png"))) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(dossier));
            return 1;
        }
    }
    return 0;
}
