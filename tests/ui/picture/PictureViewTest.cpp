/*
 * Drives PictureView through its public calls and simulated mouse input, checking fit, zoom,
 * rectangle zoom, drawn rectangles, drag scrolling, painting and cursors. Each test builds a Vue,
 * which sizes and shows the widget, sets a checkerboard picture and waits for the window to be
 * exposed. Positions are read back in picture coordinates through toPicture, mostly with a pixel
 * or two of slack for rounding.
 */
#include "ui/picture/PictureView.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The colour flips with the parity of (x + y) / 10 over 10 pixel squares; the square at the origin
// gives 0, so it is dark blue.
QImage damier(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    for (int y = 0; y < hauteur; y += 10)
        for (int x = 0; x < largeur; x += 10)
            p.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? Qt::white : Qt::darkBlue);
    return image;
}

// A view of a given viewport size showing a picture.
struct Vue {
    PictureView vue;
    Vue(QSize taille, const QImage& image) {
        vue.resize(taille);
        vue.show();
        vue.setPicture(image);
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
    }
    QPointF centre() const { return vue.toPicture(QRectF(vue.viewport()->rect()).center()); }
};

} // namespace

class PictureViewTest : public QObject {
    Q_OBJECT

private slots:
    void fitNeverEnlarges() {
        // Expects 50 %, the smaller of 500 / 1000 and 500 / 500, so the picture is shown as 500 x
        // 250, centred at y = (500 - 250) / 2 = 125.
        Vue grande(QSize(500, 500), damier(1000, 500));
        QCOMPARE(grande.vue.zoom(), 50.0);
        QCOMPARE(grande.vue.shownRect(), QRect(0, 125, 500, 250));
        // 100 x 80 already fits, so it stays at 100 % and is centred at ((500 - 100) / 2, (500 -
        // 80) / 2) = (200, 210).
        Vue petite(QSize(500, 500), damier(100, 80));
        QCOMPARE(petite.vue.zoom(), 100.0);
        QCOMPARE(petite.vue.shownRect(), QRect(200, 210, 100, 80));
    }

    void zoomKeepsTheCentreAndIgnoresNonPositiveValues() {
        Vue v(QSize(400, 400), damier(1000, 1000));
        v.vue.setZoom(200);
        QVERIFY(!v.vue.fit());
        // Scroll bars appear and shrink the viewport; the centre stays.
        QTRY_VERIFY(v.vue.horizontalScrollBar()->isVisible());
        QVERIFY(qAbs(v.centre().x() - 500) <= 1 && qAbs(v.centre().y() - 500) <= 1);
        v.vue.horizontalScrollBar()->setValue(v.vue.horizontalScrollBar()->value() - 300);
        const QPointF avant = v.centre();
        v.vue.setZoom(350);
        QVERIFY(qAbs(v.centre().x() - avant.x()) <= 1 && qAbs(v.centre().y() - avant.y()) <= 1);
        v.vue.setZoom(0);
        v.vue.setZoom(-10);
        QCOMPARE(v.vue.zoom(), 350.0);
        v.vue.setFit(true);
        // 1000 x 1000 fitted into 400 x 400 gives 40 %; QTRY waits until the hidden scroll bars
        // give their room back to the viewport.
        QTRY_COMPARE(v.vue.zoom(), 40.0); // once the scroll bars are gone
    }

    void zoomToRectangleCentresIt() {
        Vue v(QSize(400, 400), damier(1000, 1000));
        // 100 x 50 in 400 x 400 allows 4 times across and 8 down; the smaller factor, 400 %, is
        // expected.
        v.vue.zoomToRectangle(QRect(600, 100, 100, 50));
        QCOMPARE(v.vue.zoom(), 400.0);
        QTRY_VERIFY(v.vue.horizontalScrollBar()->isVisible());
        QVERIFY(qAbs(v.centre().x() - 650) <= 1 && qAbs(v.centre().y() - 125) <= 1);
        v.vue.zoomToRectangle(QRect(0, 0, 1, 50)); // too thin: ignored
        QCOMPARE(v.vue.zoom(), 400.0);
    }

    void drawnRectangleIsReportedInPictureCoordinates() {
        Vue v(QSize(500, 500), damier(1000, 1000)); // fitted at 50 %
        v.vue.setMouseMode(PictureView::MouseMode::Select);
        QSignalSpy rectangles(&v.vue, &PictureView::rectangleDrawn);
        QTest::mousePress(v.vue.viewport(), Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseMove(v.vue.viewport(), QPoint(60, 120));
        QTest::mouseRelease(v.vue.viewport(), Qt::LeftButton, {}, QPoint(60, 120));
        QCOMPARE(rectangles.count(), 1);
        // At 50 % with no margin, the press at (10, 20) maps to (20, 40) and the 50 x 100 drag
        // maps to 100 x 200.
        const QRect r = rectangles.first().first().toRect();
        QVERIFY(qAbs(r.x() - 20) <= 1 && qAbs(r.y() - 40) <= 1);
        QVERIFY(qAbs(r.width() - 100) <= 2 && qAbs(r.height() - 200) <= 2);
        // A click without a drag draws nothing.
        QTest::mouseClick(v.vue.viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(rectangles.count(), 1);
    }

    void moveModeScrollsByDragging() {
        Vue v(QSize(300, 300), damier(1000, 1000));
        v.vue.setZoom(100);
        v.vue.setMouseMode(PictureView::MouseMode::Move);
        const int avant = v.vue.horizontalScrollBar()->value();
        QTest::mousePress(v.vue.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseMove(v.vue.viewport(), QPoint(100, 150));
        QTest::mouseRelease(v.vue.viewport(), Qt::LeftButton, {}, QPoint(100, 150));
        // At 100 %, dragging 100 pixels to the left raises the horizontal scroll value by 100.
        QCOMPARE(v.vue.horizontalScrollBar()->value(), avant + 100);
    }

    void paintsThePictureAndTheBackground() {
        Vue v(QSize(200, 200), damier(100, 100));
        v.vue.setBackground(Qt::red);
        // At 100 % the 100 x 100 picture sits with a 50 pixel margin, so (5, 5) is background and
        // (55, 55) is picture pixel (5, 5).
        const QImage rendu = v.vue.viewport()->grab().toImage();
        QCOMPARE(rendu.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(rendu.pixelColor(55, 55), QColor(Qt::darkBlue)); // the picture's first square
        v.vue.setZoom(400);
        const QImage agrandi = v.vue.viewport()->grab().toImage();
        QVERIFY(agrandi.pixelColor(100, 100) != QColor(Qt::red));
    }

    void eachModeHasItsCursor() {
        using M = PictureView::MouseMode;
        for (M mode : {M::ZoomRectangle, M::Move, M::Select})
            QVERIFY(!PictureView::cursorFor(mode).pixmap().isNull());
        QVERIFY(PictureView::cursorFor(M::ZoomRectangle).pixmap().toImage() !=
                PictureView::cursorFor(M::Select).pixmap().toImage());
    }
};

QTEST_MAIN(PictureViewTest)
#include "PictureViewTest.moc"
