// The about box and the splash: their picture, sizes, texts and colours.
#include "core/shell/Gamelle.h"
#include "support/DebutTestUI.h"
#include "support/LumeoDeTest.h"
#include "ui/app/TAPropos.h"
#include "ui/app/TfrmSplash.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString texte(QWidget* fenetre, const char* nom) {
    return fenetre->findChild<QLabel*>(QString::fromLatin1(nom))->text();
}

// The picture fills `zone` of the window and is really drawn (not one flat colour).
void verifieImage(QWidget* fenetre, QRect zone) {
    auto* image = fenetre->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    QCOMPARE(image->geometry(), zone);
    QVERIFY(image->hasScaledContents());
    const QImage dessin = image->pixmap().toImage();
    QVERIFY(!dessin.isNull());
    QVERIFY(dessin.pixel(2, 2) != dessin.pixel(2, dessin.height() - 3));
}

} // namespace

class AProposTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Ctrl+Z's item shows the box modally with the run's title, the executable and the labels;
    // its button closes it.
    void boiteAPropos() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        auto* action = t.controle<QAction>("Apropos1");
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        auto* boite = t.controle<TAPropos>("TAPropos");
        // What the box shows is read while it is open, then its button closes it.
        bool vue = false;
        QString titre, label2, label3, label4, avis;
        QSize taille;
        QTimer::singleShot(0, boite, [&] {
            vue = boite->isVisible() && boite->isModal();
            titre = boite->windowTitle();
            taille = boite->size();
            label2 = texte(boite, "Label2");
            label3 = texte(boite, "Label3");
            label4 = texte(boite, "Label4");
            avis = boite->findChild<QPlainTextEdit*>("Memo1")->toPlainText().section(u'\n', 0, 0);
            QTest::mouseClick(boite->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        action->trigger();
        QVERIFY(vue);
        QVERIFY(!boite->isVisible());
        QCOMPARE(boite->result(), int(QDialog::Accepted));
        QCOMPARE(titre, m->Libelle(29));
        QCOMPARE(taille, QSize(464, 250));
        QCOMPARE(label2, QStringLiteral("Lumeo 6"));
        QCOMPARE(label4, u' ' + QCoreApplication::applicationFilePath());
        QCOMPARE(label3, m->Libelle(158));
        QCOMPARE(avis, Gamelle::texte(Gamelle::LigneAvis));
        verifieImage(boite, boite->rect());
        auto* bouton = boite->findChild<QPushButton*>("Button1");
        QCOMPARE(bouton->text(), m->Libelle(159));
        QVERIFY(bouton->isDefault());
        auto* memo = boite->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->geometry(), QRect(0, 200, 464, 50));
        // While an operation runs, nothing opens.
        const GardeOccupation garde = m->indicateur().occupation();
        QTimer::singleShot(0, boite, [&] { boite->reject(); });
        action->trigger();
        QCOMPARE(boite->result(), int(QDialog::Accepted));
    }

    // The splash: borderless, the picture over the upper 115 pixels, the title and the notice
    // line in the strip below.
    void ecranDeDemarrage() {
        TfrmSplash splash(QStringLiteral("Lumeo 6"));
        splash.show();
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(434, 137));
        verifieImage(&splash, QRect(0, 0, 434, 115));
        QCOMPARE(texte(&splash, "Label1"), QStringLiteral(" Lumeo 6"));
        QCOMPARE(texte(&splash, "Label2"), Gamelle::texte(Gamelle::LigneAvis));
        QCOMPARE(texte(&splash, "Label3"), QStringLiteral("L'Utilitaire graphique"));
        QCOMPARE(splash.findChild<QLabel*>("Label3")->parentWidget()->geometry(),
                 QRect(0, 115, 434, 22));
    }
};

QTEST_MAIN(AProposTest)
#include "AProposTest.moc"
