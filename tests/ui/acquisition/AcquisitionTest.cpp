// Pictures brought in from outside the list: a file opened with the open dialog, the
// clipboard's picture and a scan (SANE's `test` back end), each written through the converter
// and shown.
#include "core/shell/Invite.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "support/SaneDeTest.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/shell/TOptions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Acquisition : ProgrammeSurPhotos, Dialogue {
    Acquisition() : Dialogue(t, "Tconvertion") {}
    // In the converter: the clipboard's picture written as `nom`.png in the list's folder.
    void ecrisDansLeConvertisseur(const QString& nom) {
        quand("Tconvertion", [this, nom] {
            dans<QRadioButton>("formatPNG")->setChecked(true);
            dans<QLineEdit>("Destin")->setText(nom);
            clique("BtConvertir");
        });
    }
    QStringList fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }
    QString courant() const { return liste()->currentItem() ? liste()->currentItem()->text() : ""; }
};

// Runs `pendant` once a window named `nom` shows under `racine`, made after this call (a dialog
// a handler builds for one use).
void quandApparait(QObject* racine, const char* nom, const std::function<void(QDialog*)>& pendant) {
    auto* attente = new QTimer(racine);
    QObject::connect(attente, &QTimer::timeout, racine, [=] {
        auto* d = racine->findChild<QDialog*>(QString::fromLatin1(nom));
        if (!d || !d->isVisible())
            return;
        attente->stop();
        attente->deleteLater();
        pendant(d);
    });
    attente->start(5);
}

} // namespace

class AcquisitionTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        debutTestUI();
        QGuiApplication::clipboard()->clear();
    }

    // A file of another folder: the window moves there and shows it; the dialog is titled
    // with the menu item and offers the filter list's types.
    void ouvrirUneImageDUnAutreDossier() {
        Acquisition a;
        QVERIFY(imaging::writeImage(a.chemin("ici.png"), degrade(20, 10), {}).isEmpty());
        const QString ailleurs = a.t.racine.path() + "/ailleurs";
        QDir().mkpath(ailleurs);
        QVERIFY(imaging::writeImage(ailleurs + "/b.png", degrade(30, 10), {}).isEmpty());
        QVERIFY(imaging::writeImage(ailleurs + "/loin.png", degrade(40, 10), {}).isEmpty());
        a.demarre();
        a.montre("ici.png");
        a.t.invite.images = {ailleurs + "/loin.png"};
        a.t.controle<QAction>("Ouvririmage1")->trigger();
        QCOMPARE(a.t.invite.choixPoses.last(), a.m->Libelle(9));
        QCOMPARE(a.m->parcours().RepCourant(), ailleurs + "/");
        QCOMPARE(a.courant(), QStringLiteral("loin.png"));
        QCOMPARE(a.liste()->selectedItems().size(), 1);
        QCOMPARE(a.champ("NomImage"), ailleurs + "/loin.png");
        // Cancelled: nothing moves.
        a.t.controle<QAction>("Ouvririmage1")->trigger();
        QCOMPARE(a.courant(), QStringLiteral("loin.png"));
    }

    // Without a picture on the clipboard: warning 317. With one: the converter writes it and
    // the new file is shown.
    void imageDuPressePapier() {
        Acquisition a;
        QVERIFY(imaging::writeImage(a.chemin("ici.png"), degrade(20, 10), {}).isEmpty());
        a.demarre();
        QTest::mouseClick(a.bouton("btCrePressPap"), Qt::LeftButton);
        QCOMPARE(a.t.invite.dernierMessage(), a.m->Libelle(317));
        QCOMPARE(a.fichiers(), QStringList{"ici.png"});

        QGuiApplication::clipboard()->setImage(degrade(50, 40));
        a.ecrisDansLeConvertisseur("colle");
        a.t.controle<QAction>("Crerimageavecpressepapier1")->trigger();
        QCOMPARE(imaging::loadImage(a.chemin("colle.png")).image.size(), QSize(50, 40));
        QCOMPARE(a.courant(), QStringLiteral("colle.png"));
        QCOMPARE(a.champ("NomImage"), a.chemin("colle.png"));
    }

    // The clipboard already holds a picture: question 430, "No" stops. "Yes": the window takes
    // no input while the scanner reads, then the scan goes through the converter as a new file,
    // shown, and the clipboard is emptied.
    void numerisationEcriteParLeConvertisseur() {
        configureSaneDeTest();
        Acquisition a;
        // The converter refuses to write into a folder whose list is empty.
        QVERIFY(imaging::writeImage(a.chemin("ici.png"), degrade(20, 10), {}).isEmpty());
        a.demarre();
        QGuiApplication::clipboard()->setImage(degrade(10, 10));
        a.t.invite.reponses = {Reponse::Non};
        QTest::mouseClick(a.bouton("btSanner"), Qt::LeftButton);
        QCOMPARE(a.t.invite.dernierMessage(), a.m->Libelle(430));
        QCOMPARE(a.t.invite.posees.last().boutons, Boutons::OuiNonAnnuler);
        QCOMPARE(a.fichiers(), QStringList{"ici.png"});

        a.t.invite.reponses = {Reponse::Oui};
        bool bloquee = false;
        // Looked at without closing it, which would stop the scan.
        quandApparait(a.m, "TAcquisition",
                      [&](QDialog* d) { bloquee = !a.m->isEnabled() && d->isEnabled(); });
        QSize numerisee;
        a.quand("Tconvertion", [&] {
            numerisee = QGuiApplication::clipboard()->image().size();
            a.dans<QRadioButton>("formatPNG")->setChecked(true);
            a.dans<QLineEdit>("Destin")->setText("scan");
            a.clique("BtConvertir");
        });
        a.t.controle<QAction>("Scanner")->trigger();
        QVERIFY(bloquee);
        QVERIFY(a.m->isEnabled());
        // SANE's test device: 80 x 100 mm at 50 dpi.
        QVERIFY2(
            qAbs(numerisee.width() - 157) <= 2 && qAbs(numerisee.height() - 196) <= 2,
            qPrintable(QStringLiteral("%1 x %2").arg(numerisee.width()).arg(numerisee.height())));
        QCOMPARE(imaging::loadImage(a.chemin("scan.png")).image.size(), numerisee);
        QCOMPARE(a.courant(), QStringLiteral("scan.png"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }

    // A scan stopped while the device reads (one byte every 10 ms: it would last minutes)
    // writes nothing and gives the window back.
    void numerisationAnnulee() {
        configureSaneDeTest({"read-limit true", "read-limit-size 1", "read-delay true",
                             "read-delay-duration 10000"});
        Acquisition a;
        QVERIFY(imaging::writeImage(a.chemin("ici.png"), degrade(20, 10), {}).isEmpty());
        a.demarre();
        a.quand("TAcquisition", [&] {
            QVERIFY(!a.m->isEnabled());
            QTest::mouseClick(
                a.t.controle<QDialog>("TAcquisition")->findChild<QPushButton*>("BtAnnuler"),
                Qt::LeftButton);
        });
        QTest::mouseClick(a.bouton("btSanner"), Qt::LeftButton);
        QVERIFY(a.m->isEnabled());
        QVERIFY(!a.t.controle<QDialog>("TAcquisition")->isVisible());
        QVERIFY(!a.t.controle<QDialog>("Tconvertion")->isVisible());
        QCOMPARE(a.fichiers(), QStringList{"ici.png"});
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QVERIFY(a.t.invite.posees.isEmpty());
    }

    // "Source TWAIN..." lists the devices, starts on the one chosen before and keeps the new
    // choice in the settings at once.
    void sourceChoisieDansLesOptions() {
        configureSaneDeTest({"number_of_devices 2"});
        Acquisition a;
        a.demarre();
        TOptions* options = a.t.fenetres.options;
        options->ouvre();
        options->show();
        QStringList listes;
        const auto choisit = [&](int ligne) {
            quandApparait(options, "TSourceNumerisation", [&, ligne](QDialog* d) {
                auto* sources = d->findChild<QListWidget*>("Sources");
                listes.append(QString::number(sources->count()) + u':' +
                              sources->currentItem()->data(Qt::UserRole).toString());
                sources->setCurrentRow(ligne);
                d->accept();
            });
            QTest::mouseClick(options->findChild<QPushButton*>("BtTwain"), Qt::LeftButton);
        };
        choisit(1);
        QCOMPARE(a.t.stockage->valeurs.value("Lumeo6/SourceNumerisation"),
                 QStringLiteral("test:1"));
        choisit(0);
        QCOMPARE(listes, (QStringList{"2:test:0", "2:test:1"}));
        QCOMPARE(a.t.stockage->valeurs.value("Lumeo6/SourceNumerisation"),
                 QStringLiteral("test:0"));
        options->reject();
    }
};

QTEST_MAIN(AcquisitionTest)
#include "AcquisitionTest.moc"
