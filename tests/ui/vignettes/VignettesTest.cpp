// The visual search: the thumbnail view in the picture view's place with the list's files or
// its selected ones, files that are not pictures left out, thumbnails shared with the desktop's
// freedesktop cache, and a thumbnail chosen by double click or Enter shown in the list.
#include "core/shell/EtatCommandes.h"
#include "imaging/ImageWriter.h"
#include "imaging/ThumbnailCache.h"
#include "support/DebutTestUI.h"
#include "support/FichiersTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "support/VariableProvisoire.h"
#include "ui/app/TMain.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/vignettes/CommandesVignettes.h"
#include "ui/vignettes/ModeleVignettes.h"

#include <QAction>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QImage uni(int largeur, int hauteur, QColor couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

struct Visuelle : ProgrammeSurPhotos {
    QTemporaryDir caches;
    VariableProvisoire xdg{"XDG_CACHE_HOME", QFile::encodeName(caches.path())};

    // Ten pictures a0.png to a9.png, each of its own colour.
    void dixImages() {
        for (int i = 0; i < 10; ++i)
            QVERIFY(imaging::writeImage(chemin(QStringLiteral("a%1.png").arg(i)),
                                        uni(200, 100, QColor::fromHsv(i * 36, 200, 200)), {})
                        .isEmpty());
    }
    QListView* vignettes() const { return t.controle<QListView>("ImageEnMView1"); }
    const ModeleVignettes& modele() const {
        return m->findChild<CommandesVignettes*>("CommandesVignettes")->modele();
    }
    QStringList noms() const {
        QStringList n;
        for (int i = 0; i < modele().rowCount(); ++i)
            n << modele().nom(i);
        return n;
    }
    void recherche() { t.controle<QAction>("Recherchevisuelle1")->trigger(); }
    bool commandesActives() const {
        SituationCommandes s;
        m->parcours().remplitSituation(s);
        return s.commandesActives;
    }
    QRect cellule(int ligne) const { return vignettes()->visualRect(modele().index(ligne)); }
};

} // namespace

class VignettesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Three of ten selected: their three thumbnails, the selection kept; the picture view gives
    // its place and the file commands are off.
    void rechercheDansSelection() {
        Visuelle v;
        v.dixImages();
        v.demarre();
        v.selectionne({"a2.png", "a5.png", "a7.png"});
        QCOMPARE(v.m->parcours().cheminAffiche(), v.chemin("a2.png"));
        v.recherche();
        QVERIFY(v.vignettes()->isVisible());
        QVERIFY(!v.vue()->isVisible());
        QCOMPARE(v.noms(), QStringList({"a2.png", "a5.png", "a7.png"}));
        QCOMPARE(v.liste()->selectedItems().size(), 3);
        QVERIFY(v.vignettes()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!v.commandesActives());
        QVERIFY(v.m->parcours().cheminAffiche().isEmpty());
        QTRY_VERIFY(v.modele().ecranComplet());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(v.modele().vignette(i)->size(), QSize(128, 64));
    }

    // One selected: every file of the list, the selection and the focused entry cleared; files
    // that are not pictures, or that cannot be decoded, are left out.
    void rechercheVisuelleDeTout() {
        Visuelle v;
        v.dixImages();
        QVERIFY(ecrisFichier(v.chemin("b-texte.png"), "pas une image"));
        // A PNG header whose pixels are missing: recognised, then dropped when it fails.
        QByteArray tronque = lisFichier(v.chemin("a0.png")).left(40);
        QVERIFY(ecrisFichier(v.chemin("b-tronque.png"), tronque));
        v.demarre();
        v.montre("a4.png");
        v.recherche();
        QVERIFY(v.liste()->selectedItems().isEmpty());
        QCOMPARE(v.liste()->currentRow(), -1);
        QTRY_COMPARE(v.modele().rowCount(), 10);
        QCOMPARE(v.noms().first(), QStringLiteral("a0.png"));
        QVERIFY(!v.noms().contains("b-tronque.png"));
        // The failure is noted in the shared cache, so that it is not tried again.
        const imaging::ThumbnailCache cache;
        QTRY_VERIFY(cache.failed(imaging::thumbnailSource(v.chemin("b-tronque.png"))));
    }

    // A double click, or Enter, on a thumbnail chooses its entry and shows it, which brings the
    // picture view back; that works for the entry shown before the search too.
    void vignetteChoisie() {
        Visuelle v;
        v.dixImages();
        v.demarre();
        v.montre("a3.png");
        v.recherche();
        QTRY_VERIFY(v.cellule(3).isValid());
        QTest::mouseClick(v.vignettes()->viewport(), Qt::LeftButton, {}, v.cellule(6).center());
        QVERIFY(v.vignettes()->isVisible()); // a single click does nothing
        QVERIFY(v.liste()->selectedItems().isEmpty());
        QTest::mouseDClick(v.vignettes()->viewport(), Qt::LeftButton, {}, v.cellule(6).center());
        QCOMPARE(v.liste()->currentItem()->text(), QStringLiteral("a6.png"));
        QCOMPARE(v.liste()->selectedItems().size(), 1);
        QCOMPARE(v.m->parcours().cheminAffiche(), v.chemin("a6.png"));
        QVERIFY(!v.vignettes()->isVisible());
        QVERIFY(v.vue()->isVisible());
        QVERIFY(v.commandesActives());
        QCOMPARE(v.modele().rowCount(), 0);

        v.montre("a3.png");
        v.recherche();
        v.vignettes()->setCurrentIndex(v.modele().index(3));
        QTest::keyClick(v.vignettes(), Qt::Key_Return);
        QCOMPARE(v.m->parcours().cheminAffiche(), v.chemin("a3.png"));
        QVERIFY(v.vue()->isVisible());
        QVERIFY(!v.vue()->isEmpty());
    }

    // The shared cache: an entry that still describes the file is shown as it is (the
    // desktop's own thumbnails serve us); one made before the file changed is made again, and
    // what we write there is found by the standard's name with its keys.
    void cachePartage() {
        Visuelle v;
        v.dixImages();
        const imaging::ThumbnailCache cache;
        const QImage rouge = uni(128, 64, Qt::red);
        const imaging::ThumbnailSource a1 = imaging::thumbnailSource(v.chemin("a1.png"));
        QCOMPARE(cache.write(a1, imaging::ThumbnailFlavour::Normal, rouge, QSize(200, 100)),
                 QString());
        imaging::ThumbnailSource a2 = imaging::thumbnailSource(v.chemin("a2.png"));
        a2.mtime -= 10; // made before the file last changed
        QCOMPARE(cache.write(a2, imaging::ThumbnailFlavour::Normal, rouge, QSize(200, 100)),
                 QString());

        v.demarre();
        v.recherche();
        QTRY_VERIFY(v.modele().ecranComplet());
        QCOMPARE(v.modele().vignette(1)->pixel(10, 10), qRgb(255, 0, 0));
        QVERIFY(v.modele().vignette(2)->pixel(10, 10) != qRgb(255, 0, 0));
        for (const char* nom : {"a0.png", "a2.png"}) {
            const QImage lue = cache.read(imaging::thumbnailSource(v.chemin(nom)),
                                          imaging::ThumbnailFlavour::Normal);
            QVERIFY2(!lue.isNull(), nom);
            QCOMPARE(lue.text("Thumb::URI").toLatin1(), imaging::fileUri(v.chemin(nom)));
        }
    }
};

QTEST_MAIN(VignettesTest)
#include "VignettesTest.moc"
