// Edits of the shown picture: the count and its look, undo from the strip, the lock of file
// commands, the save-first question, saving in place with the palette's parameters, and save
// and step.
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/TiffPages.h"
#include "support/DebutTestUI.h"
#include "support/FichiersEcrits.h"
#include "support/ImagesTest.h"
#include "support/Pannes.h"
#include "support/PhotoAppareil.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/fichiers/CommandesCopie.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"
#include "ui/picture/TParamsI.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

QImage noirEtBlanc(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, (x / 7 + y / 5) % 2);
    return image;
}

// A started program over a folder of pictures written by the engine.
struct Atelier : ProgrammeSurPhotos {
    Atelier() {
        for (const char* nom : {"a.png", "b.png", "c.png"})
            QVERIFY(imaging::writeImage(chemin(nom), degrade(300, 200), {}).isEmpty());
    }
    void montre(const char* nom) {
        ProgrammeSurPhotos::montre(nom);
        QCOMPARE(m->parcours().cheminAffiche(), chemin(nom));
    }
    TParamsI* palette() { return t.fenetres.paramsI; }

    // The save button, as a person presses it after a right click on the name bar.
    void sauveSansModification() {
        QTest::mouseClick(t.controle<QLabel>("NomImage"), Qt::RightButton);
        QVERIFY(bouton("SauverImage")->isEnabled());
        bouton("SauverImage")->click();
    }
};

} // namespace

class SauvegardeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Crop then 16:9, then two confirmed undos: the loaded pixels are back, the look too.
    void modificationsPuisAnnulations() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        const QString dimensions = a.t.controle<QLabel>("DimensionsImage")->text();
        auto* alerte = a.t.controle<QLabel>("AlerteModif");
        QCOMPARE(alerte->height(), 0);
        a.rogne();
        a.m->commandesZoom().redim169Click(true);
        QCOMPARE(a.m->parcours().NbModifs(), 2);
        QCOMPARE(alerte->maximumHeight(), 17);
        QCOMPARE(alerte->text(), a.m->Libelle(422));
        QCOMPARE(a.t.controle<QLabel>("DimensionsImage")->text(), QStringLiteral("--"));
        QVERIFY(a.t.controle<QLabel>("TailleImage")->font().italic());
        QVERIFY(a.bouton("SauverImage")->isEnabled());
        QVERIFY(!a.t.controle<QLineEdit>("selfics")->isEnabled());
        QVERIFY(!a.t.controle<QComboBox>("FilterComboBox1")->isEnabled());
        QCOMPARE(a.vue()->picture().height(), 100);

        a.t.invite.reponses = {Reponse::Non, Reponse::Oui, Reponse::Oui};
        QTest::mouseClick(alerte, Qt::LeftButton); // answered No: nothing changes
        QCOMPARE(a.m->parcours().NbModifs(), 2);
        QCOMPARE(a.t.invite.posees.last().texte, a.m->Libelle(423));
        QCOMPARE(a.t.invite.posees.last().boutons, Boutons::OuiNon);
        QTest::mouseClick(alerte, Qt::LeftButton);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        QCOMPARE(a.vue()->picture().size(), QSize(150, 100)); // back to the crop
        QCOMPARE(alerte->maximumHeight(), 17);
        QTest::mouseClick(alerte, Qt::LeftButton);
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(a.vue()->picture().convertToFormat(QImage::Format_RGB32),
                 imaging::loadImage(a.chemin("a.png")).image.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(alerte->maximumHeight(), 0);
        QVERIFY(!a.bouton("SauverImage")->isEnabled());
        QCOMPARE(a.t.controle<QLabel>("DimensionsImage")->text(), dimensions);
        QVERIFY(a.t.controle<QLabel>("TailleImage")->font().bold());
        QVERIFY(a.t.controle<QLineEdit>("selfics")->isEnabled());
        const int posees = a.t.invite.posees.size();
        QTest::mouseClick(alerte, Qt::LeftButton); // nothing left to undo: no question
        QCOMPARE(a.t.invite.posees.size(), posees);
    }

    // With the lock on, a modified picture disables the file commands, not the edits, the
    // options or the help; with no entry selected nothing is locked.
    void verrouEnModification() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        a.t.controle<QAction>("secu")->trigger();
        QVERIFY(a.t.controle<QAction>("secu")->isChecked());
        QVERIFY(a.bouton("CopieFic")->isEnabled());
        a.rogne();
        const char* fichiers[] = {"CopieFic", "DeplFic", "renom", "DupliFic", "Poubelle",
                                  "PleinEcran", "Convertir", "miniatur", "DF_Suivant",
                                  "DF_Debut", "btSanner", "BtDestin", "SpeedButton2"};
        for (const char* nom : fichiers)
            QVERIFY2(!a.bouton(nom)->isEnabled(), nom);
        for (const char* nom : {"Lecteurs", "Dossiers", "FilterComboBox1"})
            QVERIFY2(!a.t.controle<QWidget>(nom)->isEnabled(), nom);
        QVERIFY(!a.t.controle<QMenu>("Menu1")->isEnabled());
        QVERIFY(!a.t.controle<QMenu>("Fichier")->isEnabled());
        QVERIFY(a.t.controle<QMenu>("Options1")->isEnabled());
        QVERIFY(a.t.controle<QMenu>("Aide")->isEnabled());
        for (const char* nom : {"Crop", "ZoomIn", "redim169", "SauverImage"})
            QVERIFY2(a.bouton(nom)->isEnabled(), nom);
        QVERIFY(a.m->verrouille());

        a.t.controle<QAction>("secu")->trigger(); // the lock off: everything back
        QVERIFY(!a.m->verrouille());
        for (const char* nom : fichiers)
            QVERIFY2(a.bouton(nom)->isEnabled(), nom);
        QVERIFY(a.t.controle<QMenu>("Fichier")->isEnabled());

        a.liste()->clearSelection();
        a.t.controle<QAction>("secu")->trigger(); // on again, but no entry is selected
        QVERIFY(!a.m->verrouille());
        QVERIFY(a.bouton("CopieFic")->isEnabled());
        QVERIFY(a.t.controle<QMenu>("Menu1")->isEnabled());
    }

    // The lock holds a command however it is reached, not only its disabled button; the keys
    // of the list (Space renames, Enter edits) ask to save the edits first instead.
    void verrouTenuParLesCommandesLesTouchesDemandent() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        a.t.controle<QAction>("secu")->trigger();
        a.rogne();
        QVERIFY(a.m->verrouille());
        const qsizetype posees = a.t.invite.posees.size();
        a.m->commandesCopie().BtCopieClick();
        a.m->commandesCopie().DeplaceFicClick();
        QCOMPARE(a.t.invite.posees.size(), posees); // refused without a word
        for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) {
            a.t.invite.reponses = {Reponse::Annuler};
            QTest::keyClick(a.liste(), touche);
            QCOMPARE(a.t.invite.posees.size(), posees + 1);
            QVERIFY(a.t.invite.dernierMessage().contains(a.m->Libelle(440)));
            a.t.invite.posees.removeLast();
            QVERIFY(a.m->verrouille()); // closed unanswered: the edits stay, nothing ran
        }
        QVERIFY(QFileInfo::exists(a.chemin("a.png")));
    }

    // The save-first question on refresh: No discards the edits, Yes saves them; closed, the
    // picture keeps them.
    void questionAvantLActualisation() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        const QByteArray avant = lisFichier(a.chemin("a.png"));
        a.rogne();
        a.t.invite.reponses = {Reponse::Non};
        a.m->parcours().ActuAffichClick();
        const DemandeMessage& question = a.t.invite.posees.last();
        QCOMPARE(question.boutons, Boutons::OuiNon);
        QCOMPARE(question.texte,
                 u' ' + a.m->Libelle(440) + u'\r' + "[ " + a.chemin("a.png") + " ]");
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(a.vue()->fullSize(), QSize(300, 200));
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);

        a.rogne();
        a.t.invite.reponses = {Reponse::Annuler}; // the question closed without an answer
        a.m->parcours().ControleModif();
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);

        a.t.invite.reponses = {Reponse::Oui};
        a.m->parcours().ActuAffichClick();
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(imaging::loadImage(a.chemin("a.png")).image.size(), QSize(150, 100));
    }

    // Choosing another entry and closing the window ask too.
    void questionEnQuittantLImage() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        a.rogne();
        a.t.invite.reponses = {Reponse::Oui};
        a.montre("b.png");
        QCOMPARE(imaging::loadImage(a.chemin("a.png")).image.size(), QSize(150, 100));
        QCOMPARE(a.m->parcours().NbModifs(), 0);

        a.rogne();
        const QByteArray b = lisFichier(a.chemin("b.png"));
        a.t.invite.reponses = {Reponse::Non}; // discarded: the list is re-read, c is shown
        a.montre("c.png");
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(a.vue()->fullSize(), QSize(300, 200));
        QCOMPARE(lisFichier(a.chemin("b.png")), b);

        a.montre("b.png");
        a.rogne();
        a.t.invite.reponses = {Reponse::Oui};
        a.m->close();
        QCOMPARE(imaging::loadImage(a.chemin("b.png")).image.size(), QSize(150, 100));
        QVERIFY(a.t.stockage->ecritures.contains("QualJPEG")); // the settings still written
    }

    // A modified read-only file is never written over, whatever the user answers or presses.
    void fichierEnLectureSeule() {
        Atelier a;
        QVERIFY(QFile::setPermissions(a.chemin("a.png"), QFile::ReadOwner | QFile::ReadGroup));
        a.demarre();
        a.montre("a.png");
        QVERIFY(a.m->parcours().LectureSeule());
        const QByteArray avant = lisFichier(a.chemin("a.png"));
        a.rogne();
        QVERIFY(!a.bouton("SauverImage")->isEnabled());
        a.t.invite.reponses = {Reponse::Oui};
        bool sousUnAutreNom = false;
        a.quand("Tconvertion", [&] {
            sousUnAutreNom = true;
            QTest::mouseClick(a.t.controle<QDialog>("Tconvertion")->findChild<QPushButton*>("btAnnuler"), Qt::LeftButton);
        });
        QVERIFY(!a.m->parcours().ControleModif());
        QVERIFY(sousUnAutreNom);
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);
        QCOMPARE(a.m->parcours().NbModifs(), 1); // nothing was saved, so the edits stay

        a.sauveSansModification(); // enabled by hand: the writer still refuses
        QVERIFY(a.t.invite.dernierMessage().startsWith(a.m->Libelle(197)));
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
    }

    // A write that fails leaves the old file byte for byte and the picture modified.
    void echecDEcriture() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        const QByteArray avant = lisFichier(a.chemin("a.png"));
        a.palette()->findChild<QSlider*>("CompressionPNG")->setValue(0);
        a.rogne();
        {
            DisquePlein plein(1024);
            a.bouton("SauverImage")->click();
        }
        QVERIFY(a.t.invite.dernierMessage().startsWith(a.m->Libelle(197)));
        QVERIFY(a.t.invite.dernierMessage().contains(a.chemin("a.png")));
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        QVERIFY(a.bouton("SauverImage")->isEnabled());
        a.bouton("SauverImage")->click(); // and once the disk has room, it saves
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(imaging::loadImage(a.chemin("a.png")).image.size(), QSize(150, 100));
        QCOMPARE(a.t.controle<QLabel>("DimensionsImage")->text(),
                 QStringLiteral("150 x 100 x 16Mc"));
    }

    // A folder where no file can be created: the same.
    void echecDansUnDossierVerrouille() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        const QByteArray avant = lisFichier(a.chemin("a.png"));
        a.rogne();
        {
            DossierVerrouille verrou(a.dossier);
            if (!verrou.actif())
                QSKIP(qPrintable(verrou.raison()));
            a.bouton("SauverImage")->click();
        }
        QVERIFY(a.t.invite.dernierMessage().startsWith(a.m->Libelle(197)));
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
    }

    // After "Oui", a save that did not happen stops the command that asked: the edited picture
    // stays shown and modified, whether the user chose another entry, refreshed, saved and
    // stepped, or closed. Only "Non" drops the edits.
    void echecApresOuiGardeLImage() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        const QByteArray avant = lisFichier(a.chemin("a.png"));
        a.rogne();
        const QSize rognee = a.vue()->fullSize();
        a.t.stockage->ecritures.clear();
        const auto essaie = [&](const char* quoi, const std::function<void()>& commande) {
            a.t.invite.reponses = {Reponse::Oui};
            a.t.invite.posees.clear();
            {
                DisquePlein plein(1024);
                commande();
            }
            QVERIFY2(a.t.invite.dernierMessage().startsWith(a.m->Libelle(197)), quoi);
            QVERIFY2(a.m->parcours().cheminAffiche() == a.chemin("a.png"), quoi);
            QVERIFY2(a.m->parcours().NbModifs() == 1, quoi);
            QVERIFY2(a.vue()->fullSize() == rognee, quoi);
            QVERIFY2(a.liste()->currentItem()->text() == "a.png", quoi);
            QVERIFY2(lisFichier(a.chemin("a.png")) == avant, quoi);
        };
        essaie("autre entrée", [&] { a.liste()->setCurrentRow(1); });
        essaie("actualiser", [&] { a.bouton("ActuAffich")->click(); });
        essaie("enregistrer et suivante", [&] { a.bouton("SpinButton1Bas")->click(); });
        essaie("fermer", [&] { QVERIFY(!a.m->close()); });
        QVERIFY(a.m->isVisible());
        QVERIFY(!a.m->indicateur().Fermeture());
        QVERIFY(a.t.stockage->ecritures.isEmpty());

        a.t.invite.reponses = {Reponse::Non};
        a.liste()->setCurrentRow(1);
        QCOMPARE(a.m->parcours().cheminAffiche(), a.chemin("b.png"));
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(lisFichier(a.chemin("a.png")), avant);
    }

    // Saving in place keeps one page: a TIFF of several asks first.
    void tiffDePlusieursPages() {
        Atelier a;
        QVERIFY(ecrisTiffPages(a.chemin("pages.tif"), 2, 60, 40));
        a.demarre();
        a.montre("pages.tif");
        const QByteArray avant = lisFichier(a.chemin("pages.tif"));
        a.rogne();
        a.t.invite.reponses = {Reponse::Non};
        a.bouton("SauverImage")->click();
        QCOMPARE(a.t.invite.posees.last().boutons, Boutons::OuiNon);
        QVERIFY(a.t.invite.dernierMessage().startsWith(u' ' + a.m->Libelle(478)));
        QVERIFY(a.t.invite.dernierMessage().contains(a.chemin("pages.tif")));
        QCOMPARE(lisFichier(a.chemin("pages.tif")), avant);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        a.t.invite.reponses = {Reponse::Oui};
        a.bouton("SauverImage")->click();
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QCOMPARE(imaging::tiffPageCount(a.chemin("pages.tif")), 1);

        a.montre("a.png"); // one page: no question
        a.rogne();
        const qsizetype questions = a.t.invite.posees.size();
        a.bouton("SauverImage")->click();
        QCOMPARE(a.t.invite.posees.size(), questions);
        QCOMPARE(a.m->parcours().NbModifs(), 0);
    }

    // An undo whose copy the memory budget dropped cannot be honoured: it is not offered.
    void annulationSansCopieNeDemandeRien() {
        Atelier a;
        a.t.budgetAnnulations = 1000; // less than any copy
        a.demarre();
        a.montre("a.png");
        a.rogne();
        QCOMPARE(a.m->parcours().NbModifs(), 1);
        QVERIFY(!a.m->parcours().editeur().canUndo());
        const qsizetype questions = a.t.invite.posees.size();
        a.t.invite.reponses = {Reponse::Oui};
        QTest::mouseClick(a.t.controle<QLabel>("AlerteModif"), Qt::LeftButton);
        QCOMPARE(a.t.invite.posees.size(), questions);
        QCOMPARE(a.m->parcours().NbModifs(), 1);
    }

    // The TIFF compression of the palette, read back from the written files' tags.
    void compressionTIFF() {
        Atelier a;
        QVERIFY(imaging::writeImage(a.chemin("couleur.tif"), degrade(64, 48), {}).isEmpty());
        QVERIFY(imaging::writeImage(a.chemin("nb.tif"), noirEtBlanc(64, 48), {}).isEmpty());
        a.demarre();
        const struct {
            int index;
            int couleur, nb;
        } cas[] = {{0, 1, 1}, {1, 1, 2}, {2, 32773, 32773}};
        for (const auto& c : cas) {
            a.palette()->findChild<QComboBox*>("ComprTIFF")->setCurrentIndex(c.index);
            for (const char* nom : {"couleur.tif", "nb.tif"}) {
                a.montre(nom);
                a.sauveSansModification();
                QCOMPARE(tiffCompression(a.chemin(nom)),
                         std::string_view(nom) == "nb.tif" ? c.nb : c.couleur);
            }
        }
    }

    // "Ancien format": whatever the extension's spelling, the plain encoder writes a baseline
    // colour file at the palette's quality; without it the writer's own options hold.
    void ancienFormatJPEG() {
        Atelier a;
        for (const char* nom : {"p.jpg", "p.jpeg", "p.jpe"})
            QVERIFY(imaging::writeImage(a.chemin(nom), degrade(64, 48), {}).isEmpty());
        a.demarre();
        a.t.controle<QLineEdit>("selfics")->setText(QStringLiteral("*"));
        a.m->parcours().ouvreDossier(a.dossier);
        auto* pal = a.palette();
        pal->findChild<QCheckBox*>("Entrel")->setChecked(true);
        pal->findChild<QCheckBox*>("JpegGray")->setChecked(true);
        pal->findChild<QSpinBox*>("QualJPEG")->setValue(40);
        pal->findChild<QCheckBox*>("AncienFormat")->setChecked(true);
        for (const char* nom : {"p.jpg", "p.jpeg", "p.jpe"}) {
            a.montre(nom);
            a.sauveSansModification();
            const JpegMarkers m = parseJpegMarkers(lisFichier(a.chemin(nom)));
            QCOMPARE(m.frameMarker, 0xC0);
            QCOMPARE(m.componentIds.size(), size_t(3));
            QCOMPARE(std::vector<int>(m.lumaTable.begin(), m.lumaTable.begin() + 3),
                     expectedLuma(40));
        }
        pal->findChild<QCheckBox*>("AncienFormat")->setChecked(false);
        a.montre("p.jpg");
        a.sauveSansModification();
        QCOMPARE(parseJpegMarkers(lisFichier(a.chemin("p.jpg"))).frameMarker, 0xC2);
    }

    // A camera's photograph stored on its side, cropped and saved in place, keeps its date
    // taken, its camera and its profile, with orientation 1 and the new dimensions. A damaged
    // EXIF block is left out of the save, and the message bar says why.
    void metadonneesGardees() {
        Atelier a;
        QVERIFY(photo::ecrisPhotoAppareil(a.chemin("photo.jpg"), degrade(300, 200), 6));
        QVERIFY(photo::ecrisJpegExifAbime(a.chemin("abimee.jpg"), degrade(300, 200)));
        a.demarre();
        QLabel* barre = a.t.controle<QLabel>("Ms");

        a.montre("photo.jpg");
        a.rogne();
        a.bouton("SauverImage")->click();
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        const photo::Relue relue = photo::relis(a.chemin("photo.jpg"));
        QCOMPARE(relue.datePrise, QString::fromLatin1(photo::kDatePrise));
        QCOMPARE(relue.modele, QString::fromLatin1(photo::kModele));
        QCOMPARE(relue.icc, photo::profilIcc());
        QCOMPARE(relue.orientation, QStringLiteral("1"));
        const QImage enregistree = imaging::loadImage(a.chemin("photo.jpg")).image;
        QCOMPARE(QSize(relue.largeurExif.toInt(), relue.hauteurExif.toInt()), enregistree.size());
        QVERIFY(enregistree.height() > enregistree.width()); // upright, as it was shown
        QVERIFY(!barre->text().startsWith(a.m->Libelle(482)));

        a.montre("abimee.jpg");
        a.rogne();
        a.bouton("SauverImage")->click();
        QCOMPARE(a.m->parcours().NbModifs(), 0);
        QVERIFY2(barre->text().startsWith(a.m->Libelle(482)), qPrintable(barre->text()));
        QCOMPARE(photo::relis(a.chemin("abimee.jpg")).champsExif, 0);
    }

    // Save and step: the arrows and Ctrl+F1, Ctrl+F2 save a modified picture, then move.
    void sauverEtAvancer() {
        Atelier a;
        a.demarre();
        a.montre("a.png");
        a.rogne();
        a.t.controle<QAction>("Sauvesuiv1")->trigger();
        QCOMPARE(a.m->parcours().cheminAffiche(), a.chemin("b.png"));
        QCOMPARE(imaging::loadImage(a.chemin("a.png")).image.size(), QSize(150, 100));
        QVERIFY(a.t.invite.posees.isEmpty());

        const QByteArray b = lisFichier(a.chemin("b.png"));
        a.t.controle<QToolButton>("SpinButton1Bas")->click(); // nothing to save: just moves
        QCOMPARE(a.m->parcours().cheminAffiche(), a.chemin("c.png"));
        QCOMPARE(lisFichier(a.chemin("b.png")), b);

        a.rogne();
        a.t.controle<QToolButton>("SpinButton1Haut")->click();
        QCOMPARE(a.m->parcours().cheminAffiche(), a.chemin("b.png"));
        QCOMPARE(imaging::loadImage(a.chemin("c.png")).image.size(), QSize(150, 100));
        a.rogne();
        a.t.controle<QAction>("SauvPrec1")->trigger();
        QCOMPARE(a.m->parcours().cheminAffiche(), a.chemin("a.png"));
        QCOMPARE(imaging::loadImage(a.chemin("b.png")).image.size(), QSize(150, 100));
    }
};

QTEST_MAIN(SauvegardeTest)
#include "SauvegardeTest.moc"
