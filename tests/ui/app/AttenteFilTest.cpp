// A call into a slow system service runs on its own thread while the program's events go on:
// the asking window is disabled meanwhile, gets its state back after, and the work sees what
// the window's thread did during it.
#include "ui/app/AttenteFil.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

class AttenteFilTest : public QObject {
    Q_OBJECT

private slots:
    void lesEvenementsContinuentPendantLeTravail() {
        for (const bool activeAvant : {true, false}) {
            QWidget fenetre;
            auto* bouton = new QPushButton(&fenetre);
            fenetre.setEnabled(activeAvant);
            std::atomic<bool> minuterieVue = false;
            bool desactiveePendant = false;
            // Only the window's thread can run the timer: if the wait blocked it, the work
            // would give up after its five seconds without seeing it.
            QTimer::singleShot(20, &fenetre, [&] {
                desactiveePendant = !bouton->isEnabled();
                minuterieVue = true;
            });
            bool vue = false;
            attendsSurUnFil(fenetre, [&] {
                const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!minuterieVue && std::chrono::steady_clock::now() < fin)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                vue = minuterieVue;
            });
            QVERIFY(vue);
            QVERIFY(desactiveePendant);
            QCOMPARE(fenetre.isEnabled(), activeAvant);
        }
    }
};

QTEST_MAIN(AttenteFilTest)
#include "AttenteFilTest.moc"
