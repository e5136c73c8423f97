// Printing the shown picture: its place and size on the page in centimetres, checked on the
// PDF file that a PDF printer writes.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/InviteImpressionScriptee.h"
#include "support/LecturePdf.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/impression/CommandesImpression.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTest>

namespace {

constexpr double PointsParCm = 72 / 2.54;

QByteArray lis(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Impression : ProgrammeSurPhotos, Dialogue {
    InviteImpressionScriptee script;
    Impression() : Dialogue(t, "TImprimer") {
        script.pdf = t.racine.path() + "/page.pdf";
        script.pdfApercu = t.racine.path() + "/apercu.pdf";
    }
    void demarreSur(const QString& nom) {
        demarre();
        m->findChild<CommandesImpression*>("CommandesImpression")->poseInvite(script);
        montre(nom);
    }
    QDoubleSpinBox* champ(const char* nom) const { return dans<QDoubleSpinBox>(nom); }
};

} // namespace

class ImpressionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Margins 2 cm left and 3 cm top, the picture in the top left corner, 10 cm wide: its
    // height follows its proportions, and the PDF page holds it at that place and size.
    void imprimeALaTailleDemandeeEnCentimetres() {
        Impression i;
        QVERIFY(imaging::writeImage(i.chemin("photo.png"), degrade(400, 200), {}).isEmpty());
        i.demarreSur("photo.png");
        i.quand("TImprimer", [&] {
            QCOMPARE(i.fenetre()->windowTitle(), i.m->Libelle(285));
            // It opens with the picture fitted inside the margins, its proportions kept.
            QVERIFY(i.champ("Largeur")->value() > 10);
            QCOMPARE(i.champ("Hauteur")->value(), i.champ("Largeur")->value() / 2);
            i.champ("MargeGauche")->setValue(2);
            i.champ("MargeHaut")->setValue(3);
            i.dans<QComboBox>("Position")->setCurrentIndex(0);
            i.champ("Largeur")->setValue(10);
            QCOMPARE(i.champ("Hauteur")->value(), 5.0);
            i.clique("BtApercu");
            i.clique("BtImprimer");
            QVERIFY(!i.fenetre()->isVisible());
        });
        QTest::mouseClick(i.bouton("Imprime"), Qt::LeftButton);
        QCOMPARE(i.script.imprimantesChoisies, 1);
        for (const QString& pdf : {i.script.pdf, i.script.pdfApercu}) {
            const LecturePdf page = LecturePdf::lis(lis(pdf));
            QCOMPARE(page.pages, 1);
            QCOMPARE(page.images.size(), 1);
            const QRectF r = page.images.first();
            QVERIFY2(qAbs(r.width() - 10 * PointsParCm) < 0.5, qPrintable(pdf));
            QVERIFY2(qAbs(r.height() - 5 * PointsParCm) < 0.5, qPrintable(pdf));
            QVERIFY2(qAbs(r.left() - 2 * PointsParCm) < 0.5, qPrintable(pdf));
        }
        // From the top of an A4 page of 29.7 cm, in the PDF's upward measures.
        const QRectF r = LecturePdf::lis(lis(i.script.pdf)).images.first();
        QVERIFY(qAbs((29.7 * PointsParCm - r.bottom()) - 3 * PointsParCm) < 0.5);
        QCOMPARE(i.script.apercus, 1);
    }

    // A cancelled print dialog prints nothing and leaves the dialog open; with no picture shown
    // the command does nothing.
    void annulerNImprimeRien() {
        Impression i;
        QVERIFY(imaging::writeImage(i.chemin("photo.png"), degrade(40, 20), {}).isEmpty());
        i.script.annule = true;
        i.demarreSur("photo.png");
        i.quand("TImprimer", [&] {
            i.clique("BtImprimer");
            QVERIFY(i.fenetre()->isVisible());
            i.clique("BtFermer");
        });
        i.t.controle<QAction>("Imprimer1")->trigger();
        QCOMPARE(i.script.imprimantesChoisies, 1);
        QVERIFY(!QFile::exists(i.script.pdf));
    }
};

QTEST_MAIN(ImpressionTest)
#include "ImpressionTest.moc"
