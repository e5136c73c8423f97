// The save-parameter palette: its controls and their rules, showing and hiding it, dragging it,
// and its values kept across a restart.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/TParamsI.h"
#include "ui/shell/TAide.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>

namespace {

// Starts the program with optional settings and keeps a pointer to the palette window it created.
// Settings have to be passed at construction because they are read at start-up. controle searches
// the palette's children by object name.
struct Palette : ProgrammeSurPhotos {
    TParamsI* p = nullptr;

    explicit Palette(const QMap<QString, QString>& reglages = {}) {
        // QMap::insert(map) overwrites only the keys given, so the other initial settings are
        // kept.
        t.reglagesInitiaux.insert(reglages);
        demarre();
        p = t.fenetres.paramsI;
    }
    template <class T> T* controle(const char* nom) {
        return p->findChild<T*>(QString::fromLatin1(nom));
    }
};

// Builds a mouse event at a local point together with its matching global position. The left
// button is the trigger and `boutons` is the held state. sendEvent delivers it synchronously, so
// the palette has reacted by the time the call returns.
void souris(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons boutons) {
    QMouseEvent e(type, local, w->mapToGlobal(local), Qt::LeftButton, boutons, {});
    QApplication::sendEvent(w, &e);
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // The palette starts hidden, frameless and above other windows. Its texts come from the
    // language labels, and JPEG quality starts at 75 with steps of 5.
    void reglesDesControles() {
        Palette a;
        QVERIFY(!a.p->isVisible());
        QVERIFY(a.p->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(a.p->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(a.controle<QLabel>("lbQualJPEG")->text(), a.m->Libelle(166));
        QCOMPARE(a.controle<QCheckBox>("PNGEntrela")->text(), a.m->Libelle(167));
        QCOMPARE(a.controle<QCheckBox>("JpegGray")->text(), a.m->Libelle(401));
        QCOMPARE(a.controle<QSpinBox>("QualJPEG")->value(), 75);
        QCOMPARE(a.controle<QSpinBox>("QualJPEG")->singleStep(), 5);

        auto* gris = a.controle<QCheckBox>("JpegGray");
        auto* entrel = a.controle<QCheckBox>("Entrel");
        gris->setChecked(true);
        // Checking AncienFormat unchecks and disables grey, and disables Entrel; the values read
        // from the form follow. Unchecking it enables both again.
        a.controle<QCheckBox>("AncienFormat")->click();
        QVERIFY(!gris->isEnabled() && !gris->isChecked());
        QVERIFY(!entrel->isEnabled());
        QVERIFY(!a.p->forme().valeurs().jpegGray);
        a.controle<QCheckBox>("AncienFormat")->click();
        QVERIFY(gris->isEnabled() && entrel->isEnabled());

        // Moving the slider updates the posit label and the form's values at once.
        a.controle<QSlider>("CompressionPNG")->setValue(7);
        QCOMPARE(a.controle<QLabel>("posit")->text(), QStringLiteral("7"));
        QCOMPARE(a.p->forme().valeurs().compressionPNG, 7);
    }

    // F4 and the menu items show and hide it; "X" hides it; "?" opens its help page.
    void montrerCacherEtDeplacer() {
        Palette a;
        a.t.controle<QAction>("Paramresimages1")->trigger();
        QVERIFY(a.p->isVisible());
        a.t.controle<QAction>("Paramresimages2")->trigger();
        QVERIFY(!a.p->isVisible());
        a.t.controle<QAction>("Paramresimages1")->trigger();
        a.controle<QPushButton>("OKBtn")->click();
        QVERIFY(!a.p->isVisible());
        // The help page is copied under the program folder so that the "?" button has a file to
        // open. The help window is then looked up among the main window's children.
        QVERIFY(QDir().mkpath(a.t.prog() + "aide"));
        QVERIFY(QFile::copy(QStringLiteral(LUMEO_SOURCE_DIR "/resources/aide/32.html"),
                            a.t.prog() + "aide/32.html"));
        a.controle<QPushButton>("Aide")->click();
        auto* aide = a.m->findChild<TAide*>();
        QVERIFY(aide && aide->isVisible());
        QVERIFY(aide->findChild<QTextBrowser*>("htmlAide")->source().path().endsWith("/aide/32.html"));

        a.t.controle<QAction>("Paramresimages1")->trigger();
        const QPoint avant = a.p->pos();
        QWidget* page = a.controle<QWidget>("PagePCX")->parentWidget();
        // Pressing on the page that holds the controls and moving it by (40, 20) must move the
        // whole palette by the same amount.
        souris(page, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
        souris(page, QEvent::MouseMove, QPoint(70, 50), Qt::LeftButton);
        souris(page, QEvent::MouseButtonRelease, QPoint(70, 50), Qt::NoButton);
        QCOMPARE(a.p->pos(), avant + QPoint(40, 20));

        // A position from a screen that is no longer there is brought back into sight.
        a.p->hide();
        // The position is set while the palette is hidden, and bascule shows it again, which must
        // bring it back to where the available screen area meets it.
        a.p->move(-5000, 9000);
        a.p->bascule();
        QVERIFY(a.p->screen()->availableGeometry().intersects(a.p->geometry()));
    }

    // Activating the palette offers to save a modifiable picture as it is.
    void activationPermetDEnregistrer() {
        // A program is built by hand rather than through Palette, so that it starts in a folder
        // holding exactly one PNG and one GIF. Sorted by text, the PNG is row 0 and the GIF is row
        // 1.
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString dossier = t.racine.path() + "/photos";
        QDir().mkpath(dossier);
        QVERIFY(imaging::writeImage(dossier + "/a.png", degrade(30, 20), {}).isEmpty());
        QVERIFY(ecrisFichier(dossier + "/b.gif", QByteArray::fromHex(
            "4749463839610100010080000000ffffff0000002c00000000010001000002024401003b")));
        t.reglagesInitiaux = {{"DernierRep", dossier}};
        TMain* m = t.demarre();
        auto* liste = t.controle<QListWidget>("Fichiers");
        auto* sauver = t.controle<QToolButton>("SauverImage");
        QEvent activation(QEvent::WindowActivate);
        liste->setCurrentRow(1); // the GIF is shown, never edited
        QCOMPARE(m->parcours().cheminAffiche(), dossier + "/b.gif");
        QApplication::sendEvent(t.fenetres.paramsI, &activation);
        QVERIFY(!sauver->isEnabled());
        // Selecting the PNG alone does not enable saving. Only activating the palette while an
        // editable picture is shown does.
        liste->setCurrentRow(0);
        QVERIFY(!sauver->isEnabled());
        QApplication::sendEvent(t.fenetres.paramsI, &activation);
        QVERIFY(sauver->isEnabled());
    }

    // Every value and the position are written at exit and read back at the next start.
    void persistance() {
        QMap<QString, QString> ecrits;
        {
            Palette a;
            // Every control is moved off its default so that each value read back after the
            // restart proves it was stored.
            a.controle<QCheckBox>("AncienFormat")->setChecked(true);
            a.controle<QSpinBox>("QualJPEG")->setValue(40);
            a.controle<QComboBox>("extensionJPG")->setCurrentIndex(1);
            a.controle<QCheckBox>("PCXCompress")->setChecked(true);
            a.controle<QCheckBox>("PNGEntrela")->setChecked(true);
            a.controle<QSlider>("CompressionPNG")->setValue(6);
            a.controle<QComboBox>("ComprTIFF")->setCurrentIndex(2);
            a.controle<QComboBox>("extensionTIF")->setCurrentIndex(1);
            a.p->move(123, 77);
            a.m->close();
            // Stored keys carry a "Lumeo6/" group in front of the name.
            QCOMPARE(a.t.stockage->valeurs.value("Lumeo6/QualJPEG"), QStringLiteral("40"));
            const QStringList ordre = a.t.stockage->ecritures;
            const QStringList palette = {"AncienFormatJPEG", "QualJPEG", "JpegGray", "Entrel",
                                         "extensionJPG", "PCXCompress", "PNGEntrela",
                                         "CompressionPNG", "ComprTIFF", "extensionTIF",
                                         "CoulImg", "PosParamTop", "PosParamLeft"};
            // The palette's keys must be written in one contiguous run, in this order, starting at
            // AncienFormatJPEG.
            const int debut = ordre.indexOf("AncienFormatJPEG");
            QCOMPARE(ordre.mid(debut, palette.size()), palette);
            for (auto it = a.t.stockage->valeurs.begin(); it != a.t.stockage->valeurs.end(); ++it)
                ecrits.insert(it.key().section(u'/', 1), it.value());
        }
        Palette b(ecrits);
        const ParametresPalette v = b.p->valeurs();
        QVERIFY(v.ancienFormatJPEG);
        QCOMPARE(v.qualJPEG, 40);
        QCOMPARE(v.extensionJPG, 1);
        QVERIFY(v.pcxCompress && v.pngEntrela);
        QCOMPARE(v.compressionPNG, 6);
        // The combo boxes are checked through their text: index 2 reads back as PACKBITS and index
        // 1 as tiff.
        QCOMPARE(b.controle<QComboBox>("ComprTIFF")->currentText(), QStringLiteral("PACKBITS"));
        QCOMPARE(b.controle<QComboBox>("extensionTIF")->currentText(), QStringLiteral("tiff"));
        QCOMPARE(b.controle<QLabel>("posit")->text(), QStringLiteral("6"));
        // Entrel is disabled because AncienFormat was saved checked, so the rule between the two
        // controls is applied again when values are read.
        QVERIFY(!b.controle<QCheckBox>("Entrel")->isEnabled());
        QCOMPARE(b.p->pos(), QPoint(123, 77));
    }
};

QTEST_MAIN(PaletteTest)
#include "PaletteTest.moc"
