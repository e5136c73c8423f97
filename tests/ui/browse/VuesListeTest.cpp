// Other ways to the list's files: the sorted view, going to a file, files dropped on the
// window.
#include "core/shell/NomsOctets.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/browse/RecolteTri.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

struct Vues : ProgrammeSurPhotos {
    QTreeWidget* arbre() const { return t.controle<QTreeWidget>("TreeView1"); }
    void montreTriees() { t.controle<QTabWidget>("PageControl1")->setCurrentIndex(1); }
    void critere(int index) { t.controle<QComboBox>("TriSur")->setCurrentIndex(index); }
    QStringList hauts() const {
        QStringList l;
        for (int i = 0; i < arbre()->topLevelItemCount(); ++i)
            l << arbre()->topLevelItem(i)->text(0);
        return l;
    }
    QTreeWidgetItem* feuille(const QString& nom) const {
        const auto trouves = arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }
    QStringList choisis() const {
        QStringList n;
        for (QListWidgetItem* e : liste()->selectedItems())
            n << e->text();
        n.sort();
        return n;
    }
    bool toutOuvert(bool ouvert) const {
        for (int i = 0; i < arbre()->topLevelItemCount(); ++i)
            if (arbre()->topLevelItem(i)->isExpanded() != ouvert)
                return false;
        return true;
    }
    // Drops `chemins` on the window as a file manager does (the drag comes from outside).
    bool depose(const QStringList& chemins) {
        QMimeData donnees;
        QList<QUrl> urls;
        for (const QString& c : chemins)
            urls << QUrl::fromEncoded("file://" + octetsDuNom(c).toPercentEncoding("/"));
        donnees.setUrls(urls);
        const QPointF point(m->width() / 2, m->height() / 2);
        QDragEnterEvent entree(point.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m, &entree);
        if (!entree.isAccepted())
            return false;
        QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m, &depot);
        return depot.isAccepted();
    }
};

void ecrisPng(const QString& chemin, int largeur, int hauteur) {
    QVERIFY(QDir().mkpath(chemin.left(chemin.lastIndexOf(u'/'))));
    QVERIFY(imaging::writeImage(chemin, degrade(largeur, hauteur), {}).isEmpty());
}

} // namespace

class VuesListeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Formats grouped in order, "+" folds every node and "-" opens them; a file node chooses
    // exactly its entry in the list and shows it, a category node chooses nothing.
    void vueTrieeParFormat() {
        Vues v;
        for (const char* nom : {"a.jpg", "b.JPG"})
            QVERIFY(ecrisFichier(v.chemin(nom), "pas une image"));
        ecrisPng(v.chemin("c.png"), 30, 20);
        v.demarre();
        v.montre("a.jpg");
        v.montreTriees();
        QCOMPARE(v.hauts(), QStringList({"JPG [2]", "PNG [1]"}));
        QVERIFY(v.toutOuvert(true)); // the option "Ouvrir les catégories" is on by default
        // The entry that had the focus is the tree's chosen node.
        QCOMPARE(v.arbre()->currentItem()->text(0), QStringLiteral("a.jpg"));

        QTest::mouseClick(v.bouton("btPLUS"), Qt::LeftButton);
        QVERIFY(v.toutOuvert(false));
        QTest::mouseClick(v.bouton("btMOINS"), Qt::LeftButton);
        QVERIFY(v.toutOuvert(true));

        QTreeWidgetItem* c = v.feuille("c.png");
        QVERIFY(c);
        const QRect r = v.arbre()->visualItemRect(c);
        QTest::mouseClick(v.arbre()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(v.choisis(), QStringList({"c.png"}));
        QCOMPARE(v.liste()->currentItem()->text(), QStringLiteral("c.png"));
        QCOMPARE(v.m->parcours().cheminAffiche(), v.chemin("c.png"));

        QTreeWidgetItem* categorie = v.arbre()->topLevelItem(0);
        QTest::mouseClick(v.arbre()->viewport(), Qt::LeftButton, {},
                          v.arbre()->visualItemRect(categorie).center());
        QVERIFY(v.choisis().isEmpty());

        // Enter toggles a node's subtree.
        v.arbre()->setCurrentItem(categorie);
        QTest::keyClick(v.arbre(), Qt::Key_Return);
        QVERIFY(!categorie->isExpanded());
        QTest::keyClick(v.arbre(), Qt::Key_Space);
        QVERIFY(categorie->isExpanded());
    }

    // Widths come from the headers, read off the window's thread; an unreadable file is 0.
    // The list read again under another tab only empties the tree.
    void vueTrieeParLargeur() {
        Vues v;
        ecrisPng(v.chemin("large.png"), 64, 8);
        ecrisPng(v.chemin("etroite.png"), 9, 8);
        ecrisPng(v.chemin("aussi.png"), 64, 30);
        QVERIFY(ecrisFichier(v.chemin("casse.jpg"), "rien"));
        v.demarre();
        v.montreTriees();
        v.critere(4);
        QTRY_COMPARE(v.hauts(), QStringList({" 0 pts. [1]", " 9 pts. [1]", " 64 pts. [2]"}));
        QTRY_COMPARE(v.t.controle<QProgressBar>("Gauge2")->value(), 0); // the indicator rests
        v.critere(5);
        QTRY_COMPARE(v.hauts(), QStringList({" 0 pts. [1]", " 8 pts. [2]", " 30 pts. [1]"}));

        v.t.controle<QTabWidget>("PageControl1")->setCurrentIndex(0);
        v.m->parcours().ActuAffichClick();
        QVERIFY(v.hauts().isEmpty());

        // On every core, the facts are exactly those one thread reads, in the list's order.
        const QStringList noms = v.m->parcours().nomsListe();
        const auto lis = [&](int fils) {
            QStringList l;
            for (const FaitsFichier& f : RecolteTri::lis(CritereTri::Largeur, v.dossier + u'/',
                                                         noms, fils, [](int) { return true; }))
                l << f.nom + u'=' + QString::number(f.dimension);
            return l;
        };
        QCOMPARE(lis(2), lis(1));
        QCOMPARE(lis(1).size(), 4);
    }

    // A file of another folder: the list moves there, selects it and shows it; a file gone
    // meanwhile changes nothing.
    void allerAuFichier() {
        Vues v;
        ecrisPng(v.chemin("ici.png"), 10, 10);
        const QString ailleurs = v.t.racine.path() + "/ailleurs/";
        ecrisPng(ailleurs + "un.png", 10, 10);
        ecrisPng(ailleurs + "deux.png", 12, 10);
        v.demarre();
        QVERIFY(v.m->parcours().AllerAuFichier(ailleurs + "deux.png",
                                               ParcoursListe::FichierAbsent::Rien));
        QCOMPARE(v.m->parcours().RepCourant(), ailleurs);
        QCOMPARE(v.choisis(), QStringList({"deux.png"}));
        QCOMPARE(v.m->parcours().cheminAffiche(), ailleurs + "deux.png");

        QVERIFY(!v.m->parcours().AllerAuFichier(v.chemin("parti.png"),
                                                ParcoursListe::FichierAbsent::Rien));
        QCOMPARE(v.m->parcours().RepCourant(), ailleurs);
        QCOMPARE(v.m->parcours().cheminAffiche(), ailleurs + "deux.png");
    }

    // Dropped files of one folder: it opens with them selected, the last focused and shown; a
    // file of another folder is not selected; a name that is not UTF-8 reaches its file.
    void fichiersDeposes() {
        Vues v;
        v.demarre();
        const QString ailleurs = v.t.racine.path() + "/ailleurs/";
        const QString ete = nomDepuisOctets("\xe9t\xe9.png");
        for (const QString& nom :
             {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png"), ete})
            ecrisPng(ailleurs + nom, 10, 10);
        ecrisPng(v.t.racine.path() + "/autre/x.png", 10, 10);
        QVERIFY(v.depose({ailleurs + "a.png", ailleurs + "c.png",
                          v.t.racine.path() + "/autre/x.png", ailleurs + ete}));
        QCOMPARE(v.m->parcours().RepCourant(), ailleurs);
        QCOMPARE(v.choisis(), QStringList({"a.png", "c.png", ete}));
        QCOMPARE(v.liste()->currentItem()->text(), ete);
        QCOMPARE(v.m->parcours().cheminAffiche(), ailleurs + ete);
        QVERIFY(!v.vue()->isEmpty());
    }

    // A drop while edits are pending asks to save them first; closed unanswered, nothing moves.
    void depotApresModification() {
        Vues v;
        ecrisPng(v.chemin("a.png"), 300, 200);
        const QString ailleurs = v.t.racine.path() + "/ailleurs/";
        ecrisPng(ailleurs + "b.png", 10, 10);
        v.demarre();
        v.montre("a.png");
        v.rogne();
        QVERIFY(v.m->parcours().NbModifs() > 0);
        v.t.invite.reponses = {Reponse::Annuler};
        const qsizetype posees = v.t.invite.posees.size();
        v.depose({ailleurs + "b.png"});
        QCOMPARE(v.t.invite.posees.size(), posees + 1);
        QCOMPARE(v.m->parcours().RepCourant(), v.dossier + "/");
        QVERIFY(v.m->parcours().NbModifs() > 0);
    }
};

QTEST_MAIN(VuesListeTest)
#include "VuesListeTest.moc"
