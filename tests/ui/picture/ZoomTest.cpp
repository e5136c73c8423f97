/*
 * Checks the main window's zoom commands against a view showing a 2000 x 1000 picture. It covers
 * stepping the zoom, the step chosen in the combo box, actual size and the return to fitted, and
 * the resample filter taken from the options. It also covers the held button's repeat, clicks and
 * drags in zoom mode, crop mode with its menu item, and the status text under the pointer. Each
 * slot builds its own Zoom after init calls debutTestUI, so no slot starts from another's zoom.
 */
#include "support/DebutTestUI.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A started program whose view shows a 2000 x 1000 picture.
struct Zoom : ProgrammeSurPhotos {
    // The started program's picture view, set in the constructor once demarre has created it.
    PictureView* vue = nullptr;

    // The picture is set before AjusteVue so that the fit is computed on its 2000 x 1000 size, and
    // every slot starts fitted.
    Zoom() {
        demarre();
        vue = ProgrammeSurPhotos::vue();
        QImage image(2000, 1000, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        vue->setPicture(image);
        m->parcours().ActiveCommandes(true); // as when a file is shown
        m->parcours().AjusteVue();
    }
    // The "Ms" field, whose text the hover checks compare.
    QString ms() { return champ("Ms"); }
};

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // The default step is 10, so one step up from the fitted zoom adds exactly 10.
    void pasDeZoomSansDescendreSousUn() {
        Zoom z;
        QVERIFY(z.vue->fit());
        QCOMPARE(z.m->commandesZoom().PasZoom(), 10);
        const double ajuste = z.vue->zoom();
        z.m->commandesZoom().PasDeZoom(1);
        QVERIFY(!z.vue->fit());
        QCOMPARE(z.vue->zoom(), ajuste + 10);
        QVERIFY(z.m->commandesZoom().VueZoomee());
        QVERIFY(z.bouton("CurZoom_d")->isEnabled());
        // From 10, one step of 10 down would reach 0, so the zoom stays at 10.
        z.vue->setZoom(10);
        z.m->commandesZoom().PasDeZoom(-1);
        QCOMPARE(z.vue->zoom(), 10.0);
        // Index 3 of the step list is 100: one step up from 10 gives 110, and actual size then
        // sets 100.
        z.t.controle<QComboBox>("IncrmentZoom")->setCurrentIndex(3);
        QCOMPARE(z.m->commandesZoom().PasZoom(), 100);
        z.m->commandesZoom().PasDeZoom(1);
        QCOMPARE(z.vue->zoom(), 110.0);
        z.m->commandesZoom().TailleOrigineClick();
        QCOMPARE(z.vue->zoom(), 100.0);
        // Fitting again clears the zoomed state and disables CurZoom_d, which the step up had
        // enabled.
        z.m->commandesZoom().btCentreClick();
        QVERIFY(z.vue->fit());
        QVERIFY(!z.m->commandesZoom().VueZoomee());
        QVERIFY(!z.bouton("CurZoom_d")->isEnabled());
    }

    // Option value 5 maps to Lanczos3, and the view's filter is compared after a zoom step
    // following the apply.
    void filtreDeZoomDesOptions() {
        Zoom z;
        QCOMPARE(z.vue->filter(), imaging::ResampleFilter::None);
        ValeursOptions v = z.m->valeursOptions();
        v.filtreZoom = 5;
        z.m->appliqueOptionsOK(v);
        z.m->commandesZoom().PasDeZoom(1);
        QCOMPARE(z.vue->filter(), imaging::ResampleFilter::Lanczos3);
    }

    // Timer1 repeats the step while the button is held: at 10 per step, a gain of 20 means at
    // least two steps fired.
    void boutonTenuRepeteLePas() {
        Zoom z;
        const double depart = z.vue->zoom();
        QTest::mousePress(z.bouton("ZoomIn"), Qt::LeftButton);
        QTRY_VERIFY(z.vue->zoom() >= depart + 20); // repeated every 100 ms while held
        QTest::mouseRelease(z.bouton("ZoomIn"), Qt::LeftButton);
        // Released: the repeat stops, so the zoom stays where the release left it.
        QVERIFY(!z.t.controle<QTimer>("Timer1")->isActive());
        const double relache = z.vue->zoom();
        // Pending events are processed after the release, so a repeat still queued would show as a
        // changed zoom.
        QCoreApplication::processEvents();
        QCOMPARE(z.vue->zoom(), relache);
    }

    // A click with no drag is one step of 10 on the fitted zoom; a drag zooms to the dragged
    // rectangle instead.
    void sourisEnModeZoom() {
        Zoom z;
        const double ajuste = z.vue->zoom();
        QWidget* surface = z.vue->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(z.vue->zoom(), ajuste + 10); // a click without a drag: one step
        z.m->commandesZoom().btCentreClick();
        // The press starts 10 pixels inside the shown picture, so the 100 x 50 drag lies on the
        // picture.
        const QPoint coin = z.vue->shownRect().topLeft() + QPoint(10, 10);
        QTest::mousePress(surface, Qt::LeftButton, {}, coin);
        QTest::mouseMove(surface, coin + QPoint(100, 50));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, coin + QPoint(100, 50));
        QVERIFY(z.vue->zoom() > ajuste * 3); // zoomed to the rectangle
        QVERIFY(z.m->commandesZoom().VueZoomee());
    }

    // A click on the Crop button checks both the button and the Crop1 menu item, selects Select
    // mode and disables both zoom cursor buttons. Triggering Crop1 undoes all of it.
    void modeRognage() {
        Zoom z;
        z.m->commandesZoom().CropClick(false); // the box is not checked by a program call
        z.bouton("Crop")->click();
        QVERIFY(z.bouton("Crop")->isChecked());
        QVERIFY(z.t.controle<QAction>("Crop1")->isChecked());
        QCOMPARE(z.vue->mouseMode(), PictureView::MouseMode::Select);
        QVERIFY(!z.bouton("CurZoom")->isEnabled());
        QVERIFY(!z.bouton("CurZoom_d")->isEnabled());
        z.m->commandesZoom().CurZoom_dClick(); // a beep only
        QCOMPARE(z.vue->mouseMode(), PictureView::MouseMode::Select);
        z.t.controle<QAction>("Crop1")->trigger(); // the menu item toggles the box
        QVERIFY(!z.bouton("Crop")->isChecked());
        QCOMPARE(z.vue->mouseMode(), PictureView::MouseMode::ZoomRectangle);
        QVERIFY(z.bouton("CurZoom")->isEnabled());
    }

    // The hover text follows the mouse mode: zoom rectangle, then crop, then move after a step up
    // and CurZoom_d. Once the view is cleared it is Libelle(139), and PosCur stays "---".
    void bullesSurLImage() {
        Zoom z;
        QTest::mouseMove(z.vue->viewport(), QPoint(50, 50));
        QCOMPARE(z.ms(), QStringLiteral("Sélectionnez une zone à zoomer"));
        QCOMPARE(z.t.controle<QLabel>("PosCur")->text(), QStringLiteral("---"));
        z.bouton("Crop")->click();
        QTest::mouseMove(z.vue->viewport(), QPoint(60, 50));
        QCOMPARE(z.ms(), QStringLiteral("sélectionnez la zone à rogner (crop)"));
        z.bouton("Crop")->click();
        z.m->commandesZoom().PasDeZoom(1);
        z.bouton("CurZoom_d")->click();
        QCOMPARE(z.vue->mouseMode(), PictureView::MouseMode::Move);
        QTest::mouseMove(z.vue->viewport(), QPoint(70, 50));
        QCOMPARE(z.ms(), QStringLiteral("Déplacez la zone affichée..."));
        z.vue->clear();
        QTest::mouseMove(z.vue->viewport(), QPoint(80, 50));
        QCOMPARE(z.ms(), z.m->Libelle(139));
    }
};

// One application runs every slot in turn.
QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
