// Previews computed off the window's thread: only the latest request is delivered, requests
// overtaken while waiting never run, and a large picture is previewed from a reduced copy.
#include "ui/picture/ApercuEnFond.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <future>

class ApercuEnFondTest : public QObject {
    Q_OBJECT

private slots:
    void laDerniereDemandeGagne() {
        ApercuEnFond apercu;
        QSignalSpy livres(&apercu, &ApercuEnFond::pret);
        std::promise<void> feu, parti;
        std::shared_future<void> attente = feu.get_future().share();
        std::atomic<int> lances{0};
        const auto image = [](int cote) { return QImage(cote, cote, QImage::Format_RGB32); };
        // The first runs and waits; the second is overtaken before it starts.
        apercu.demande([&, attente] {
            ++lances;
            parti.set_value();
            attente.wait();
            return image(1);
        });
        parti.get_future().wait();
        apercu.demande([&] {
            ++lances;
            return image(2);
        });
        apercu.demande([&] {
            ++lances;
            return image(3);
        });
        feu.set_value();
        apercu.attends();
        QCOMPARE(lances.load(), 2);
        QCOMPARE(livres.count(), 1);
        QCOMPARE(livres.first().first().value<QImage>().width(), 3);

        apercu.demande([&] { return image(4); });
        apercu.annule(); // the dialog closed: nothing more comes
        apercu.attends();
        QCOMPARE(livres.count(), 1);
    }

    void copieReduitePourLesGrandesImages() {
        const struct {
            QSize taille;
            qint64 maximum;
            QSize reduite;
        } cas[] = {
            {QSize(3000, 2000), 2'000'000, QSize(1732, 1155)},
            {QSize(800, 600), 2'000'000, QSize(800, 600)}, // small enough as it is
            {QSize(1000, 10), 100, QSize(100, 1)},
        };
        for (const auto& c : cas) {
            QImage image(c.taille, QImage::Format_RGB32);
            image.fill(Qt::red);
            CopieApercu copie(image, c.maximum);
            QCOMPARE(copie.reduite().size(), c.reduite);
            QVERIFY(qint64{copie.reduite().width()} * copie.reduite().height() <= c.maximum + 2000);
            QCOMPARE(copie.image().size(), c.taille);
        }
    }
};

QTEST_MAIN(ApercuEnFondTest)
#include "ApercuEnFondTest.moc"
