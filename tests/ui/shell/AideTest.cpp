// The help pages: every topic a window opens has its page, and the main window's help commands
// open topic 1.
#include "support/DebutTestUI.h"
#include "support/LumeoDeTest.h"
#include "ui/shell/TAide.h"

#include <QAction>
#include <QDirIterator>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kSources = QStringLiteral(LUMEO_SOURCE_DIR "/src");
const QString kPages = QStringLiteral(LUMEO_SOURCE_DIR "/resources/aide/");

// The topic numbers the program's code opens: AfficheAide(n) and the windows' help topic
// constants (kSujetAide = n, SujetAide = n).
QList<int> sujetsDuCode() {
    static const QRegularExpression motif(
        QStringLiteral(R"(AfficheAide\((\d+)\)|[sS]ujetAide\s*=\s*(\d+))"));
    QSet<int> sujets;
    QDirIterator it(kSources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texte = QString::fromUtf8(f.readAll());
        for (const QRegularExpressionMatch& m : motif.globalMatch(texte))
            sujets.insert((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt());
    }
    QList<int> liste(sujets.begin(), sujets.end());
    std::sort(liste.begin(), liste.end());
    return liste;
}

// A program whose folder holds the help pages as the build installs them.
struct Aide {
    LumeoDeTest t;
    TMain* m = nullptr;
    Aide() {
        t.copieLangueFrancaise();
        QDir().mkpath(t.prog() + "aide");
        for (const QString& page : QDir(kPages).entryList({QStringLiteral("*.html")}))
            QFile::copy(kPages + page, t.prog() + "aide/" + page);
        m = t.demarre();
    }
    QTextBrowser* page() const {
        auto* aide = m->findChild<TAide*>();
        return aide && aide->isVisible() ? aide->findChild<QTextBrowser*>("htmlAide") : nullptr;
    }
    // The topic the help window shows, -1 when it is not shown.
    int sujetMontre() const {
        if (!page())
            return -1;
        bool nombre = false;
        const int sujet = page()->source().fileName().section(u'.', 0, 0).toInt(&nombre);
        return nombre ? sujet : -1;
    }
};

} // namespace

class AideTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Each topic of the code, and each topic a window of the program names, opens its own
    // page: a French page with a title and some text, never "Page d'aide introuvable".
    void chaqueSujetASaPage() {
        const QList<int> duCode = sujetsDuCode();
        for (int sujet : {1, 6, 8, 15, 16, 19, 20, 24, 26, 30, 32, 36})
            QVERIFY2(duCode.contains(sujet), qPrintable(QString::number(sujet)));
        QList<int> sujets = duCode;
        for (int sujet : {40, 41}) // the capture and search windows
            if (!sujets.contains(sujet))
                sujets.append(sujet);
        Aide a;
        for (int sujet : sujets) {
            a.m->AfficheAide(sujet);
            QVERIFY2(a.t.invite.posees.isEmpty(), qPrintable(a.t.invite.dernierMessage()));
            QCOMPARE(a.sujetMontre(), sujet);
            QVERIFY(!a.page()->documentTitle().isEmpty());
            QVERIFY2(a.page()->toPlainText().size() > 200, qPrintable(QString::number(sujet)));
        }
    }

    // The button, the menu item and F1 in the list open the main window's topic.
    void commandesDeLaFenetrePrincipale() {
        Aide a;
        QTest::mouseClick(a.t.controle<QToolButton>("BtAide"), Qt::LeftButton);
        QCOMPARE(a.sujetMontre(), 1);
        a.m->findChild<TAide*>()->hide();
        a.t.controle<QAction>("Aide1")->trigger();
        QCOMPARE(a.sujetMontre(), 1);
        a.m->findChild<TAide*>()->hide();
        QTest::keyClick(a.t.controle<QListWidget>("Fichiers"), Qt::Key_F1);
        QCOMPARE(a.sujetMontre(), 1);
        QVERIFY(a.t.invite.posees.isEmpty());
    }
};

QTEST_MAIN(AideTest)
#include "AideTest.moc"
