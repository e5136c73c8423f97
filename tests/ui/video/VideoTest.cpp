// Video capture: the next picture's name, the capture written with the palette's parameters,
// the replace question, frames arriving while a capture is written, the dialog without a
// camera (a test camera, then the system's own through Qt Multimedia), and where the main
// window stands once the dialog closes.
#include "core/shell/InviteFichiers.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "support/SourceVideoDeTest.h"
#include "ui/batch/ApercuImage.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/ParametresEcriture.h"
#include "ui/picture/TParamsI.h"
#include "ui/video/TFVideo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// A picture of one colour, so that two frames are told apart after a lossy write.
QImage uni(QColor couleur) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

struct Capture : ProgrammeSurPhotos, Dialogue {
    SourceVideoDeTest* camera = nullptr; // owned by the dialog

    Capture() : Dialogue(t, "TFVideo") {}

    // Starts the program with the test's camera in the dialog (`avecCamera` false: the
    // system's).
    void demarre(bool avecCamera = true) {
        ProgrammeSurPhotos::demarre();
        if (!avecCamera)
            return;
        auto source = std::make_unique<SourceVideoDeTest>();
        camera = source.get();
        t.controle<TFVideo>("TFVideo")->poseSource(std::move(source));
    }
    // Opens the dialog from its menu item and runs `pendant` in it; the dialog closes after.
    void ouvre(const std::function<void()>& pendant) {
        quand("TFVideo", pendant);
        t.controle<QAction>("Capturevido1")->trigger();
    }
    void nomme(const QString& racine, int compteur, int largeur, const QString& extension) {
        dans<QLineEdit>("Edit1")->setText(racine);
        dans<QSpinBox>("basenom")->setValue(compteur);
        dans<QSpinBox>("longnom")->setValue(largeur);
        dans<QComboBox>("extnom")->setEditText(extension);
    }
    QString nomSuivant() const { return dans<QLineEdit>("NomFichier")->text(); }
    QString etat() const { return dans<QLabel>("lbAction")->text(); }
    QImage capturee() const { return dans<ApercuImage>("ImageEn1")->image(); }
    void voirVideo() { dans<QCheckBox>("voirvideo")->setChecked(true); }
    // The bytes the writer gives `image` as `nom` with the palette's parameters as they stand.
    QByteArray ecritureAttendue(const QImage& image, const QString& nom) const {
        const QString chemin = t.racine.path() + u'/' + nom;
        const QString echec =
            imaging::writeImage(chemin, image, parametresEcriture(t.fenetres.paramsI->forme()));
        return echec.isEmpty() ? lisFichier(chemin) : echec.toUtf8();
    }
};

} // namespace

class VideoTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Each capture takes the next name (the counter written whole, never cut to its width)
    // and the format its extension chooses, with the palette's parameters; the counter goes
    // on and the state line says the picture was written.
    void nomsEtFormatsDesCaptures() {
        Capture a;
        a.demarre();
        ParametresPalette palette;
        palette.qualJPEG = 20;
        palette.comprTIFF = 2;
        a.t.fenetres.paramsI->setValeurs(palette);
        const QImage image = degrade(64, 48);
        const struct {
            int compteur;
            int largeur;
            const char* extension;
            const char* ecrit;
            const char* suivant;
            const char* commeUn; // the file the writer makes of the same picture
        } cas[] = {
            {7, 3, "png", "Image007.png", "Image008.png", "ref.png"},
            {12, 1, "jpg", "Image12.jpg", "Image13.jpg", "ref.jpg"},
            {3, 2, "tiff", "Image03.tiff", "Image04.tiff", "ref.tif"},
            {5, 2, "jpeg", "Image05.jpeg", "Image06.jpeg", "ref.jpg"},
            {9, 2, "xyz", "Image09.xyz", "Image10.xyz", "ref.bmp"},
        };
        a.ouvre([&] {
            a.voirVideo();
            a.camera->livre(image);
            for (const auto& c : cas) {
                a.nomme("Image", c.compteur, c.largeur, c.extension);
                a.clique("btCapturer");
                QCOMPARE(lisFichier(a.chemin(c.ecrit)), a.ecritureAttendue(image, c.commeUn));
                QCOMPARE(a.dans<QSpinBox>("basenom")->value(), c.compteur + 1);
                QCOMPARE(a.nomSuivant(), QString::fromUtf8(c.suivant));
                QCOMPARE(a.etat(), a.m->Libelle(481));
            }
        });
        QVERIFY(!QFileInfo::exists(a.chemin("Image1.jpg")));
        // The palette's parameters made a difference: the defaults write other bytes.
        a.t.fenetres.paramsI->setValeurs(ParametresPalette());
        QVERIFY(lisFichier(a.chemin("Image12.jpg")) != a.ecritureAttendue(image, "ref.jpg"));
        QVERIFY(lisFichier(a.chemin("Image03.tiff")) != a.ecritureAttendue(image, "ref.tif"));
        QVERIFY(a.t.fichiers.remplacements.isEmpty());
    }

    // "Remplace si existe" checked: the file is replaced without a question. Unchecked: the
    // replace question, with no source file; "Passer" and "Annuler" keep the file byte for
    // byte and the counter where it was; "Remplacer" writes it.
    void nomDejaPris() {
        Capture a;
        QVERIFY(ecrisFichier(a.chemin("Image00001.jpg"), "ancienne"));
        a.demarre();
        a.ouvre([&] {
            a.voirVideo();
            a.camera->livre(uni(Qt::red));
            a.clique("btCapturer");
            QCOMPARE(imaging::loadImage(a.chemin("Image00001.jpg")).image.size(), QSize(64, 48));
            QVERIFY(a.t.fichiers.remplacements.isEmpty());

            const QByteArray ecrite = lisFichier(a.chemin("Image00001.jpg"));
            a.dans<QCheckBox>("Remplace")->setChecked(false);
            a.dans<QSpinBox>("basenom")->setValue(1);
            a.camera->livre(uni(Qt::blue));
            a.t.fichiers.reponsesRemplacement = {Remplacement::Passer, Remplacement::Annuler,
                                                 Remplacement::Remplacer};
            for (int i = 0; i < 2; ++i) {
                a.clique("btCapturer");
                QCOMPARE(lisFichier(a.chemin("Image00001.jpg")), ecrite);
                QCOMPARE(a.nomSuivant(), QStringLiteral("Image00001.jpg"));
                QVERIFY(a.dans<QPushButton>("btCapturer")->isEnabled());
            }
            QCOMPARE(a.t.fichiers.remplacements.size(), 2);
            QCOMPARE(a.t.fichiers.remplacements.first().source, QString());
            QCOMPARE(a.t.fichiers.remplacements.first().cible, a.chemin("Image00001.jpg"));
            a.clique("btCapturer");
            QVERIFY(lisFichier(a.chemin("Image00001.jpg")) != ecrite);
            QCOMPARE(a.nomSuivant(), QStringLiteral("Image00002.jpg"));
        });
    }

    // A frame delivered while the capture is being written changes neither the file nor the
    // captured picture; once written the captured picture follows the video again.
    void imagesArriveesPendantLEcriture() {
        Capture a;
        a.demarre();
        a.ouvre([&] {
            a.voirVideo();
            a.nomme("Image", 1, 5, "png");
            a.camera->livre(uni(Qt::red));
            a.camera->livreDesQuePossible(uni(Qt::blue));
            a.clique("btCapturer");
            QCOMPARE(a.camera->livrees, 2); // the blue frame came during the capture
            QCOMPARE(imaging::loadImage(a.chemin("Image00001.png")).image.pixelColor(5, 5),
                     QColor(Qt::red));
            QCOMPARE(a.capturee().pixelColor(5, 5), QColor(Qt::red));
            a.camera->livre(uni(Qt::green));
            QCOMPARE(a.capturee().pixelColor(5, 5), QColor(Qt::green));
        });
    }

    // Without a camera the dialog says so and "Capturer!" writes the emptied picture of the
    // opening under the next name; the device's dialogs are not offered.
    void sansCamera() {
        Capture a;
        a.demarre();
        a.camera->noms.clear();
        a.ouvre([&] {
            QCOMPARE(a.dans<QComboBox>("Sources")->count(), 0);
            QVERIFY(a.etat().contains(QStringLiteral("Aucune source vidéo")));
            QVERIFY(!a.dans<QPushButton>("BtFormat")->isEnabled());
            a.voirVideo();
            QVERIFY(!a.dans<QCheckBox>("voirvideo")->isChecked());
            a.clique("btCapturer");
            const QImage ecrite = imaging::loadImage(a.chemin("Image00001.jpg")).image;
            QCOMPARE(ecrite.size(), QSize(1, 1));
            QCOMPARE(a.etat(), a.m->Libelle(481));
        });
    }

    // The system's cameras through Qt Multimedia, on a machine that has none.
    void camerasDuSystemeSansCamera() {
        if (!sourceVideoSysteme()->appareils().isEmpty())
            QSKIP("this machine has a camera");
        Capture a;
        a.demarre(false);
        a.ouvre([&] {
            QCOMPARE(a.dans<QComboBox>("Sources")->count(), 0);
            QVERIFY(a.etat().contains(QStringLiteral("Aucune source vidéo")));
            a.voirVideo();
            QVERIFY(!a.dans<QCheckBox>("voirvideo")->isChecked());
            QVERIFY(a.etat().startsWith(QStringLiteral("La vidéo ne démarre pas")));
            a.clique("btCapturer");
            QVERIFY(QFileInfo::exists(a.chemin("Image00001.jpg")));
        });
    }

    // "Format" offers the device's formats in our dialog, "Source" the devices; "Affichage",
    // and "Format" on a device without formats, say message 477; "options..." shows and hides
    // the palette; a click on the captured picture switches its fitting.
    void dialoguesDeLAppareil() {
        Capture a;
        a.demarre();
        a.camera->noms.append(QStringLiteral("Deuxième caméra"));
        a.ouvre([&] {
            const auto choisitLigne = [&](int ligne) {
                a.quand("TChoixVideo", [&a, ligne] {
                    a.t.controle<QListWidget>("Choix")->setCurrentRow(ligne);
                    a.t.controle<QDialog>("TChoixVideo")->accept();
                });
            };
            choisitLigne(1);
            a.clique("BtSource");
            QCOMPARE(a.dans<QComboBox>("Sources")->currentIndex(), 1);
            QCOMPARE(a.camera->appareilChoisi(), 1);
            a.quand("TChoixVideo", [&] {
                auto* liste = a.t.controle<QListWidget>("Choix");
                QCOMPARE(liste->count(), 2);
                QCOMPARE(liste->item(1)->text(), QStringLiteral("1280 x 720, 15 images/s"));
                liste->setCurrentRow(1);
                a.t.controle<QDialog>("TChoixVideo")->accept();
            });
            a.clique("BtFormat");
            QCOMPARE(a.camera->formatChoisi(), 1);
            a.clique("BtAffich");
            QCOMPARE(a.t.invite.dernierMessage(), a.m->Libelle(477));
            a.camera->listeFormats.clear();
            a.t.invite.posees.clear();
            a.clique("BtFormat");
            QCOMPARE(a.t.invite.dernierMessage(), a.m->Libelle(477));
            a.clique("btOptions");
            QVERIFY(a.t.fenetres.paramsI->isVisible());
            a.clique("btOptions");
            QVERIFY(!a.t.fenetres.paramsI->isVisible());
            auto* capturee = a.dans<ApercuImage>("ImageEn1");
            QTest::mouseClick(capturee->viewport(), Qt::LeftButton);
            QVERIFY(!capturee->ajustee());
        });
    }

    // The folder chosen with "..." takes the captures; closing stops the video and leaves
    // the main window on that folder; the counter goes on at the next opening.
    void dossierDeCaptureEtFermeture() {
        Capture a;
        QVERIFY(ecrisFichier(a.chemin("ici.png"), ""));
        const QString ailleurs = a.t.racine.path() + "/captures";
        QDir().mkpath(ailleurs);
        a.demarre();
        a.t.fichiers.reponsesDestination = {ailleurs + u'/'};
        a.ouvre([&] {
            QCOMPARE(a.dans<QLineEdit>("NomRepCourant")->text(), a.dossier);
            a.clique("BtDestin");
            QCOMPARE(a.t.fichiers.destinations.last().titre, a.m->Libelle(120) + "...");
            QCOMPARE(a.dans<QLineEdit>("NomRepCourant")->text(), ailleurs);
            a.voirVideo();
            a.camera->livre(uni(Qt::red));
            a.clique("btCapturer");
            a.clique("OKButton");
        });
        QVERIFY(!a.camera->video);
        QVERIFY(QFileInfo::exists(ailleurs + "/Image00001.jpg"));
        QCOMPARE(a.m->parcours().RepCourant(), ailleurs + u'/');
        QVERIFY(!a.liste()->findItems("Image00001.jpg", Qt::MatchExactly).isEmpty());
        a.ouvre([&] { QCOMPARE(a.nomSuivant(), QStringLiteral("Image00002.jpg")); });
    }
};

QTEST_MAIN(VideoTest)
#include "VideoTest.moc"
