// The miniature generator through the main window: the free sizes and the two shapes, the text
// added to names, a name the text makes invalid, and the destination made when missing.
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct Miniatures : ProgrammeSurPhotos, Dialogue {
    QString sortie;
    Miniatures() : Dialogue(t, "Tminiatures") { sortie = t.racine.path() + "/mini"; }
    QDialog* fiche() const { return t.controle<QDialog>("Tminiatures"); }
    // Runs the generator with what `regle` sets, to the folder `sortie`.
    void genere(const std::function<void()>& regle) {
        quand("Tminiatures", [&] {
            dans<QRadioButton>("formatBMP")->setChecked(true);
            dans<QLineEdit>("Destin")->setText(sortie);
            regle();
            if (fiche()->isVisible())
                clique("BtGenerer");
        });
        QTest::mouseClick(bouton("miniatur"), Qt::LeftButton);
    }
    QSize taille(const QString& nom) const { return imaging::loadImage(sortie + "/" + nom).image.size(); }
};

} // namespace

class MiniaturesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // 1600 x 1200: 160 x 0 gives 160 x 120, 0 x 100 gives 133 x 100, 16:9 gives 2128 x 1200,
    // 4:3 keeps 1600 x 1200; "_m" at the end names vue.jpg's miniature vue_m.
    void taillesEtTexte() {
        Miniatures m;
        QVERIFY(imaging::writeImage(m.chemin("vue.jpg"), degrade(1600, 1200), {}).isEmpty());
        m.demarre();
        m.selectionne({"vue.jpg"});
        const struct {
            const char* mode;
            int largeur, hauteur;
            QSize attendue;
        } cas[] = {{"rlibre", 160, 0, {160, 120}}, {"rlibre", 0, 100, {133, 100}},
                   {"r169", 0, 0, {2128, 1200}}, {"r43", 0, 0, {1600, 1200}}};
        for (const auto& c : cas) {
            m.genere([&] {
                QVERIFY(m.dans<QCheckBox>("ForceRemplacement")->isChecked());
                QVERIFY(m.dans<QRadioButton>("rlibre")->isChecked()); // each show starts free
                m.dans<QRadioButton>(c.mode)->click();
                QCOMPARE(m.dans<QSpinBox>("Largeur")->isEnabled(), std::string_view(c.mode) == "rlibre");
                m.dans<QSpinBox>("Largeur")->setValue(c.largeur);
                m.dans<QSpinBox>("Hauteur")->setValue(c.hauteur);
                m.dans<QLineEdit>("Texte")->clear();
                QTest::keyClicks(m.dans<QLineEdit>("Texte"), "_m");
                m.dans<QCheckBox>("AjoutDebut")->setChecked(false);
                m.dans<QCheckBox>("AjoutFin")->setChecked(true);
            });
            QCOMPARE(m.t.invite.posees.last().texte, m.m->Libelle(200));
            QCOMPARE(m.taille("vue_m.bmp"), c.attendue);
        }
        QCOMPARE(QDir(m.sortie).entryList(QDir::Files), QStringList{"vue_m.bmp"});
    }

    // "*" in the text: label 330, nothing written, the dialog usable again. With nothing
    // selected every entry is listed; typing a text checks "Au début".
    void texteInvalideEtListeEntiere() {
        Miniatures m;
        for (const char* nom : {"a.png", "b.png"})
            QVERIFY(imaging::writeImage(m.chemin(nom), degrade(40, 30), {}).isEmpty());
        m.demarre();
        m.montre("a.png");
        m.liste()->clearSelection();
        m.genere([&] {
            QCOMPARE(m.dans<QListWidget>("FichiersC")->count(), 2);
            m.dans<QSpinBox>("Largeur")->setValue(20);
            QTest::keyClicks(m.dans<QLineEdit>("Texte"), "*");
            QVERIFY(m.dans<QCheckBox>("AjoutDebut")->isChecked());
            m.clique("BtGenerer");
            QCOMPARE(m.t.invite.posees.last().texte, m.m->Libelle(330));
            QVERIFY(m.fiche()->isVisible() && m.fiche()->isEnabled());
            QVERIFY(QDir(m.sortie).entryList(QDir::Files).isEmpty());
            m.dans<QLineEdit>("Texte")->setText("p-");
        });
        QCOMPARE(QDir(m.sortie).entryList(QDir::Files), (QStringList{"p-a.bmp", "p-b.bmp"}));
        QCOMPARE(m.taille("p-b.bmp"), QSize(20, 15));
    }

    // A destination two levels down cannot be made: label 273 before anything is written.
    void destinationImpossible() {
        Miniatures m;
        QVERIFY(imaging::writeImage(m.chemin("a.png"), degrade(40, 30), {}).isEmpty());
        m.sortie = m.t.racine.path() + "/absent/mini";
        m.demarre();
        m.selectionne({"a.png"});
        m.genere([&] {
            m.dans<QSpinBox>("Largeur")->setValue(20);
            m.clique("BtGenerer");
            QCOMPARE(m.t.invite.posees.last().texte, m.m->Libelle(273));
            m.clique("btAnnuler");
        });
        QVERIFY(!QFileInfo::exists(m.sortie));
    }
};

QTEST_MAIN(MiniaturesTest)
#include "MiniaturesTest.moc"
