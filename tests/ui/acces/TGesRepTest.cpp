// The folder manager driven through its controls on a started program: creating nested folders,
// renaming, sending a folder to the trash after a question, the destination chooser, and the
// refusals with their labels.
#include "ui/acces/TGesRep.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/LumeoDeTest.h"
#include "support/Pannes.h"
#include "support/VariableProvisoire.h"
#include "ui/browse/CommandesParcours.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

struct GesRep : Dialogue {
    LumeoDeTest t;
    QString travail;
    QList<std::optional<QString>> choix; // answers of the destination chooser, in order
    TGesRep* g = nullptr;

    GesRep() : Dialogue([this] { return g; }) {
        t.copieLangueFrancaise();
        t.demarre();
        travail = t.racine.path() + "/travail";
        QDir().mkpath(travail + "/vieux");
        ecrisFichier(travail + "/x.jpg", "x");
        TMain& m = *t.principale;
        g = new TGesRep(
            m, m.parcours(), m.parcours(), m.session(),
            [this]() -> std::optional<QString> {
                return choix.isEmpty() ? QString() : choix.takeFirst();
            },
            t.principale.get());
    }
    QString courant() const { return dans<QLabel>("NomRepCourant")->text(); }
    QStringList elements(const char* nom) const {
        QStringList textes;
        for (int i = 0; i < dans<QListWidget>(nom)->count(); ++i)
            textes.append(dans<QListWidget>(nom)->item(i)->text());
        return textes;
    }
    void entre(const QString& nom) {
        const auto trouves = dans<QListWidget>("ListeGR")->findItems(nom, Qt::MatchExactly);
        QVERIFY(!trouves.isEmpty());
        emit dans<QListWidget>("ListeGR")->itemActivated(trouves.first());
    }
    void tape(const QString& nom) {
        dans<QLineEdit>("Edit1")->clear();
        QTest::keyClicks(dans<QLineEdit>("Edit1"), nom);
    }
    QString libelle(int n) const { return t.principale->Libelle(n); }
    qsizetype nbMessages() const { return t.invite.posees.size(); }
    // Runs `pendant` in the shown dialog, then closes it with "Fermer"; returns what montre
    // returns, or nothing when the dialog never showed.
    std::optional<QString> dansGestion(const QString& depart, const std::function<void()>& pendant) {
        bool vu = false;
        QTimer::singleShot(0, g, [&] {
            vu = g->isVisible();
            pendant();
            clique("btFermer");
        });
        const QString fin = g->montre(depart);
        return vu ? std::optional<QString>(fin) : std::nullopt;
    }
};

// The entry of the trash under `donnees` that came from `chemin`, or "" when there is none.
QString dansLaCorbeille(const QString& donnees, const QString& chemin) {
    QDirIterator infos(donnees + "/Trash/info", {"*.trashinfo"}, QDir::Files);
    while (infos.hasNext()) {
        const QString info = infos.next();
        if (lisFichier(info).contains("\nPath=" + QFile::encodeName(chemin) + '\n'))
            return donnees + "/Trash/files/" + infos.fileInfo().completeBaseName();
    }
    return {};
}

} // namespace

class TGesRepTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    void creeRenommeEtMetALaCorbeille() {
        GesRep r;
        // The trash of the test's own, on the volume of the folders it receives.
        const QString donnees = r.t.racine.path() + "/xdg";
        VariableProvisoire home("HOME", QFile::encodeName(r.t.racine.path()));
        VariableProvisoire xdg("XDG_DATA_HOME", QFile::encodeName(donnees));

        const auto fin = r.dansGestion(r.travail + "/", [&] {
            QCOMPARE(r.g->windowTitle(), r.libelle(338));
            QCOMPARE(r.dans<QLabel>("lbRepCour")->text(), r.libelle(267));
            QCOMPARE(r.dans<QPushButton>("creer")->text(), r.libelle(271));
            QCOMPARE(r.courant(), r.travail);
            QCOMPARE(r.elements("FileListBox1"), QStringList{"x.jpg"});
            QCOMPARE(r.elements("ListeGR"), (QStringList{"..", "vieux"}));

            // The buttons follow the name box; Enter creates every level of "a/b".
            QVERIFY(!r.dans<QPushButton>("creer")->isEnabled());
            const qsizetype messages = r.nbMessages();
            QTest::keyClick(r.dans<QLineEdit>("Edit1"), Qt::Key_Return);
            QCOMPARE(r.nbMessages(), messages);
            r.tape("a/b");
            QVERIFY(r.dans<QPushButton>("creer")->isEnabled());
            QVERIFY(r.dans<QPushButton>("Renom")->isEnabled());
            QTest::keyClick(r.dans<QLineEdit>("Edit1"), Qt::Key_Return);
            QVERIFY(QFileInfo(r.travail + "/a/b").isDir());
            QCOMPARE(r.elements("ListeGR"), (QStringList{"..", "a", "vieux"}));
            QVERIFY(r.dans<QLineEdit>("Edit1")->text().isEmpty());
            QVERIFY(!r.dans<QPushButton>("Renom")->isEnabled());

            // Renaming: the lists go to the parent; a taken name is refused and nothing moves.
            r.entre("vieux");
            QCOMPARE(r.courant(), r.travail + "/vieux");
            r.tape("neuf");
            r.clique("Renom");
            QVERIFY(QFileInfo(r.travail + "/neuf").isDir());
            QVERIFY(!QFileInfo::exists(r.travail + "/vieux"));
            QCOMPARE(r.courant(), r.travail);
            QVERIFY(r.dans<QLineEdit>("Edit1")->text().isEmpty());
            r.entre("neuf");
            r.tape("a");
            r.clique("Renom");
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(273));
            QVERIFY(QFileInfo(r.travail + "/neuf").isDir());
            QVERIFY(QFileInfo(r.travail + "/a/b").isDir());

            // "Supprimer..." declined keeps the folder; accepted sends it to the trash.
            ecrisFichier(r.travail + "/neuf/y.jpg", "y");
            r.clique("SupRep");
            QCOMPARE(r.t.invite.posees.last().boutons, Boutons::OuiNon);
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(268) + "\r[ " + r.travail + "/neuf ]");
            QCOMPARE(lisFichier(r.travail + "/neuf/y.jpg"), QByteArray("y"));
            QCOMPARE(r.courant(), r.travail + "/neuf");
            r.t.invite.reponses = {Reponse::Oui};
            r.clique("SupRep");
            QVERIFY(!QFileInfo::exists(r.travail + "/neuf"));
            QCOMPARE(r.courant(), r.travail);
            QCOMPARE(r.elements("ListeGR"), (QStringList{"..", "a"}));
        });
        QCOMPARE(fin, std::optional<QString>(r.travail));
        const QString jete = dansLaCorbeille(donnees, r.travail + "/neuf");
        QVERIFY(!jete.isEmpty());
        QCOMPARE(lisFichier(jete + "/y.jpg"), QByteArray("y"));
    }

    // Opened from anywhere (here not from the main window's button, as from the chooser), the
    // manager moves the main window up when it deletes the folder the main window shows.
    void laPrincipaleQuitteLeDossierSupprime() {
        GesRep r;
        VariableProvisoire home("HOME", QFile::encodeName(r.t.racine.path()));
        VariableProvisoire xdg("XDG_DATA_HOME", QFile::encodeName(r.t.racine.path() + "/xdg"));
        QVERIFY(r.t.principale->parcours().ouvreDossierListe(r.travail + "/vieux"));
        r.t.invite.reponses = {Reponse::Oui};
        r.dansGestion(r.travail + "/vieux", [&] { r.clique("SupRep"); });
        QVERIFY(!QFileInfo::exists(r.travail + "/vieux"));
        QCOMPARE(r.t.principale->parcours().RepCourant(), r.travail + "/");
    }

    void corbeilleRefuseeNeSupprimeRien() {
        GesRep r;
        VariableProvisoire home("HOME", QFile::encodeName(r.t.racine.path()));
        VariableProvisoire xdg("XDG_DATA_HOME", QFile::encodeName(r.t.racine.path() + "/xdg"));
        ecrisFichier(r.travail + "/vieux/y.jpg", "y");
        DossierVerrouille verrou(r.travail);
        if (!verrou.actif())
            QSKIP(qPrintable(verrou.raison()));
        r.t.invite.reponses = {Reponse::Oui};
        r.dansGestion(r.travail + "/vieux", [&] {
            r.clique("SupRep");
            QCOMPARE(r.t.invite.posees.last().genre, GenreMessage::Erreur);
            QVERIFY(r.t.invite.dernierMessage().contains(r.travail + "/vieux"));
            QCOMPARE(r.courant(), r.travail + "/vieux");
        });
        QCOMPARE(lisFichier(r.travail + "/vieux/y.jpg"), QByteArray("y"));
    }

    void destinationEtRefus() {
        GesRep r;
        r.choix = {std::nullopt, QString(), QStringLiteral("/introuvable/"), r.travail + "/vieux/",
                   QStringLiteral("/")};
        const auto fin = r.dansGestion(r.travail, [&] {
            // The chooser cannot open, then is cancelled, then gives a folder that cannot be
            // entered: each time the lists stay where they were.
            r.clique("BtDestin");
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(277));
            QCOMPARE(r.t.invite.posees.last().genre, GenreMessage::Erreur);
            const qsizetype messages = r.nbMessages();
            r.clique("BtDestin");
            QCOMPARE(r.nbMessages(), messages);
            r.clique("BtDestin");
            QCOMPARE(r.nbMessages(), messages + 1);
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(277));
            QCOMPARE(r.courant(), r.travail);
            r.clique("BtDestin");
            QCOMPARE(r.courant(), r.travail + "/vieux");
            QCOMPARE(r.elements("ListeGR"), QStringList{".."});

            // The folder shown goes away: nothing can be created in it.
            QVERIFY(QDir(r.travail + "/vieux").removeRecursively());
            r.tape("x");
            r.clique("creer");
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(272));
            QVERIFY(!QFileInfo::exists(r.travail + "/vieux"));

            // The root is neither renamed nor deleted, and no question is asked.
            r.clique("BtDestin");
            QCOMPARE(r.courant(), QStringLiteral("/"));
            r.clique("Renom");
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(272));
            r.clique("SupRep");
            QCOMPARE(r.t.invite.dernierMessage(), r.libelle(274));
            QCOMPARE(r.t.invite.posees.last().boutons, Boutons::Ok);
        });
        QCOMPARE(fin, std::optional<QString>(QStringLiteral("/")));
    }
};

QTEST_MAIN(TGesRepTest)
#include "TGesRepTest.moc"
