// The view's picture comes off the window's thread: the window answers while a large picture
// loads, another entry overtakes the load, and holding a key down through a folder never piles
// up decodes.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/ChargeurVue.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {

struct EnFond : ProgrammeSurPhotos {
    EnFond() { t.chargementEnFond = true; }
    ChargeurVue* chargeur() const { return m->findChild<ChargeurVue*>(); }
    void ecris(const QString& nom, QSize taille, QRgb couleur) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(couleur);
        QVERIFY(imaging::writeImage(chemin(nom), image, {}).isEmpty());
    }
};

class ChargementTest : public QObject {
    Q_OBJECT
private slots:
    void init() { debutTestUI(); }

    // A 50-megapixel picture on its way: the window takes input, the commands that need the
    // picture wait, and a click on another entry shows that one; the large one never comes.
    void uneAutreEntreeDepasseUnChargementLong() {
        EnFond p;
        p.ecris(QStringLiteral("a_grande.png"), QSize(8660, 5780), qRgb(200, 30, 30));
        p.ecris(QStringLiteral("b_petite.png"), QSize(64, 48), qRgb(10, 220, 10));
        p.demarre();
        QSignalSpy livrees(p.chargeur(), &ChargeurVue::chargee);

        p.montre(QStringLiteral("a_grande.png"));
        QVERIFY(p.chargeur()->enCours());
        QVERIFY(p.m->isEnabled());
        QVERIFY(p.t.controle<QProgressBar>("Gauge2")->value() > 0);
        QVERIFY(!p.bouton("Crop")->isEnabled());

        p.montre(QStringLiteral("b_petite.png"));
        QTRY_COMPARE(p.vue()->fullSize(), QSize(64, 48));
        QCOMPARE(p.vue()->picture().pixel(10, 10), qRgb(10, 220, 10));
        for (const QList<QVariant>& livree : livrees)
            QVERIFY(!livree.first().toString().endsWith(QStringLiteral("a_grande.png")));
        QCOMPARE(p.t.controle<QProgressBar>("Gauge2")->value(), 0);
        QVERIFY(p.bouton("Crop")->isEnabled());
        QTRY_COMPARE(p.chargeur()->decodages(), 0); // the large decode stopped
    }

    // Down held through a hundred photographs at the key-repeat rate: at most one decode at a
    // time, at most the shown picture and the next held, and the last entry shown at the end.
    void uneToucheTenueNEmpilePasLesDecodages() {
        EnFond p;
        for (int i = 0; i < 100; ++i)
            p.ecris(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                    QSize(1600, 1200), qRgb(i * 2, 255 - i * 2, 100));
        p.demarre();
        p.montre(QStringLiteral("photo000.jpg"));
        p.liste()->setFocus();
        int plusDeDecodages = 0, plusTenues = 0;
        for (int i = 1; i < 100; ++i) {
            QTest::keyClick(p.liste(), Qt::Key_Down);
            plusDeDecodages = std::max(plusDeDecodages, p.chargeur()->decodages());
            plusTenues = std::max(plusTenues, p.chargeur()->tenues());
            QTest::qWait(30);
            plusDeDecodages = std::max(plusDeDecodages, p.chargeur()->decodages());
        }
        QCOMPARE(p.liste()->currentRow(), 99);
        QTRY_VERIFY(!p.chargeur()->enCours());
        QCOMPARE(p.vue()->fullSize(), QSize(1600, 1200));
        QCOMPARE(QColor(p.vue()->picture().pixel(5, 5)).green(), 255 - 99 * 2);
        QVERIFY2(plusDeDecodages <= 1, qPrintable(QString::number(plusDeDecodages)));
        QVERIFY2(plusTenues <= 2, qPrintable(QString::number(plusTenues)));
    }
};

} // namespace

QTEST_MAIN(ChargementTest)
#include "ChargementTest.moc"
