// The full-screen viewer through the main window: keys, buttons and the name bar over five
// pictures, the slide show with and without loop, zoom refused while it runs, an unreadable
// picture, and the main list back on the picture the viewer ended on.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/presentation/TFullSlide.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

namespace {

struct PleinEcran : ProgrammeSurPhotos, Dialogue {
    PleinEcran() : Dialogue(t, "TFullSlide") {
        for (int i = 1; i <= 5; ++i)
            if (!imaging::writeImage(chemin(QStringLiteral("p%1.png").arg(i)), degrade(40 * i, 30), {}).isEmpty())
                QTest::qFail("a picture could not be written", __FILE__, __LINE__);
    }
    TFullSlide* fiche() const { return t.controle<TFullSlide>("TFullSlide"); }
    PictureView* ecran() const { return fiche()->findChild<PictureView*>("MultiImage1"); }
    QString barre() const { return fiche()->findChild<QLabel*>("PNom")->text(); }
    void touche(Qt::Key k) { QTest::keyClick(ecran(), k); }
    bool rouge() const { return fiche()->findChild<QLabel*>("PNom")->styleSheet().contains("red"); }
    // Opens the viewer on `nom` (by its button, or by `ouvre`) and runs `pendant` in it.
    void visionne(const QString& nom, const std::function<void()>& pendant,
                  const std::function<void()>& ouvre = {}) {
        montre(nom);
        bool vu = false;
        quand("TFullSlide", [this, pendant, &vu] {
            vu = true;
            QTRY_VERIFY(barre().contains('['));
            pendant();
        });
        if (ouvre)
            ouvre();
        else
            QTest::mouseClick(bouton("PleinEcran"), Qt::LeftButton);
        QVERIFY(vu);
    }
};

} // namespace

class PleinEcranTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    void clavierBoutonsEtBarre() {
        PleinEcran p;
        p.demarre();
        p.visionne("p3.png", [&] {
            QCOMPARE(p.barre(), " " + p.m->Libelle(263) + " " + p.dossier + "/p3.png [3/5]");
            QCOMPARE(p.ecran()->fullSize(), QSize(120, 30));
            p.touche(Qt::Key_End);
            QVERIFY(p.barre().endsWith("[5/5]"));
            p.touche(Qt::Key_Right); // the last: nothing
            p.touche(Qt::Key_Space);
            QVERIFY(p.barre().endsWith("[5/5]"));
            p.clique("Suivante"); // the button wraps around
            QVERIFY(p.barre().endsWith("p1.png [1/5]"));
            p.touche(Qt::Key_Left);
            QVERIFY(p.barre().endsWith("[1/5]"));
            p.touche(Qt::Key_Down);
            QVERIFY(p.barre().endsWith("[2/5]"));
            p.touche(Qt::Key_Escape);
        });
        QVERIFY(!p.fiche()->isVisible());
        QCOMPARE(p.liste()->currentItem()->text(), QStringLiteral("p2.png"));
    }

    // From the third without loop: fourth, fifth, then stopped on the fifth, aqua again. The
    // loop checked while stopped starts the show, which goes from the fifth to the first.
    void projecteurAvecEtSansBoucle() {
        PleinEcran p;
        p.demarre();
        p.visionne("p3.png", [&] {
            p.clique("Projo");
            QVERIFY(p.rouge());
            QVERIFY(p.fiche()->projecteur().enCours());
            // Zoom does nothing while the show runs.
            const double zoom = p.ecran()->zoom();
            p.clique("ZoomIn");
            QVERIFY(p.ecran()->fit());
            QCOMPARE(p.ecran()->zoom(), zoom);
            for (const char* attendu : {"[4/5]", "[5/5]", "[5/5]"}) {
                p.fiche()->Timer1Timer();
                QVERIFY2(p.barre().endsWith(attendu), qPrintable(p.barre()));
            }
            QVERIFY(!p.fiche()->projecteur().enCours());
            QVERIFY(!p.rouge());
            p.fiche()->findChild<QAction*>("Boucle")->trigger();
            QVERIFY(p.fiche()->projecteur().enCours());
            p.fiche()->Timer1Timer();
            QVERIFY(p.barre().endsWith("[1/5]"));
            p.clique("Precedente"); // navigation stops the show
            QVERIFY(!p.fiche()->projecteur().enCours());
            QVERIFY(p.barre().endsWith("[5/5]"));
            p.clique("Quitte");
        });
        QCOMPARE(p.liste()->currentItem()->text(), QStringLiteral("p5.png"));
    }

    // Zoom out from 20 with a step of 50 stays at 20; actual size and back to fitted.
    void zoomEtTailleReelle() {
        PleinEcran p;
        p.demarre();
        p.visionne("p5.png", [&] {
            p.clique("Tailleajuste");
            QVERIFY(!p.ecran()->fit());
            QCOMPARE(p.ecran()->zoom(), 100.0);
            p.ecran()->setZoom(20);
            p.fiche()->findChild<QComboBox*>("IncrmentZoom")->setCurrentText("50");
            p.clique("ZoomOut");
            QCOMPARE(p.ecran()->zoom(), 20.0);
            p.clique("ZoomIn");
            QCOMPARE(p.ecran()->zoom(), 70.0);
            p.touche(Qt::Key_Plus);
            QVERIFY(p.ecran()->fit());
            p.touche(Qt::Key_Return);
        });
    }

    // The fit button pressed on a fitted view, and a left click on the picture's name, open
    // the viewer too.
    void autresOuvertures() {
        PleinEcran p;
        p.demarre();
        const auto ferme = [&] { p.touche(Qt::Key_Escape); };
        p.visionne("p2.png", ferme,
                   [&] { QTest::mouseClick(p.bouton("btCentre"), Qt::LeftButton); });
        p.visionne("p2.png", ferme,
                   [&] { QTest::mouseClick(p.t.controle<QLabel>("NomImage"), Qt::LeftButton); });
    }

    // An unreadable picture leaves the screen empty and the viewer usable.
    void imageIllisible() {
        PleinEcran p;
        QVERIFY(ecrisFichier(p.chemin("p4.png"), "pas une image"));
        p.demarre();
        p.visionne("p3.png", [&] {
            p.touche(Qt::Key_Right);
            QVERIFY(p.barre().endsWith("p4.png [4/5]"));
            QVERIFY(p.ecran()->isEmpty());
            QVERIFY(p.fiche()->isEnabled());
            p.touche(Qt::Key_Right);
            QCOMPARE(p.ecran()->fullSize(), QSize(200, 30));
            p.touche(Qt::Key_Escape);
        });
    }
};

QTEST_MAIN(PleinEcranTest)
#include "PleinEcranTest.moc"
