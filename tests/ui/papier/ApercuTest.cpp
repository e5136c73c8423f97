// The preview window: a GIF played with its own delays (on a clock the test moves by hand), a
// damaged frame, other pictures in the scrolled view, the close bar, the stretch toggle, the
// file read again on activation, its place kept across a restart, and every dialog that opens
// it on a double click.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/GifTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/papier/AnimateurGif.h"
#include "ui/papier/TGIFAni.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

constexpr QRgb Rouge = 0xFFFF0000, Vert = 0xFF00FF00, Bleu = 0xFF0000FF;
const QList<ImageGifTest> kTrois = {{Rouge, 10}, {Vert, 20}, {Bleu, 30}};

// A clock moved by hand: the delays asked for, and the frame due next on demand.
struct HorlogeALaMain : HorlogeAnimation {
    QList<int> delais;
    std::function<void()> suite;
    void programme(int ms, std::function<void()> s) override {
        delais.append(ms);
        suite = std::move(s);
    }
    void arrete() override { suite = nullptr; }
    // The pending frame comes; false when none was due.
    bool avance() {
        if (!suite)
            return false;
        auto s = std::exchange(suite, nullptr);
        s();
        return true;
    }
};

struct Apercu : ProgrammeSurPhotos {
    HorlogeALaMain horloge;
    // The clock goes before the window: the animator is given its own back.
    ~Apercu() {
        if (t.principale)
            animateur()->poseHorloge(nullptr);
    }
    TGIFAni* fenetre() const { return t.principale->findChild<TGIFAni*>("TGIFAni"); }
    AnimateurGif* animateur() const {
        return fenetre()->findChild<AnimateurGif*>("RxGIFAnimator1");
    }
    TMain* demarre() {
        ProgrammeSurPhotos::demarre();
        animateur()->poseHorloge(&horloge);
        return m;
    }
    void voir(const QString& nom) {
        montre(nom);
        QVERIFY(t.controle<QAction>("VoiranimationGIF")->isEnabled());
        t.controle<QAction>("VoiranimationGIF")->trigger();
    }
    QRgb couleur() const { return animateur()->image().pixel(0, 0); }
};

} // namespace

class ApercuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // anim.GIF: red 100 ms, green 200 ms, blue 300 ms, then red again; the caption is its
    // full path and the animator is the view shown.
    void animationAvecSesDelais() {
        Apercu a;
        QVERIFY(ecritOctets(a.chemin("anim.GIF"), animationGif(8, 6, kTrois)));
        a.demarre();
        a.voir("anim.GIF");
        QVERIFY(a.fenetre()->isVisible());
        QCOMPARE(a.fenetre()->windowTitle(), a.chemin("anim.GIF"));
        QVERIFY(a.animateur()->isVisible());
        QVERIFY(!a.fenetre()->findChild<QScrollArea*>("ImageEn1")->isVisible());
        QList<QRgb> montrees{a.couleur()};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(a.horloge.avance());
            montrees.append(a.couleur());
        }
        QCOMPARE(montrees, (QList<QRgb>{Rouge, Vert, Bleu, Rouge}));
        QCOMPARE(a.horloge.delais, (QList<int>{100, 200, 300, 100}));
        // The close bar, "FERMER", stops it and hides the window.
        auto* fermer = a.fenetre()->findChild<QPushButton*>("Panel1");
        QCOMPARE(fermer->text(), a.m->Libelle(172).toUpper());
        QTest::mouseClick(fermer, Qt::LeftButton);
        QVERIFY(!a.fenetre()->isVisible());
        QVERIFY(!a.animateur()->anime());
        QVERIFY(!a.horloge.avance());
    }

    // A damaged frame in the middle ends the animation on the frame before it; a file of one
    // frame stays still.
    void imageAbimeeEtImageSeule() {
        Apercu a;
        QVERIFY(ecritOctets(a.chemin("abime.gif"), animationGifAbimee(8, 6, kTrois, 1)));
        QVERIFY(ecritOctets(a.chemin("seule.gif"), animationGif(8, 6, {{Bleu, 50}})));
        a.demarre();
        a.voir("abime.gif");
        QCOMPARE(a.couleur(), Rouge);
        QVERIFY(a.horloge.avance());
        QCOMPARE(a.couleur(), Rouge);
        QVERIFY(!a.animateur()->anime());
        QVERIFY(!a.horloge.avance());
        QCOMPARE(a.horloge.delais, QList<int>{100});

        a.horloge.delais.clear();
        a.voir("seule.gif");
        QCOMPARE(a.couleur(), Bleu);
        a.horloge.avance();
        QCOMPARE(a.couleur(), Bleu);
        QVERIFY(!a.horloge.avance());
        QCOMPARE(a.horloge.delais.size(), 1);
    }

    // A click on the animation stretches it to the window and back.
    void etirement() {
        Apercu a;
        QVERIFY(ecritOctets(a.chemin("anim.gif"), animationGif(8, 6, kTrois)));
        a.demarre();
        a.voir("anim.gif");
        QVERIFY(!a.animateur()->etire());
        QTest::mouseClick(a.animateur(), Qt::LeftButton);
        QVERIFY(a.animateur()->etire());
        QTest::mouseClick(a.animateur(), Qt::LeftButton);
        QVERIFY(!a.animateur()->etire());
    }

    // anim.gif.png is not a GIF: the scrolled view shows it. Changed while the window is
    // open, the file is read again when the window becomes active.
    void autreImageEtRelecture() {
        Apercu a;
        QVERIFY(imaging::writeImage(a.chemin("anim.gif.png"), degrade(30, 20), {}).isEmpty());
        QVERIFY(ecritOctets(a.chemin("anim.gif"), animationGif(8, 6, kTrois)));
        a.demarre();
        a.fenetre()->montre(a.chemin("anim.gif.png"));
        auto* vue = a.fenetre()->findChild<QScrollArea*>("ImageEn1");
        QVERIFY(vue->isVisible());
        QVERIFY(!a.animateur()->isVisible());
        QCOMPARE(vue->widget()->size(), QSize(30, 20));

        a.fenetre()->montre(a.chemin("anim.gif"));
        QCOMPARE(a.couleur(), Rouge);
        QVERIFY(ecritOctets(a.chemin("anim.gif"), animationGif(8, 6, {{Vert, 10}, {Bleu, 10}})));
        a.fenetre()->FormActivate();
        QCOMPARE(a.couleur(), Vert);
        // Active again over the same file: the animation goes on where it was.
        a.horloge.avance();
        a.fenetre()->FormActivate();
        QCOMPARE(a.couleur(), Bleu);
    }

    // A double click on a file of each dialog that lists files opens the preview on it.
    void doubleClicsDesDialogues() {
        const struct {
            const char* bouton;
            const char* dialogue;
            const char* liste;
        } cas[] = {{"SpeedButton2", "TGesRep", "FileListBox1"},
                   {"BtDestin", "TChoixRep", "FileListBox1"},
                   {"renom", "TFicheRenommer", "fics"},
                   {"Convertir", "Tconvertion", "FichiersC"},
                   {"miniatur", "Tminiatures", "FichiersC"}};
        for (const auto& c : cas) {
            Apercu a;
            QVERIFY(imaging::writeImage(a.chemin("vue.png"), degrade(30, 20), {}).isEmpty());
            a.t.reglagesInitiaux.insert("RepCopie", a.dossier); // where the chooser opens
            a.t.fichiers.destinationReelle = true;
            a.t.fichiers.renommageReel = true;
            a.demarre();
            a.selectionne({"vue.png"});
            QString titre;
            a.quand(c.dialogue, [&] {
                auto* liste = a.t.principale->findChild<QDialog*>(c.dialogue)
                                  ->findChild<QListWidget*>(c.liste);
                QListWidgetItem* entree = liste->findItems("vue.png", Qt::MatchExactly).value(0);
                QVERIFY2(entree, c.dialogue);
                liste->setCurrentItem(entree);
                emit liste->itemDoubleClicked(entree);
                titre = a.fenetre()->isVisible() ? a.fenetre()->windowTitle() : QString();
            });
            QTest::mouseClick(a.bouton(c.bouton), Qt::LeftButton);
            QCOMPARE(titre, a.chemin("vue.png"));
        }
    }

    // Moved and resized, the window comes back there after a restart.
    void placeGardee() {
        QMap<QString, QString> reglages;
        {
            Apercu a;
            a.demarre();
            a.fenetre()->setGeometry(37, 41, 310, 220);
            QVERIFY(a.m->close());
            for (auto it = a.t.stockage->valeurs.begin(); it != a.t.stockage->valeurs.end(); ++it)
                if (it.key().section(u'/', 1).startsWith(u'G'))
                    reglages.insert(it.key().section(u'/', 1), it.value());
        }
        QCOMPARE(reglages.value("GGauche"), QString("37"));
        Apercu b;
        b.t.reglagesInitiaux.insert(reglages);
        b.demarre();
        QCOMPARE(b.fenetre()->geometry(), QRect(37, 41, 310, 220));
    }
};

QTEST_MAIN(ApercuTest)
#include "ApercuTest.moc"
