// The history menu: every picture shown during the run, newest first, each item going back to
// its file.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace {

struct Historique : ProgrammeSurPhotos {
    explicit Historique(const QStringList& images) {
        for (const QString& nom : images)
            if (!imaging::writeImage(chemin(nom), degrade(4, 3), {}).isEmpty())
                qFatal("cannot write %s", qPrintable(nom));
        demarre();
    }
    QMenu* menu() const { return t.controle<QMenu>("MenuHisto"); }
    // The paths of the items above the separator, top first.
    QStringList items() const {
        QStringList chemins;
        for (QAction* a : menu()->actions())
            if (!a->isSeparator())
                chemins.append(a->data().toString());
        return chemins;
    }
    QAction* item(const QString& nom) const {
        for (QAction* a : menu()->actions())
            if (a->data().toString() == chemin(nom))
                return a;
        return nullptr;
    }
    QTabWidget* onglets() const { return t.controle<QTabWidget>("PageControl1"); }
    QStringList choisis() const {
        QStringList n;
        for (QListWidgetItem* i : liste()->selectedItems())
            n.append(i->text());
        return n;
    }
};

} // namespace

class HistoriqueTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Shown twice, one item; the same name in another case is another file, another item.
    void unItemParChemin() {
        Historique h({"a.png", "A.png", "b.png"});
        h.montre("a.png");
        h.montre("b.png");
        h.montre("a.png");
        QCOMPARE(h.items(), (QStringList{h.chemin("b.png"), h.chemin("a.png")}));
        h.montre("A.png");
        QCOMPARE(h.items(), (QStringList{h.chemin("A.png"), h.chemin("b.png"), h.chemin("a.png")}));
        QVERIFY(h.menu()->actions().last()->isSeparator());
    }

    // A hundred pictures make a hundred items above the separator, the last shown on top.
    void centImages() {
        QStringList noms;
        for (int i = 0; i < 100; ++i)
            noms.append(QStringLiteral("p%1.png").arg(i, 3, 10, QChar(u'0')));
        Historique h(noms);
        QStringList attendus;
        for (const QString& nom : noms) {
            h.montre(nom);
            attendus.prepend(h.chemin(nom));
        }
        QCOMPARE(h.items(), attendus);
        QCOMPARE(h.menu()->actions().size(), 101);
    }

    // The separator does nothing: same folder, same tab, same selection, no message.
    void separateurSansEffet() {
        Historique h({"a.png", "b.png"});
        h.montre("b.png");
        h.onglets()->setCurrentIndex(1);
        const QString message = h.champ("Ms");
        h.menu()->actions().last()->trigger();
        QCOMPARE(h.onglets()->currentIndex(), 1);
        QCOMPARE(h.choisis(), QStringList{"b.png"});
        QCOMPARE(h.champ("Ms"), message);
    }

    // From the sorted view or the pages, an item brings back the list with its file selected
    // and shown, from any folder and any filter.
    void retourALaListe_data() {
        QTest::addColumn<int>("onglet");
        QTest::newRow("Triées") << 1;
        QTest::newRow("html") << 2;
    }
    void retourALaListe() {
        QFETCH(int, onglet);
        Historique h({"a.png", "b.png"});
        h.montre("a.png");
        h.montre("b.png");
        h.m->parcours().ouvreDossier(h.t.prog());
        h.onglets()->setCurrentIndex(onglet);
        h.item("a.png")->trigger();
        QCOMPARE(h.onglets()->currentIndex(), 0);
        QCOMPARE(h.m->parcours().RepCourant(), h.dossier + "/");
        QCOMPARE(h.choisis(), QStringList{"a.png"});
        QCOMPARE(h.m->parcours().cheminAffiche(), h.chemin("a.png"));
        QVERIFY(!h.t.controle<QWidget>("htmlLite1")->isVisible());
    }

    // A file gone since: its folder opens, the message bar says so, the item stays.
    void fichierDisparu() {
        Historique h({"a.png", "b.png"});
        h.montre("a.png");
        h.montre("b.png");
        h.m->parcours().ouvreDossier(h.t.prog());
        QVERIFY(QFile::remove(h.chemin("a.png")));
        h.menu()->actions().at(1)->trigger();
        QCOMPARE(h.m->parcours().RepCourant(), h.dossier + "/");
        QCOMPARE(h.champ("Ms"), QString::fromUtf8("Erreur -  fichier non trouvé"));
        QVERIFY(h.choisis().isEmpty());
        QCOMPARE(h.items(), (QStringList{h.chemin("b.png"), h.chemin("a.png")}));
    }
};

QTEST_MAIN(HistoriqueTest)
#include "HistoriqueTest.moc"
