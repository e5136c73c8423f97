// Screenshots for the README and the AppStream file: the program started on generated
// photographs, then the main window, the full-screen viewer, the converter and the replace
// question, each saved as a PNG file into the folder given. Run by scripts/screenshots.sh under
// a virtual display, so that windows are drawn as on a desktop, with the desktop's fonts.
#include "imaging/ImageWriter.h"
#include "support/ProgrammeSurPhotos.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <cstdio>

namespace {

// A landscape of the given hue: sky, sun, two rows of hills.
QImage paysage(int teinte, int graine) {
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, 560);
    ciel.setColorAt(0, QColor::fromHsv(teinte, 160, 230));
    ciel.setColorAt(1, QColor::fromHsv((teinte + 30) % 360, 60, 255));
    p.fillRect(image.rect(), ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(45, 200, 255));
    p.drawEllipse(QPointF(260 + graine * 90, 190), 70, 70);
    for (int rang = 0; rang < 2; ++rang) {
        QPainterPath colline(QPointF(0, 800));
        for (int x = 0; x <= 1200; x += 100)
            colline.lineTo(x, 520 + rang * 110 + 60 * std::sin((x + graine * 170 + rang * 300) / 190.0));
        colline.lineTo(1200, 800);
        p.setBrush(QColor::fromHsv((teinte + 100 + rang * 20) % 360, 150, 150 - rang * 50));
        p.drawPath(colline);
    }
    return image;
}

bool enregistre(QWidget* fenetre, const QString& chemin) {
    QApplication::processEvents();
    const bool ok = fenetre->grab().save(chemin);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(chemin));
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString sortie = QString::fromLocal8Bit(argv[1]) + u'/';
    ProgrammeSurPhotos p;
    const QStringList noms = {"Alpes.jpg", "Baie.jpg", "Collines.jpg", "Dunes.jpg", "Estuaire.jpg", "Forêt.jpg"};
    for (int i = 0; i < noms.size(); ++i)
        if (!imaging::writeImage(p.chemin(noms[i]), paysage(i * 55 % 360, i), {}).isEmpty())
            return 1;
    const QString cible = p.t.racine.path() + "/Sauvegarde";
    QDir().mkpath(cible);
    imaging::writeImage(cible + "/Baie.jpg", paysage(20, 4), {});

    bool ok = true;
    TMain* m = p.demarre();
    p.montre("Baie.jpg");
    ok = enregistre(m, sortie + "main.png") && ok;

    p.quand("TFullSlide", [&] {
        ok = enregistre(p.t.controle<QWidget>("TFullSlide"), sortie + "plein-ecran.png") && ok;
    });
    QTest::mouseClick(p.bouton("PleinEcran"), Qt::LeftButton);

    p.selectionne({"Alpes.jpg", "Baie.jpg", "Collines.jpg"});
    p.quand("Tconvertion", [&] {
        ok = enregistre(p.t.controle<QWidget>("Tconvertion"), sortie + "convertir.png") && ok;
    });
    QTest::mouseClick(p.bouton("Convertir"), Qt::LeftButton);

    p.liste()->clearSelection();
    p.montre("Baie.jpg");
    p.t.invite.dossiers = {cible};
    p.quand("TChoixRep", [&] {
        auto* choix = p.t.controle<QDialog>("TChoixRep");
        QTest::mouseClick(choix->findChild<QToolButton*>("edit1Parcourir"), Qt::LeftButton);
        QTest::mouseClick(choix->findChild<QPushButton*>("btOk"), Qt::LeftButton);
    });
    p.quand("TRemplace", [&] {
        ok = enregistre(p.t.controle<QWidget>("TRemplace"), sortie + "remplacer.png") && ok;
    });
    QTest::mouseClick(p.bouton("CopieFic"), Qt::LeftButton);
    return ok ? 0 : 1;
}
