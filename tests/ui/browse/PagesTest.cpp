// The "html" tab: the folder's web pages, the viewer over the picture, its links and Delete.
#include "core/shell/Invite.h"
#include "core/shell/NomsOctets.h"
#include "support/DebutTestUI.h"
#include "support/FichiersTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "support/VariableProvisoire.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <unistd.h>

namespace {

struct Pages : ProgrammeSurPhotos {
    // The trash lives in the test's own folder.
    QString donnees = t.racine.path() + "/xdg";
    VariableProvisoire home{"HOME", QFile::encodeName(t.racine.path())};
    VariableProvisoire xdg{"XDG_DATA_HOME", QFile::encodeName(donnees)};

    QListWidget* lhtml() const { return t.controle<QListWidget>("lhtml"); }
    QTextBrowser* viewer() const { return t.controle<QTextBrowser>("htmlLite1"); }
    QTabWidget* onglets() const { return t.controle<QTabWidget>("PageControl1"); }
    QStringList pages() const {
        QStringList n;
        for (int i = 0; i < lhtml()->count(); ++i)
            n.append(lhtml()->item(i)->text());
        return n;
    }
    // The "html" tab, then the page of that name, as a click shows them.
    void ouvre(const QString& page) {
        onglets()->setCurrentIndex(2);
        const auto trouvees = lhtml()->findItems(page, Qt::MatchExactly);
        QVERIFY(!trouvees.isEmpty());
        lhtml()->setCurrentItem(trouvees.first());
    }
    // Where the link whose text is `texte` lies in the viewer.
    QPoint lien(const QString& texte) const {
        QTextCursor c = viewer()->document()->find(texte);
        c.setPosition(c.selectionStart() + 1);
        return viewer()->cursorRect(c).center();
    }
    void survole(const QString& texte) { QTest::mouseMove(viewer()->viewport(), lien(texte)); }
    void clique(const QString& texte) {
        const QPoint ici = lien(texte);
        QTest::mouseMove(viewer()->viewport(), ici);
        QTest::mouseClick(viewer()->viewport(), Qt::LeftButton, {}, ici);
    }
};

QByteArray page(const QByteArray& corps) {
    return "<html><head><meta charset=\"utf-8\"></head><body>" + corps + "</body></html>";
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // The pages are listed in name order without regard to case; the tab brings the viewer
    // over the picture view, in its very place, and another tab sends it behind.
    void listeEtVisionneuse() {
        Pages p;
        for (const char* nom : {"index.htm", "Gallery.HTML", "notes.txt", "a.jpg", "zeta.html"})
            QVERIFY(ecrisFichier(p.chemin(nom), page(nom)));
        p.demarre();
        QCOMPARE(p.pages(), (QStringList{"Gallery.HTML", "index.htm", "zeta.html"}));
        QVERIFY(!p.viewer()->isVisible());
        QVERIFY(ecrisFichier(p.chemin("b.htm"), page("b")));
        p.onglets()->setCurrentIndex(2);
        QCOMPARE(p.pages(), (QStringList{"b.htm", "Gallery.HTML", "index.htm", "zeta.html"}));
        QVERIFY(p.viewer()->isVisible());
        QCOMPARE(p.viewer()->geometry(), p.vue()->geometry());
        p.ouvre("index.htm");
        QVERIFY(p.viewer()->toPlainText().contains("index.htm"));
        p.m->resize(p.m->size() + QSize(60, 40));
        QTRY_COMPARE(p.viewer()->geometry(), p.vue()->geometry());
        p.onglets()->setCurrentIndex(1);
        QVERIFY(!p.viewer()->isVisible());
        p.onglets()->setCurrentIndex(0);
        QVERIFY(!p.viewer()->isVisible());
    }

    // Local links are followed inside the viewer, which keeps no history and finds the
    // pictures of each page beside it; the target under the mouse goes to the message bar.
    void liensLocaux() {
        Pages p;
        QVERIFY(ecrisFichier(p.chemin("index.html"),
                             page("<p><a href=\"sous/suite.html#fin\">la suite</a></p>"
                                  "<pre>code</pre><img src=\"a.png\">")));
        QVERIFY(
            ecrisFichier(p.chemin("sous/suite.html"),
                         page("<p>deuxième page</p><img src=\"b.png\"><a name=\"fin\">fin</a>")));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(p.chemin("a.png")));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(p.chemin("sous/b.png")));
        p.demarre();
        p.ouvre("index.html");
        QCOMPARE(QFontInfo(p.viewer()->document()->defaultFont()).family(),
                 QFontInfo(QFont("Times New Roman")).family());
        const auto image = [&](const char* nom) {
            return p.viewer()
                ->document()
                ->resource(QTextDocument::ImageResource, QUrl(nom))
                .isValid();
        };
        QVERIFY(image("a.png"));
        p.survole("la suite");
        QCOMPARE(p.t.controle<QLabel>("Ms")->text(), QStringLiteral("sous/suite.html#fin"));
        p.clique("la suite");
        QVERIFY(p.viewer()->toPlainText().contains(QString::fromUtf8("deuxième page")));
        QVERIFY(image("b.png"));
        QVERIFY(!p.viewer()->isBackwardAvailable());
        QVERIFY(p.t.programmesLances.isEmpty());
    }

    // A web address, whatever the case of its scheme, goes whole as one argument to the
    // desktop's opener (label 111); the viewer stays on its page.
    void adresseWebOuverteParLeBureau_data() {
        QTest::addColumn<QString>("adresse");
        QTest::newRow("http") << "http://exemple.org/a?b=1&c=2";
        QTest::newRow("HTTPS") << "HTTPS://EXEMPLE.ORG/Page";
        QTest::newRow("shell characters") << "http://exemple.org/;rm -rf $HOME";
    }
    void adresseWebOuverteParLeBureau() {
        QFETCH(QString, adresse);
        Pages p;
        QVERIFY(ecrisFichier(
            p.chemin("index.html"),
            page("<a href=\"" + adresse.toHtmlEscaped().toUtf8() + "\">ailleurs</a>")));
        p.demarre();
        p.ouvre("index.html");
        p.clique("ailleurs");
        QCOMPARE(p.t.programmesLances.size(), 1);
        QCOMPARE(p.t.programmesLances[0].size(), 2);
        QCOMPARE(p.t.programmesLances[0][0], p.m->Libelle(111));
        QCOMPARE(p.t.programmesLances[0][1], QUrl(adresse).toString(QUrl::FullyEncoded));
        QVERIFY(p.viewer()->toPlainText().contains("ailleurs"));
    }

    // A link to a script, relative or as a file address, is at most shown: nothing runs it.
    void scriptJamaisLance_data() {
        QTest::addColumn<bool>("adresseFichier");
        QTest::newRow("relative") << false;
        QTest::newRow("file:") << true;
    }
    void scriptJamaisLance() {
        QFETCH(bool, adresseFichier);
        Pages p;
        const QString temoin = p.t.racine.path() + "/lance";
        QVERIFY(ecrisFichier(p.chemin("lance.sh"), "#!/bin/sh\ntouch '" + temoin.toUtf8() + "'\n"));
        QFile(p.chemin("lance.sh"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray cible =
            adresseFichier ? QUrl::fromLocalFile(p.chemin("lance.sh")).toEncoded() : "lance.sh";
        QVERIFY(ecrisFichier(p.chemin("index.html"), page("<a href=\"" + cible + "\">script</a>")));
        p.demarre();
        p.ouvre("index.html");
        p.clique("script");
        QTest::qWait(0);
        QVERIFY(!QFile::exists(temoin));
        QVERIFY(p.t.programmesLances.isEmpty());
        QVERIFY(p.viewer()->toPlainText().contains("touch"));
    }

    // A page whose name is not UTF-8 is read by its bytes; written in Windows-1252 without
    // saying so, it still reads right.
    void nomNonUtf8EtPageWindows1252() {
        Pages p;
        const QString nom = nomDepuisOctets("caf\xe9.html");
        QVERIFY(ecrisFichier(p.chemin(nom),
                             "<html><body><p>le caf\xe9 du jour \x80</p></body></html>"));
        p.demarre();
        QCOMPARE(p.pages(), QStringList{nom});
        p.ouvre(nom);
        QVERIFY(p.viewer()->toPlainText().contains(QString::fromUtf8("le café du jour €")));
        ::unlink(octetsDuNom(p.chemin(nom)).constData()); // Qt cannot remove it
    }

    // Delete in the list: our question; declined, the page stays; accepted, it goes to the
    // trash and the refreshed list is empty.
    void supprimerLaSeulePage() {
        Pages p;
        QVERIFY(ecrisFichier(p.chemin("index.htm"), page("seule")));
        p.demarre();
        p.ouvre("index.htm");
        p.t.invite.posees.clear();
        QTest::keyRelease(p.lhtml(), Qt::Key_Delete);
        QCOMPARE(p.t.invite.posees.size(), 1);
        QVERIFY(p.t.invite.posees[0].texte.contains("index.htm"));
        QCOMPARE(p.pages(), QStringList{"index.htm"});
        p.t.invite.reponses = {Reponse::Oui};
        p.lhtml()->setCurrentRow(0);
        QTest::keyRelease(p.lhtml(), Qt::Key_Delete);
        QVERIFY(p.pages().isEmpty());
        QVERIFY(!QFile::exists(p.chemin("index.htm")));
        QVERIFY(QFile::exists(p.donnees + "/Trash/files/index.htm"));
    }
};

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
