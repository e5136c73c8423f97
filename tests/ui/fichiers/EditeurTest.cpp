// The focused file to an editor or to the clipboard through the main window.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class EditeurTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Several entries selected: only the focused one stays, and the editor gets its path as
    // one argument, blanks and all (a real start of a script that records its arguments).
    void editerLanceLEditeurSurLeFichierCourant() {
        ProgrammeSurPhotos p;
        const QString script = p.t.racine.path() + "/editeur.sh";
        const QString trace = p.t.racine.path() + "/arguments.txt";
        QVERIFY(ecrisFichier(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                         trace.toUtf8() + "'\n"));
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* nom : {"a b.png", "c.png"})
            QVERIFY(imaging::writeImage(p.chemin(nom), degrade(20, 10), {}).isEmpty());
        p.t.reglagesInitiaux.insert("EditeurPrefere", script);
        p.t.lancementReel = true;
        p.demarre();
        p.montre("a b.png");
        p.liste()->findItems("c.png", Qt::MatchExactly).first()->setSelected(true);
        QTest::mouseClick(p.bouton("Edite"), Qt::LeftButton);
        QCOMPARE(p.liste()->selectedItems().size(), 1);
        QCOMPARE(p.liste()->currentItem()->text(), QStringLiteral("a b.png"));
        QTRY_COMPARE(lisFichier(trace), p.chemin("a b.png").toUtf8() + "\n");

        // Enter in the list starts the editor only while the picture has unsaved edits.
        const qsizetype lances = p.t.programmesLances.size();
        QTest::keyClick(p.liste(), Qt::Key_Return);
        QCOMPARE(p.t.programmesLances.size(), lances);
        p.rogne();
        QTest::keyClick(p.liste(), Qt::Key_Return);
        QCOMPARE(p.t.programmesLances.size(), lances + 1);
        QCOMPARE(p.t.programmesLances.last(), (QStringList{script, p.chemin("a b.png")}));

        // A program that cannot start says so, with the system's reason.
        p.t.invite.executables = {p.t.racine.path() + "/absent"};
        p.t.controle<QAction>("Editeravec1")->trigger();
        QVERIFY(p.t.invite.posees.last().texte.startsWith(p.m->Libelle(109) + " "));
        QCOMPARE(p.t.invite.posees.last().genre, GenreMessage::Erreur);
    }

    void copierMetLImageEntiereDansLePressePapiers() {
        ProgrammeSurPhotos p;
        QVERIFY(imaging::writeImage(p.chemin("grande.png"), degrade(900, 700), {}).isEmpty());
        p.demarre();
        p.montre("grande.png");
        p.t.controle<QAction>("Copier1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(900, 700));
        QCOMPARE(p.t.invite.posees.last().texte,
                 p.m->Libelle(92) + "\r[ " + p.chemin("grande.png") + " ]");
        // Without automatic display, nothing is copied.
        QGuiApplication::clipboard()->clear();
        p.t.controle<QAction>("VisuAuto")->trigger();
        p.t.controle<QAction>("Copier1")->trigger();
        QCOMPARE(p.t.invite.posees.last().texte, p.m->Libelle(88) + "\r" + p.m->Libelle(82));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }
};

QTEST_MAIN(EditeurTest)
#include "EditeurTest.moc"
