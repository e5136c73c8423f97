// The list's small file commands through the main window: the trash with our question, name
// case and ".jpeg" to ".jpg".
#include "core/acces/ListeLiens.h"
#include "support/DebutTestUI.h"
#include "support/FichiersTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "support/VariableProvisoire.h"
#include "ui/acces/CommandesAcces.h"

#include <QAction>
#include <QDirIterator>
#include <QTest>

#include <algorithm>

namespace {

// Fixture whose two VariableProvisoire members are given HOME and XDG_DATA_HOME under the test
// root; dansLaCorbeille reads donnees/Trash/files, the freedesktop trash folder under
// XDG_DATA_HOME.
struct Noms : ProgrammeSurPhotos {
    // donnees is declared before xdg, so it is already set when xdg is built from it.
    QString donnees = t.racine.path() + "/xdg";
    VariableProvisoire home{"HOME", QFile::encodeName(t.racine.path())};
    VariableProvisoire xdg{"XDG_DATA_HOME", QFile::encodeName(donnees)};

    void declenche(const char* nom) { t.controle<QAction>(nom)->trigger(); }
    // Sorted by name so that results compare with literal lists.
    QStringList fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }
    QStringList dansLaCorbeille() const {
        return QDir(donnees + "/Trash/files").entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

class NomsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Three files in one question; declined, nothing moves and the links stay; accepted, they
    // go to the trash with their links.
    void troisFichiersALaCorbeille() {
        Noms n;
        for (const char* nom : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
            QVERIFY(ecrisFichier(n.chemin(nom), nom));
        // b.jpg has a direct link, so the test can check that links stay when the trash is
        // declined and go when it is accepted.
        QVERIFY(ecrisFichier(n.t.prog() + "accesdirect.lumeo", "lien\t" + n.dossier.toUtf8() + "/b.jpg\r\n"));
        n.demarre();
        n.selectionne({"a.jpg", "b.jpg", "c.jpg"});
        // Only messages from the trash command are kept, so the count below is exact.
        n.t.invite.posees.clear(); // what showing the first file said
        QTest::mouseClick(n.bouton("Poubelle"), Qt::LeftButton);
        // With no scripted answer, the single question is declined; it names the focused entry
        // b.jpg.
        QCOMPARE(n.t.invite.posees.size(), 1);
        QVERIFY(n.t.invite.posees[0].texte.contains("[ b.jpg ]"));
        QCOMPARE(n.fichiers().size(), 4);
        QCOMPARE(n.m->commandesAcces().liens().liste().taille(), 1);
        n.selectionne({"a.jpg", "b.jpg", "c.jpg"});
        n.t.invite.reponses = {Reponse::Oui};
        QTest::mouseClick(n.bouton("Poubelle"), Qt::LeftButton);
        QCOMPARE(n.fichiers(), QStringList{"d.jpg"});
        QCOMPARE(n.dansLaCorbeille(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(n.m->commandesAcces().liens().liste().taille(), 0);
        // The link message is searched among all messages, since it need not be the last one
        // posed.
        const auto dit = [&](const QString& texte) {
            return std::any_of(n.t.invite.posees.begin(), n.t.invite.posees.end(),
                               [&](const DemandeMessage& d) { return d.texte == texte; });
        };
        QVERIFY(dit(QStringLiteral("1 Accès direct(s) supprimé(s)")));
        // Only d.jpg is left in the list.
        QCOMPARE(n.liste()->count(), 1);
    }

    // The list of full paths may hold 4096 characters, not one more.
    void listeDe4096CaracteresAuPlus() {
        Noms n;
        // Each full path costs the folder length plus one for the slash.
        const int longueurDossier = static_cast<int>(n.dossier.size()) + 1;
        // Names of up to 205 characters, each leaving room for at least 100 more, then a last
        // one whose length makes the list 4096 exactly, whatever the length of the folder.
        QStringList noms;
        int total = 0;
        for (;;) {
            // Example with a 20-character folder (longueurDossier 21): on the first pass place is
            // 4075 and longueur is min(205, 3953) = 205, and total grows by 21 + 205 + 1 separator
            // = 227.
            const int place = 4096 - total - longueurDossier;
            const int longueur = std::min(205, place - 1 - longueurDossier - 100);
            // The loop stops while enough room remains for a last name of at least 8 characters.
            if (place <= 240 || longueur < 8)
                break;
            // The name is a two-digit index, longueur - 6 x's and ".jpg", so it has exactly
            // longueur characters.
            noms.append(QStringLiteral("%1").arg(noms.size(), 2, 10, QChar(u'0')) + QString(longueur - 6, u'x') + ".jpg");
            total += longueurDossier + longueur + 1;
        }
        const int reste = 4096 - total - longueurDossier;
        QVERIFY(reste > 10);
        // The last name has reste characters, so the list totals total + longueurDossier + reste =
        // 4096.
        noms.append(QString(reste - 4, u'z') + ".jpg");
        for (const QString& nom : noms)
            QVERIFY(ecrisFichier(n.chemin(nom), "x"));
        // A name one character longer than the last one, so a list using it holds 4097 characters.
        QVERIFY(ecrisFichier(n.chemin(QString(reste - 3, u'y') + ".jpg"), "x")); // one more
        n.demarre();
        QStringList plusLong = noms.mid(0, noms.size() - 1);
        plusLong.append(QString(reste - 3, u'y') + ".jpg");
        n.selectionne(plusLong);
        QTest::mouseClick(n.bouton("Poubelle"), Qt::LeftButton);
        QCOMPARE(n.t.invite.posees.last().texte, QStringLiteral("Trop de fichiers à supprimer..."));
        // The refused list removes nothing, the extra file included.
        QCOMPARE(n.fichiers().size(), noms.size() + 1);
        n.liste()->clearSelection();
        n.selectionne(noms);
        n.t.invite.reponses = {Reponse::Oui};
        QTest::mouseClick(n.bouton("Poubelle"), Qt::LeftButton);
        // Only the longer y file is left.
        QCOMPARE(n.fichiers().size(), 1);
    }

    void casseEtJpeg() {
        Noms n;
        QVERIFY(ecrisFichier(n.chemin(QString::fromUtf8("été.jpg")), "e"));
        QVERIFY(ecrisFichier(n.chemin("a.JPEG"), "a"));
        QVERIFY(ecrisFichier(n.chemin("b.jpeg"), "b"));
        QVERIFY(ecrisFichier(n.chemin("b.jpg"), "autre b"));
        n.demarre();
        n.selectionne({QString::fromUtf8("été.jpg")});
        n.declenche("NOMENMAJUSCULES1");
        // Upper-casing changes only the ASCII letters here: é stays, so été.jpg becomes éTé.JPG.
        QVERIFY(n.fichiers().contains(QString::fromUtf8("éTé.JPG")));
        n.selectionne({"a.JPEG"});
        n.declenche("jpegjpg1");
        // The extension is recognised whatever its case: a.JPEG becomes a.jpg.
        QVERIFY(n.fichiers().contains("a.jpg"));
        n.selectionne({"b.jpeg"});
        n.declenche("jpegjpg1");
        // b.jpg already exists, so the rename is refused with message 117 and both files keep
        // their contents.
        QVERIFY(n.t.invite.posees.last().texte.startsWith(n.m->Libelle(117)));
        QCOMPARE(lisFichier(n.chemin("b.jpg")), "autre b");
        QCOMPARE(lisFichier(n.chemin("b.jpeg")), "b");
    }
};

QTEST_MAIN(NomsTest)
#include "NomsTest.moc"
