// Resizing, adjustments and effects of the shown picture: the resize dialog's fields and
// preview, the processor's preview dialog, each confirmed change one edit with one undo step.
#include "imaging/ColourAdjust.h"
#include "imaging/ImageWriter.h"
#include "imaging/Resample.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/ApercuEnFond.h"
#include "ui/picture/TProcesseur.h"
#include "ui/picture/TfResize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

namespace {

// A started program showing a.png, a 1024 x 768 picture, with b.png (1 bit) and c.png (1 x 1)
// beside it.
struct Retouche : ProgrammeSurPhotos {
    // Reference pixels: the edited picture is compared with these after a cancel, an undo or a
    // no-op OK, and the expected results are computed from them.
    QImage origine = degrade(1024, 768);

    // Each writeImage must return an empty string before the program starts; the three files are
    // then in the folder it browses, with a.png shown.
    Retouche() {
        QVERIFY(imaging::writeImage(chemin("a.png"), origine, {}).isEmpty());
        QImage mono(40, 30, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Every pixel takes colour table entry 1, white, so b.png is a 40 x 30 picture of depth 1.
        mono.fill(1);
        QVERIFY(imaging::writeImage(chemin("b.png"), mono, {}).isEmpty());
        QVERIFY(imaging::writeImage(chemin("c.png"), degrade(1, 1), {}).isEmpty());
        demarre();
        montre("a.png");
    }
    int nbModifs() { return m->parcours().NbModifs(); }
    // Converted to RGB32 before being compared with the test's reference images.
    QImage editee() {
        return m->parcours().editeur().image().convertToFormat(QImage::Format_RGB32);
    }
    TfResize* redim() { return t.controle<TfResize>("TfResize"); }
    TProcesseur* processeur() { return t.controle<TProcesseur>("TProcesseur"); }
    // Types `texte` over the field's text, key by key, as a person does.
    static void tape(QLineEdit* champ, const QString& texte) {
        champ->selectAll();
        QTest::keyClicks(champ, texte);
    }
};

} // namespace

class RetoucheTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    void redimensionnementGardeLeRatio() {
        Retouche r;
        Dialogue d(r.t, "TfResize");
        QSignalSpy bips(r.redim(), &TfResize::bip);
        bool vu = false;
        // quand runs this body once the dialog named TfResize shows, during the click below; vu
        // shows that it ran at all.
        r.quand("TfResize", [&] {
            vu = true;
            QCOMPARE(d.fenetre()->windowTitle(), r.m->Libelle(448));
            QCOMPARE(d.dans<QLineEdit>("Edit1")->text(), QStringLiteral("1024"));
            QCOMPARE(d.dans<QLineEdit>("Edit2")->text(), QStringLiteral("768"));
            QVERIFY(!d.dans<QPushButton>("BitBtn1")->isEnabled());
            Retouche::tape(d.dans<QLineEdit>("Edit1"), QStringLiteral("800"));
            // The ratio is kept: 800 × 768 / 1024 = 600.
            QCOMPARE(d.dans<QLineEdit>("Edit2")->text(), QStringLiteral("600"));
            QVERIFY(d.dans<QPushButton>("BitBtn1")->isEnabled());
            d.clique("BitBtn2"); // back to the picture's own size
            QCOMPARE(d.dans<QLineEdit>("Edit1")->text(), QStringLiteral("1024"));
            QCOMPARE(d.dans<QLineEdit>("Edit2")->text(), QStringLiteral("768"));
            QVERIFY(!d.dans<QPushButton>("BitBtn1")->isEnabled());
            // With CheckBox1 checked the sides are free, so typing 900 leaves 768; the second
            // click links them again before the limit is tried.
            d.dans<QCheckBox>("CheckBox1")->click(); // free sides: the height stays
            Retouche::tape(d.dans<QLineEdit>("Edit1"), QStringLiteral("900"));
            QCOMPARE(d.dans<QLineEdit>("Edit2")->text(), QStringLiteral("768"));
            d.dans<QCheckBox>("CheckBox1")->click();
            QCOMPARE(bips.count(), 0);
            // 4001 is refused: both fields return to the picture's own 1024 x 768, one bip is
            // emitted and OK is disabled again.
            Retouche::tape(d.dans<QLineEdit>("Edit1"), QStringLiteral("4001"));
            QCOMPARE(d.dans<QLineEdit>("Edit1")->text(), QStringLiteral("1024"));
            QCOMPARE(d.dans<QLineEdit>("Edit2")->text(), QStringLiteral("768"));
            QCOMPARE(bips.count(), 1);
            QVERIFY(!d.dans<QPushButton>("BitBtn1")->isEnabled());
            r.redim()->accept(); // OK with the picture's own size: nothing to do
        });
        r.bouton("redim")->click();
        QVERIFY(vu);
        // No edit, no undo step and unchanged pixels, so the save button stays off.
        QCOMPARE(r.nbModifs(), 0);
        QCOMPARE(r.m->parcours().editeur().undoCount(), 0);
        QCOMPARE(r.editee(), r.origine);
        QVERIFY(!r.bouton("SauverImage")->isEnabled());
    }

    void redimensionnementApercuPuisAnnulation() {
        Retouche r;
        Dialogue d(r.t, "TfResize");
        QImage apercu;
        r.quand("TfResize", [&] {
            // The expected result below is a Lanczos3 resample, so the preview must be made with
            // the filter at index 5.
            d.dans<QComboBox>("FiltresRedim")->setCurrentIndex(5);
            Retouche::tape(d.dans<QLineEdit>("Edit2"), QStringLiteral("384"));
            // The ratio is kept: 384 × 1024 / 768 = 512.
            QCOMPARE(d.dans<QLineEdit>("Edit1")->text(), QStringLiteral("512"));
            // Waits for the preview computation to finish before reading the preview.
            r.redim()->calcul().attends();
            apercu = r.redim()->apercu();
            d.clique("BitBtn1");
        });
        r.bouton("redim")->click();
        const QImage attendue =
            imaging::resample(r.origine, QSize(512, 384), imaging::ResampleFilter::Lanczos3);
        QCOMPARE(apercu.convertToFormat(QImage::Format_RGB32), attendue);
        QVERIFY(r.redim()->apercu().isNull()); // closing cleared it
        QCOMPARE(r.editee(), attendue);
        QCOMPARE(r.vue()->picture().size(), QSize(512, 384));
        QCOMPARE(r.nbModifs(), 1);
        QVERIFY(r.bouton("SauverImage")->isEnabled());

        // Clicking AlerteModif asks whether to undo; the queued Oui answers it, and the picture
        // goes back to the original.
        r.t.invite.reponses = {Reponse::Oui};
        QTest::mouseClick(r.t.controle<QLabel>("AlerteModif"), Qt::LeftButton);
        QCOMPARE(r.nbModifs(), 0);
        QCOMPARE(r.editee(), r.origine);
    }

    void ajustementsAnnulesOuConfirmes() {
        Retouche r;
        Dialogue d(r.t, "TProcesseur");
        QImage apercu;
        r.quand("TProcesseur", [&] {
            // The first wait gives the preview with neutral settings; after brightness 40, a
            // second wait gives one that must differ from it.
            r.processeur()->calcul().attends();
            const QImage neutre = r.processeur()->apercu();
            d.dans<QSpinBox>("Luminosite")->setValue(40);
            r.processeur()->calcul().attends();
            apercu = r.processeur()->apercu();
            QVERIFY(apercu != neutre);
            d.clique("btAnnuler");
        });
        r.bouton("Ajustements")->click();
        QVERIFY(!apercu.isNull());
        // Cancel leaves no edit and the original pixels.
        QCOMPARE(r.nbModifs(), 0);
        QCOMPARE(r.editee(), r.origine);

        r.quand("TProcesseur", [&] {
            d.dans<QSpinBox>("Luminosite")->setValue(40);
            d.clique("btOK");
        });
        r.bouton("Ajustements")->click();
        QCOMPARE(r.nbModifs(), 1);
        // OK applies brightness 40 and contrast 0 to the original, as one edit with one undo step.
        QCOMPARE(r.editee(), imaging::brightnessContrast(r.origine, 40, 0));
        QCOMPARE(r.m->parcours().editeur().undoCount(), 1);
    }

    void effetRotation() {
        Retouche r;
        Dialogue d(r.t, "TProcesseur");
        r.quand("TProcesseur", [&] {
            auto* pages = d.dans<QTabWidget>("Pages");
            pages->setCurrentWidget(d.dans<QWidget>("Rotation"));
            d.dans<QDoubleSpinBox>("Angle")->setValue(90);
            d.clique("btOK");
        });
        r.t.controle<QAction>("Effets1")->trigger();
        QCOMPARE(r.nbModifs(), 1);
        // A 90 degree turn swaps the sides: 1024 x 768 becomes 768 x 1024.
        QCOMPARE(r.vue()->picture().size(), QSize(768, 1024));
    }

    // A black-and-white picture and a picture of one pixel: neither command opens its dialog.
    void imagesRefusees() {
        Retouche r;
        bool vu = false;
        r.quand("TProcesseur", [&] { vu = true; });
        // Each file name is paired with the property that shows the loaded picture came through
        // unchanged.
        const std::pair<const char*, std::function<bool(const QImage&)>> cas[] = {
            {"b.png", [](const QImage& i) { return i.depth() == 1; }},
            {"c.png", [](const QImage& i) { return i.size() == QSize(1, 1); }},
        };
        for (const auto& [nom, tel] : cas) {
            r.montre(nom);
            // The button stays enabled; the refusal comes from the command when it runs, not from
            // a disabled button.
            QVERIFY(r.bouton("Ajustements")->isEnabled());
            r.bouton("Ajustements")->click();
            r.bouton("Effets")->click();
            QVERIFY2(tel(r.m->parcours().editeur().image()), nom); // loaded, as it is
            // Neither the Ajustements click nor the Effets click opened TProcesseur.
            QVERIFY2(!vu, nom);
            QCOMPARE(r.nbModifs(), 0);
        }
    }
};

QTEST_MAIN(RetoucheTest)
#include "RetoucheTest.moc"
