/*
 * Drives the main window over a folder of pictures and checks what the picture view, the
 * information fields, the history menu and the edit buttons show after each selection. Each test
 * builds an Affichage: it writes a PNG, a large JPEG, a GIF and a file that is not an image, then
 * starts the program. Tests select files through montre or the file list and then inspect the view
 * and the controls. When files are added, removed or renamed while the program runs, the tests
 * call ActuListe so that the list reflects the folder again.
 */
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The smallest GIF: one white pixel.
const QByteArray UnPixelGif = QByteArray::fromHex(
    "4749463839610100010080000000ffffff0000002c00000000010001000002024401003b");

// A started program over pictures written by the engine, one GIF and one damaged file.
struct Affichage : ProgrammeSurPhotos {
    // The files are written before demarre so that the first listing already holds them. The list
    // is sorted by text (a.png, c.gif, d.jpg, grande.jpg), and tests that pick rows by index rely
    // on that order.
    Affichage() {
        QVERIFY(imaging::writeImage(chemin("a.png"), degrade(300, 200), {}).isEmpty());
        // At 2400 x 1800 the picture is large enough for the view to decode it at a reduced scale
        // first, which the large-JPEG tests depend on.
        QVERIFY(imaging::writeImage(chemin("grande.jpg"), degrade(2400, 1800), {}).isEmpty());
        QVERIFY(ecrisFichier(chemin("c.gif"), UnPixelGif));
        // Plain text under a .jpg name: the file is listed but cannot be decoded, which drives the
        // error-message path.
        QVERIFY(ecrisFichier(chemin("d.jpg"), "pas une image"));
        demarre();
    }
    bool actif(const char* nom) { return bouton(nom)->isEnabled(); }
};

} // namespace

class AffichageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Besides the view, the picture's full path must appear in the name label, in the edit command
    // and in the data of the history menu's first action.
    void montreLImageEtSesInformations() {
        Affichage a;
        a.montre("a.png");
        QCOMPARE(a.vue()->fullSize(), QSize(300, 200));
        QVERIFY(!a.vue()->isEmpty());
        QCOMPARE(a.champ("DimensionsImage"), QStringLiteral("300 x 200 x 16Mc"));
        // The size field may end in either of two labels, so both are accepted.
        QVERIFY(a.champ("TailleImage").endsWith(a.m->Libelle(385)) ||
                a.champ("TailleImage").endsWith(a.m->Libelle(386)));
        QVERIFY(!a.champ("DateFic").isEmpty());
        QCOMPARE(a.t.controle<QLabel>("NomImage")->text(), a.dossier + "/a.png");
        QCOMPARE(a.m->parcours().CommandeEdition(), a.dossier + "/a.png");
        QVERIFY(a.t.controle<QAction>("ExecuterFic")->isEnabled());
        QVERIFY(a.actif("Ajustements") && a.actif("Crop"));
        auto* histo = a.t.controle<QMenu>("MenuHisto");
        QCOMPARE(histo->actions().first()->data().toString(), a.dossier + "/a.png");
        QCOMPARE(a.m->parcours().DernierIndex(), 0);
        // The same entry again shows nothing new; after a refresh it is shown again.
        a.vue()->clear();
        // The view was cleared by hand, so an empty view here proves that clicking the entry
        // already shown does not reload it.
        a.m->parcours().Fichiers1Click();
        QVERIFY(a.vue()->isEmpty());
        a.m->parcours().ActuListe();
        QVERIFY(!a.vue()->isEmpty());
    }

    // Crop mode is turned on over an editable PNG first, so the GIF has an active mode to end, not
    // just buttons to disable.
    void gifNonModifiable() {
        Affichage a;
        a.montre("a.png");
        a.t.controle<QToolButton>("Crop")->click();
        QVERIFY(a.t.controle<QToolButton>("Crop")->isChecked());
        a.montre("c.gif");
        // Every editing button is checked, and the failing name is printed if one is still
        // enabled.
        for (const char* b : {"Ajustements", "Effets", "redim", "redim169", "redim43", "Crop"})
            QVERIFY2(!a.actif(b), b);
        // Crop mode ends entirely: its look, the menu's check mark and the mouse's mode.
        QVERIFY(!a.t.controle<QToolButton>("Crop")->isChecked());
        QVERIFY(!a.t.controle<QAction>("Crop1")->isChecked());
        QVERIFY(a.t.controle<QToolButton>("Crop")->styleSheet().isEmpty());
        QVERIFY(a.vue()->mouseMode() != PictureView::MouseMode::Select);
        // Zoom and GIF animation remain available even though the picture cannot be edited.
        QVERIFY(a.t.controle<QToolButton>("CurZoom")->isEnabled());
        QVERIFY(!a.m->parcours().Modifiable());
        QVERIFY(a.t.controle<QAction>("VoiranimationGIF")->isEnabled());
    }

    // A file that cannot be decoded gives exactly one error message, starting with label 83 and
    // naming the file. The window stays enabled and the view empty, yet the size and date fields
    // are still filled even though decoding failed.
    void imageIllisibleSignaleeSansBloquer() {
        Affichage a;
        a.montre("d.jpg");
        QCOMPARE(a.t.invite.posees.size(), 1);
        QVERIFY(a.t.invite.posees[0].texte.startsWith(a.m->Libelle(83) + "\r"));
        QVERIFY(a.t.invite.posees[0].texte.contains("d.jpg"));
        QCOMPARE(a.t.invite.posees[0].genre, GenreMessage::Erreur);
        QVERIFY(a.m->isEnabled());
        QVERIFY(a.vue()->isEmpty());
        QVERIFY(!a.champ("TailleImage").isEmpty());
        QVERIFY(!a.champ("DateFic").isEmpty());
    }

    // fullSize already reports the file's real size while the decoded picture is narrower.
    // TailleOrigineClick then loads the full detail and shows it at 100%.
    void grandJpegChargeReduitPuisEnDetail() {
        Affichage a;
        a.montre("grande.jpg");
        QCOMPARE(a.vue()->fullSize(), QSize(2400, 1800));
        QVERIFY(a.vue()->picture().width() < 2400); // decoded at a reduced scale for the fit
        a.m->commandesZoom().TailleOrigineClick();
        QCOMPARE(a.vue()->picture().size(), QSize(2400, 1800));
        QCOMPARE(a.vue()->zoom(), 100.0);
    }

    // A zoom button held down keeps repeating through the detailed load that it starts.
    void zoomTenuAuDelaDuChargementDetaille() {
        Affichage a;
        a.montre("grande.jpg");
        QVERIFY(a.vue()->picture().width() < 2400);
        // The press is held without release. QTRY_COMPARE polls until the detailed load ends, and
        // the zoom taken afterwards must rise again, which shows that the repeat survived the
        // load.
        QTest::mousePress(a.bouton("ZoomIn"), Qt::LeftButton);
        QTRY_COMPARE(a.vue()->picture().width(), 2400);
        QVERIFY(a.bouton("ZoomIn")->isDown());
        const double apresDetail = a.vue()->zoom();
        QTRY_VERIFY(a.vue()->zoom() > apresDetail);
        // The release ends the repeat started by the press.
        QTest::mouseRelease(a.bouton("ZoomIn"), Qt::LeftButton);
    }

    void rognagesRepetesComptentChacun() {
        Affichage a;
        a.montre("a.png");
        a.t.controle<QToolButton>("Crop")->click();
        // Emitting rectangleDrawn crops as a rectangle drawn with the mouse would. The first pixel
        // of the result must match the source pixel at (10, 10).
        emit a.vue()->rectangleDrawn(QRect(10, 10, 100, 50));
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        QCOMPARE(a.vue()->picture().size(), QSize(100, 50));
        QCOMPARE(a.vue()->picture().pixel(0, 0), degrade(300, 200).pixel(10, 10));
        // The second rectangle applies to the already cropped 100 x 50 picture, giving 50 x 20.
        // Both crops count as edits and both can be undone.
        emit a.vue()->rectangleDrawn(QRect(0, 0, 50, 20));
        QCOMPARE(a.m->parcours().NbModifs(), 2);
        QCOMPARE(a.vue()->fullSize(), QSize(50, 20));
        QVERIFY(a.actif("SauverImage"));
        QVERIFY(a.t.controle<QToolButton>("Crop")->isChecked()); // crop mode stays on
        QCOMPARE(a.m->parcours().editeur().undoCount(), 2);
    }

    void formes169Et43GardentLaHauteur() {
        Affichage a;
        // The picture is written after start-up, so ActuListe is needed before it can be shown.
        QVERIFY(imaging::writeImage(a.dossier + "/haute.png", degrade(1000, 1080), {}).isEmpty());
        a.m->parcours().ActuListe();
        a.montre("haute.png");
        a.t.controle<QToolButton>("redim169")->click();
        // The height is kept and the width is derived from it: 1080 * 16 / 9 = 1920. For 4:3, 1080
        // * 4 / 3 = 1440.
        QCOMPARE(a.vue()->fullSize(), QSize(1920, 1080));
        a.t.controle<QToolButton>("redim43")->click();
        QCOMPARE(a.vue()->fullSize(), QSize(1440, 1080));
        QCOMPARE(a.m->parcours().NbModifs(), 2);
        QVERIFY(a.t.invite.posees.isEmpty());
        // A picture shown from a reduced decode is loaded at full size before it is edited.
        a.montre("grande.jpg");
        QVERIFY(a.vue()->picture().width() < 2400);
        a.t.controle<QToolButton>("redim169")->click();
        // The reduced decode is replaced by the full one before the shape is applied: 1800 * 16 /
        // 9 gives 3200 x 1800.
        QCOMPARE(a.vue()->picture().size(), QSize(3200, 1800));
    }

    void sansAffichageAutomatique() {
        Affichage a;
        // Triggering VisuAuto turns automatic display off. Selecting a file then fills the fields
        // but leaves the view empty.
        a.t.controle<QAction>("VisuAuto")->trigger();
        a.montre("a.png");
        QVERIFY(a.vue()->isEmpty());
        QCOMPARE(a.champ("DimensionsImage"), QStringLiteral("300 x 200 x 16Mc"));
        QCOMPARE(a.t.controle<QMenu>("MenuHisto")->actions().size(), 2);
    }

    // A refresh, and a list that becomes empty, leave nothing of the last picture on screen.
    void listeVideEffaceLImage() {
        Affichage a;
        a.montre("a.png");
        QVERIFY(!a.vue()->isEmpty());
        // Every file the fixture wrote is removed behind the program's back. Only the refresh
        // below makes the program notice.
        for (const char* nom : {"a.png", "grande.jpg", "c.gif", "d.jpg"})
            QVERIFY(QFile::remove(a.dossier + u'/' + QString::fromLatin1(nom)));
        a.m->parcours().ActuListe();
        QVERIFY(a.vue()->isEmpty());
        // The empty view shows the indicator's title as its caption, and every information field
        // is cleared.
        QCOMPARE(a.vue()->emptyCaption(), a.m->indicateur().Titre());
        for (const char* champ : {"DimensionsImage", "TailleImage", "Attributs", "DateFic", "NomImage"})
            QVERIFY2(a.champ(champ).isEmpty(), champ);
        QVERIFY(a.m->parcours().cheminAffiche().isEmpty());
        QVERIFY(!a.actif("Crop"));
    }

    // Names from old archives, Latin-1 bytes that are not UTF-8: listed, shown, refreshed and
    // closed without harm; a folder so named is refused with its name.
    void nomsQuiNeSontPasDeLUtf8() {
        Affichage a;
        // The folder's path is converted to bytes so that the POSIX calls below can create names
        // from raw bytes that QString would not round-trip.
        const QByteArray dossier = QFile::encodeName(a.dossier);
        QVERIFY(imaging::writeImage(a.dossier + "/tmp.png", degrade(40, 30), {}).isEmpty());
        QCOMPARE(::rename((dossier + "/tmp.png").constData(), (dossier + "/caf\xe9.png").constData()), 0);
        QCOMPARE(::mkdir((dossier + "/\xe9t\xe9").constData(), 0755), 0);
        a.m->parcours().ActuListe();
        auto* liste = a.t.controle<QListWidget>("Fichiers");
        // Five entries: the four written at start plus the renamed PNG. The new folder goes to the
        // folder list, not to this one.
        QCOMPARE(liste->count(), 5);
        const int latin = 2; // a.png, c.gif, caf?.png: sorted by text
        QVERIFY(liste->item(latin)->text().startsWith("caf"));
        // The loop runs twice so that the second pass checks the entry after a refresh made with
        // the ActuAffich button.
        for (int fois = 0; fois < 2; ++fois) {
            liste->setCurrentRow(latin);
            QVERIFY(!a.vue()->isEmpty());
            QCOMPARE(a.vue()->fullSize(), QSize(40, 30));
            QCOMPARE(a.champ("DimensionsImage"), QStringLiteral("40 x 30 x 16Mc"));
            QVERIFY(!a.champ("DateFic").isEmpty());
            QVERIFY(a.m->parcours().LectureSeule()); // the writer could not reach it
            liste->setCurrentRow(0);
            QCOMPARE(a.m->parcours().cheminAffiche(), a.dossier + "/a.png");
            a.t.controle<QToolButton>("ActuAffich")->click();
        }
        // Showing, switching and refreshing this entry raised no message.
        QVERIFY(a.t.invite.posees.isEmpty());

        auto* dossiers = a.t.controle<QListWidget>("Dossiers");
        // Exactly one folder entry contains a "t": the folder made above. Activating it must post
        // a message that starts with label 480 and carries the entry's text, and the current
        // folder must stay the same.
        const auto trouves = dossiers->findItems(QStringLiteral("t"), Qt::MatchContains);
        QCOMPARE(trouves.size(), 1);
        emit dossiers->itemActivated(trouves.first());
        QCOMPARE(a.t.invite.posees.size(), 1);
        QVERIFY(a.t.invite.posees[0].texte.startsWith(a.m->Libelle(480)));
        QVERIFY(a.t.invite.posees[0].texte.contains(trouves.first()->text()));
        QCOMPARE(a.m->parcours().RepCourant(), a.dossier + u'/');
        // Closing with such a name still listed is part of the check.
        a.m->close();
    }

    void fichierDisparuRelitLaListe() {
        Affichage a;
        // c.gif is deleted while still listed. Selecting its row makes the program find it gone
        // and reread the list, leaving three entries and no c.gif.
        QVERIFY(QFile::remove(a.dossier + "/c.gif"));
        auto* liste = a.t.controle<QListWidget>("Fichiers");
        liste->setCurrentRow(1); // still listed as c.gif
        QCOMPARE(liste->count(), 3);
        QVERIFY(liste->findItems("c.gif", Qt::MatchExactly).isEmpty());
    }
};

QTEST_MAIN(AffichageTest)
#include "AffichageTest.moc"
