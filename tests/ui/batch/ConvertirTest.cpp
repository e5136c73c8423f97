// The converter through the main window: a batch with the palette's parameters, renaming in a
// series through the rename dialog, a failure that stops the run, and save-as of the shown
// picture.
#include "core/fichiers/NomsFichiers.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersEcrits.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/PhotoAppareil.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/batch/CommandesConvertir.h"
#include "ui/fichiers/TFicheRenommer.h"
#include "ui/picture/TParamsI.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct Convertir : ProgrammeSurPhotos, Dialogue {
    Convertir() : Dialogue(t, "Tconvertion") {}
    QDialog* fiche() const { return t.controle<QDialog>("Tconvertion"); }
    void format(const char* nom) { dans<QRadioButton>(nom)->setChecked(true); }
    QStringList fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }
    QStringList ecrit(int nombre, const char* extension) {
        QStringList noms;
        for (int i = 0; i < nombre; ++i) {
            noms.append(QStringLiteral("p%1.%2").arg(i, 2, 10, QChar(u'0')).arg(extension));
            if (!imaging::writeImage(chemin(noms.last()), degrade(20 + i, 10), {}).isEmpty())
                QTest::qFail("a picture could not be written", __FILE__, __LINE__);
        }
        return noms;
    }
    void convertit() { QTest::mouseClick(ProgrammeSurPhotos::bouton("Convertir"), Qt::LeftButton); }
    QStringList messages() const {
        QStringList textes;
        for (const DemandeMessage& d : t.invite.posees)
            textes.append(d.texte);
        return textes;
    }
};

} // namespace

class ConvertirTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // a.bmp and b.pcx to "JPG" with the palette on "jpeg", progressive, grey, quality 40.
    void lotAvecLesParametresDeLaPalette() {
        Convertir c;
        QVERIFY(imaging::writeImage(c.chemin("a.bmp"), degrade(40, 30), {}).isEmpty());
        QVERIFY(imaging::writeImage(c.chemin("b.pcx"), degrade(30, 20), {}).isEmpty());
        c.demarre();
        TParamsI* palette = c.t.fenetres.paramsI;
        palette->findChild<QComboBox*>("extensionJPG")->setCurrentIndex(1);
        palette->findChild<QCheckBox*>("Entrel")->setChecked(true);
        palette->findChild<QCheckBox*>("JpegGray")->setChecked(true);
        palette->findChild<QSpinBox*>("QualJPEG")->setValue(40);
        c.selectionne({"a.bmp", "b.pcx"});
        c.quand("Tconvertion", [&] {
            QCOMPARE(c.fiche()->windowTitle(), c.m->Libelle(181));
            QCOMPARE(c.dans<QListWidget>("FichiersC")->count(), 2);
            QVERIFY(c.dans<QLineEdit>("Destin")->isReadOnly());
            c.clique("BtConvertir");
            QCOMPARE(c.t.invite.posees.last().texte, c.m->Libelle(189)); // no format yet
            c.format("formatJPG");
            c.clique("Button1"); // "=": the source folder
            c.clique("BtConvertir");
        });
        c.convertit();
        QCOMPARE(c.fichiers(), (QStringList{"a.bmp", "a.jpeg", "b.jpeg", "b.pcx"}));
        QCOMPARE(c.t.invite.posees.last().texte, c.m->Libelle(200));
        const JpegMarkers m = parseJpegMarkers(lisFichier(c.chemin("a.jpeg")));
        QCOMPARE(m.frameMarker, 0xC2);
        QCOMPARE(m.componentIds.size(), size_t(1));
        QCOMPARE(std::vector<int>(m.lumaTable.begin(), m.lumaTable.begin() + 3), expectedLuma(40));
        QCOMPARE(imaging::loadImage(c.chemin("b.jpeg")).image.size(), QSize(30, 20));
    }

    // Root Vac with "*" for 12 files: Vac01 to Vac12, the counter then 13. Counter 7 for the
    // same 12: the notice, then 07 to 18.
    void renommerEnSerie() {
        Convertir c;
        const QStringList noms = c.ecrit(12, "png");
        c.demarre();
        auto* renommer = c.t.controle<TFicheRenommer>("TFicheRenommer");
        const auto lance = [&](const QString& compteur) {
            c.selectionne(noms);
            c.quand("Tconvertion", [&, compteur] {
                c.format("formatBMP");
                c.clique("Button1");
                c.dans<QCheckBox>("Renomme")->setChecked(true);
                c.t.fichiers.reponsesRenommage = {{ReponseRenommage::Serie, {}, "Vac", compteur}};
                c.clique("BtConvertir");
            });
            c.convertit();
            QCOMPARE(c.t.fichiers.renommages.last().titre, c.m->Libelle(445));
            QVERIFY(c.t.fichiers.renommages.last().serie);
        };
        lance("*");
        QCOMPARE(c.fichiers().filter(".bmp").first(), QStringLiteral("Vac01.bmp"));
        QCOMPARE(c.fichiers().filter(".bmp").last(), QStringLiteral("Vac12.bmp"));
        QCOMPARE(imaging::loadImage(c.chemin("Vac12.bmp")).image.width(), 31);
        QCOMPARE(renommer->compteur(), QStringLiteral("13"));

        for (const QString& nom : c.fichiers().filter(".bmp"))
            QVERIFY(QFile::remove(c.chemin(nom)));
        lance("7");
        QVERIFY(c.messages().contains(c.m->Libelle(289) + '\r' + c.m->Libelle(290)));
        QCOMPARE(c.fichiers().filter(".bmp").first(), QStringLiteral("Vac07.bmp"));
        QCOMPARE(c.fichiers().filter(".bmp").last(), QStringLiteral("Vac18.bmp"));
        QCOMPARE(renommer->compteur(), QStringLiteral("19"));
    }

    // A source that cannot be read ends the run with label 197: the outputs before it stay,
    // none comes after it, no source goes to the trash.
    void unEchecArreteTout() {
        Convertir c;
        c.ecrit(4, "png");
        QVERIFY(ecrisFichier(c.chemin("p01.png"), "pas une image"));
        c.demarre();
        c.selectionne(c.fichiers());
        c.quand("Tconvertion", [&] {
            c.format("formatTGA");
            c.clique("Button1");
            c.dans<QCheckBox>("SupFic")->setChecked(true);
            c.clique("BtConvertir");
            QVERIFY(c.fiche()->isVisible()); // the dialog stays, usable again
            QVERIFY(c.dans<QPushButton>("BtConvertir")->isVisible());
            c.clique("btAnnuler");
        });
        c.convertit();
        QCOMPARE(c.fichiers(), (QStringList{"p00.png", "p00.tga", "p01.png", "p02.png", "p03.png"}));
        QVERIFY(c.messages().last().startsWith(c.m->Libelle(197)));
    }

    // JPEG to JPEG in their own folder, replacing, with "delete the sources": each source now
    // holds its output, and none goes to the trash. a.bmp with a.jpg to JPEG there: a.bmp's
    // output would replace a.jpg before it is read, so the run is refused and writes nothing.
    void surPlaceLesSourcesRestentEtUneSourceEcraseeEstRefusee() {
        Convertir c;
        const QStringList noms = c.ecrit(2, "jpg");
        QVERIFY(imaging::writeImage(c.chemin("a.bmp"), degrade(50, 10), {}).isEmpty());
        QVERIFY(imaging::writeImage(c.chemin("a.jpg"), degrade(60, 10), {}).isEmpty());
        const QByteArray photo = lisFichier(c.chemin("a.jpg"));
        c.demarre();
        c.t.invite.reponses = {Reponse::Oui, Reponse::Oui}; // the trash's question, should it come
        const auto lance = [&](const QStringList& selection) {
            c.liste()->clearSelection();
            c.selectionne(selection);
            c.quand("Tconvertion", [&] {
                c.format("formatJPG");
                c.clique("Button1");
                c.dans<QCheckBox>("ForceRemplacement")->setChecked(true);
                c.dans<QCheckBox>("SupFic")->setChecked(true);
                c.clique("BtConvertir");
            });
            c.convertit();
        };
        lance(noms);
        QCOMPARE(c.fichiers(), (QStringList{"a.bmp", "a.jpg"} + noms));
        QCOMPARE(imaging::loadImage(c.chemin(noms.last())).image.size(), QSize(21, 10));

        lance({"a.bmp", "a.jpg"});
        QCOMPARE(lisFichier(c.chemin("a.jpg")), photo);
        QCOMPARE(c.fichiers(), (QStringList{"a.bmp", "a.jpg"} + noms));
        QVERIFY(c.messages().last().startsWith(c.m->Libelle(197)));
        QVERIFY(c.messages().last().contains(c.chemin("a.jpg")));
    }

    // "Tous les fichiers" in the converter, with one file or none selected in the main list:
    // the batch holds three files whose outputs exist, and the replace question is told so,
    // offering "Tout remplacer" and "Passer" as for any batch of several files.
    void laQuestionSuitLeLotPasLaSelection_data() {
        QTest::addColumn<bool>("unSelectionne");
        QTest::addColumn<bool>("questionReelle");
        QTest::newRow("one selected, the real question") << true << true;
        QTest::newRow("none selected, scripted") << false << false;
        QTest::newRow("none selected, the real question") << false << true;
    }
    void laQuestionSuitLeLotPasLaSelection() {
        QFETCH(bool, unSelectionne);
        QFETCH(bool, questionReelle);
        Convertir c;
        const QStringList noms = c.ecrit(3, "png");
        for (const QString& nom : noms)
            QVERIFY(ecrisFichier(c.chemin(nomSansExtension(nom) + ".bmp"), "ancien"));
        c.demarre();
        // One entry shown; without a selection it stays shown, so the command is there.
        c.selectionne({noms.first()});
        if (!unSelectionne)
            c.liste()->clearSelection();
        c.t.fichiers.remplacementReel = questionReelle;
        c.t.fichiers.reponsesRemplacement = {Remplacement::Annuler};
        bool vu = false;
        c.quand("Tconvertion", [&] {
            c.t.invite.reponses = {Reponse::Oui}; // "Tous les fichiers" asks first
            c.clique("TousFichiers");
            QCOMPARE(c.dans<QListWidget>("FichiersC")->count(), 6);
            c.format("formatBMP");
            c.clique("Button1");
            if (questionReelle)
                c.quand("TRemplace", [&] {
                    vu = true;
                    auto* question = c.t.controle<QDialog>("TRemplace");
                    for (const char* nom : {"btToutRemplacer", "btPasser"}) {
                        auto* bouton = question->findChild<QPushButton*>(nom);
                        QVERIFY2(bouton->isVisible() && bouton->isEnabled(), nom);
                    }
                    QTest::mouseClick(question->findChild<QPushButton*>("CancelBtn"),
                                      Qt::LeftButton);
                });
            c.clique("BtConvertir");
        });
        c.convertit();
        QCOMPARE(vu, questionReelle);
        QCOMPARE(c.t.fichiers.remplacements.size(), 1);
        QCOMPARE(c.t.fichiers.remplacements.first().cible, c.chemin("p00.bmp"));
        QVERIFY(c.t.fichiers.remplacements.first().nombre > 1);
        QCOMPARE(lisFichier(c.chemin("p00.bmp")), QByteArray("ancien"));
    }

    // Save-as: "photo.jpg" is refused with the notice, "photo" with "PNG" writes photo.png
    // with the edits, and the picture counts as saved.
    void enregistrerSous() {
        Convertir c;
        QVERIFY(imaging::writeImage(c.chemin("a.png"), degrade(60, 40), {}).isEmpty());
        c.demarre();
        c.montre("a.png");
        c.quand("Tconvertion", [&] {
            QCOMPARE(c.fiche()->windowTitle(), c.m->Libelle(431));
            QCOMPARE(c.dans<QListWidget>("FichiersC")->item(0)->text(), QStringLiteral("a.png"));
            c.format("formatPNG");
            c.dans<QLineEdit>("Destin")->setText("photo.jpg");
            c.clique("BtConvertir");
            QCOMPARE(c.t.invite.posees.last().texte, c.m->Libelle(191) + '\r' + c.m->Libelle(192));
            c.dans<QLineEdit>("Destin")->setText("photo");
            QTest::keyClick(c.dans<QLineEdit>("Destin"), Qt::Key_Return);
        });
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("SauveSous"), Qt::LeftButton);
        QCOMPARE(c.t.invite.posees.last().texte, c.m->Libelle(201));
        QCOMPARE(imaging::loadImage(c.chemin("photo.png")).image.size(), QSize(60, 40));
        QVERIFY(!c.fichiers().contains("photo.jpg.png"));
    }

    // A camera's photograph keeps its date taken and its profile, converted in a batch to TIFF
    // and saved as PNG; the batch tells, on the message bar, of a picture whose EXIF block is
    // damaged and was left out.
    void metadonneesDesPhotos() {
        Convertir c;
        QVERIFY(photo::ecrisPhotoAppareil(c.chemin("cam.jpg"), degrade(60, 40), 6));
        QVERIFY(photo::ecrisJpegExifAbime(c.chemin("abimee.jpg"), degrade(60, 40)));
        c.demarre();
        c.selectionne({"cam.jpg", "abimee.jpg"});
        c.quand("Tconvertion", [&] {
            c.format("formatTIF");
            c.clique("Button1");
            c.clique("BtConvertir");
        });
        c.convertit();
        QCOMPARE(c.t.invite.posees.last().texte, c.m->Libelle(200));
        QVERIFY(c.t.controle<QLabel>("Ms")->text().startsWith(c.m->Libelle(482) + QStringLiteral(" : ")));
        QVERIFY(c.t.controle<QLabel>("Ms")->text().contains(c.chemin("abimee.jpg")));
        QCOMPARE(photo::relis(c.chemin("cam.tif")).datePrise, QString::fromLatin1(photo::kDatePrise));
        QCOMPARE(photo::relis(c.chemin("cam.tif")).icc, photo::profilIcc());

        c.montre("cam.jpg");
        c.quand("Tconvertion", [&] {
            c.format("formatPNG");
            c.dans<QLineEdit>("Destin")->setText("cam2");
            QTest::keyClick(c.dans<QLineEdit>("Destin"), Qt::Key_Return);
        });
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("SauveSous"), Qt::LeftButton);
        const photo::Relue png = photo::relis(c.chemin("cam2.png"));
        QCOMPARE(png.datePrise, QString::fromLatin1(photo::kDatePrise));
        QCOMPARE(png.orientation, QStringLiteral("1"));
        QCOMPARE(imaging::loadImage(c.chemin("cam2.png")).image.size(), QSize(40, 60));
    }

    // The clipboard's picture: with "Série" each write leaves the dialog open, focus on
    // "Coller", no end message; without it the dialog closes and the list shows the new file.
    void pressePapierEnSerie() {
        Convertir c;
        QVERIFY(imaging::writeImage(c.chemin("a.png"), degrade(30, 20), {}).isEmpty());
        c.demarre();
        QGuiApplication::clipboard()->setImage(degrade(50, 40));
        c.quand("Tconvertion", [&] {
            QCOMPARE(c.fiche()->windowTitle(), c.m->Libelle(177));
            c.format("formatPNG");
            c.dans<QCheckBox>("cbSerie")->setChecked(true);
            c.dans<QLineEdit>("Destin")->setText("collage1");
            const int messages = static_cast<int>(c.t.invite.posees.size());
            c.clique("BtConvertir");
            QVERIFY(c.fiche()->isVisible());
            QCOMPARE(c.t.invite.posees.size(), messages);
            QCOMPARE(c.fiche()->focusWidget(), c.dans<QPushButton>("btColler"));
            QGuiApplication::clipboard()->setImage(degrade(60, 40));
            c.clique("btColler");
            c.dans<QCheckBox>("cbSerie")->setChecked(false);
            c.dans<QLineEdit>("Destin")->setText("collage2");
            c.clique("BtConvertir");
        });
        c.m->findChild<CommandesConvertir*>("CommandesConvertir")->pressePapier();
        QCOMPARE(imaging::loadImage(c.chemin("collage1.png")).image.size(), QSize(50, 40));
        QCOMPARE(imaging::loadImage(c.chemin("collage2.png")).image.size(), QSize(60, 40));
        QCOMPARE(c.liste()->currentItem()->text(), QStringLiteral("collage2.png"));
    }
};

QTEST_MAIN(ConvertirTest)
#include "ConvertirTest.moc"
