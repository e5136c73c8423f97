// The wallpaper through the main window: the bitmap written in the user's folder of the program
// (24 bits, or 1 bit for black and white), the replace question, the layout handed to the
// desktop, and the message when no desktop takes it.
#include "core/presentation/PapierPeint.h"
#include "core/shell/InviteFichiers.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// The desktop as a test sees it: what it was asked to apply, and the answer it gives.
struct FondEcranNote : FondEcran {
    QList<QPair<QString, Disposition>> appliques;
    QString refus;
    QString applique(const QString& chemin, Disposition disposition) override {
        appliques.append({chemin, disposition});
        return refus;
    }
};

struct PapierPeint : ProgrammeSurPhotos, Dialogue {
    FondEcranNote bureau;
    PapierPeint() : Dialogue(t, "TEcrPappeint") { t.fondEcran = &bureau; }
    QString bitmap(const QString& nom) const { return t.donnees() + nom; }
    // "Papier peint..." with the item `item` chosen and "Activer immédiatement" as `activer`.
    void lance(int item, bool activer) {
        quand("TEcrPappeint", [&] {
            QVERIFY(dans<QRadioButton>("formatspap0")->isChecked()); // each opening
            dans<QRadioButton>(QByteArray("formatspap" + QByteArray::number(item)).constData())
                ->setChecked(true);
            dans<QCheckBox>("activ")->setChecked(activer);
            clique("BitBtn1");
        });
        t.controle<QAction>("Papierpeint1")->trigger();
    }
    QString message() const {
        return t.invite.posees.isEmpty() ? QString() : t.invite.posees.last().texte;
    }
};

QByteArray octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bits per pixel a BMP's info header declares.
int bitsBmp(const QByteArray& bmp) {
    return bmp.size() > 30 && bmp.startsWith("BM") ? static_cast<unsigned char>(bmp[28]) : -1;
}

// What ImageMagick, a reader of its own, sees in the file: format (BMP3: the Windows 3
// layout), size and kind.
QString vuParImageMagick(const QString& chemin) {
    if (QStandardPaths::findExecutable("identify").isEmpty())
        return {};
    QProcess p;
    p.start("identify", {"-format", "%m %w %h %[type]", chemin});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

QImage noirEtBlanc(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, (x + y) % 2);
    return image;
}

} // namespace

class PapierPeintTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // plage.jpg becomes plage.bmp, 24 bits; a black-and-white picture a 1-bit bitmap. Without
    // "Activer immédiatement" nothing goes to the desktop, and label 412 alone says it.
    void bitmapsEcrits() {
        PapierPeint p;
        QVERIFY(imaging::writeImage(p.chemin("plage.jpg"), degrade(40, 30), {}).isEmpty());
        QVERIFY(imaging::writeImage(p.chemin("nb.png"), noirEtBlanc(17, 9), {}).isEmpty());
        p.demarre();
        const struct {
            const char* image;
            const char* bitmap;
            int bits;
            const char* vu;
        } cas[] = {{"plage.jpg", "plage.bmp", 24, "BMP3 40 30 TrueColor"},
                   {"nb.png", "nb.bmp", 1, "BMP3 17 9 Bilevel"}};
        for (const auto& c : cas) {
            p.montre(c.image);
            p.lance(0, false);
            QCOMPARE(p.message(), p.m->Libelle(412));
            const QByteArray bmp = octets(p.bitmap(c.bitmap));
            QCOMPARE(bitsBmp(bmp), c.bits);
            const QString vu = vuParImageMagick(p.bitmap(c.bitmap));
            if (!vu.isEmpty())
                QCOMPARE(vu, QString::fromLatin1(c.vu));
        }
        QVERIFY(p.bureau.appliques.isEmpty());
        QVERIFY(p.t.fichiers.remplacements.isEmpty());
    }

    // An older bitmap of that name: the replace question names the list's file and the
    // bitmap; "skip" and "cancel" leave the old one byte for byte, "replace" writes it.
    void remplacement() {
        PapierPeint p;
        QVERIFY(imaging::writeImage(p.chemin("plage.jpg"), degrade(40, 30), {}).isEmpty());
        QVERIFY(imaging::writeImage(p.bitmap("plage.bmp"), degrade(5, 5), {}).isEmpty());
        const QByteArray ancien = octets(p.bitmap("plage.bmp"));
        p.demarre();
        p.montre("plage.jpg");
        for (int reponse : {Remplacement::Passer, Remplacement::Annuler}) {
            p.t.fichiers.reponsesRemplacement = {reponse};
            p.lance(2, true);
            QCOMPARE(octets(p.bitmap("plage.bmp")), ancien);
        }
        QVERIFY(p.bureau.appliques.isEmpty());
        QCOMPARE(p.t.fichiers.remplacements.size(), 2);
        QCOMPARE(p.t.fichiers.remplacements[0].source, p.chemin("plage.jpg"));
        QCOMPARE(p.t.fichiers.remplacements[0].cible, p.bitmap("plage.bmp"));
        p.t.fichiers.reponsesRemplacement = {Remplacement::Remplacer};
        p.lance(0, false);
        QVERIFY(octets(p.bitmap("plage.bmp")) != ancien);
    }

    // With "Activer immédiatement", the chosen layout goes to the desktop with the bitmap; the
    // message says it was applied, or that it was written but not applied, and why.
    void applique() {
        PapierPeint p;
        QVERIFY(imaging::writeImage(p.chemin("plage.jpg"), degrade(40, 30), {}).isEmpty());
        p.demarre();
        p.montre("plage.jpg");
        const Disposition dispositions[] = {Disposition::Mosaique, Disposition::Centre,
                                            Disposition::Etire};
        for (int item : {2, 0, 1}) {
            p.t.fichiers.reponsesRemplacement = {Remplacement::Remplacer};
            p.lance(item, true);
            QCOMPARE(p.bureau.appliques.size(), 1);
            QCOMPARE(p.bureau.appliques.takeFirst(),
                     qMakePair(p.bitmap("plage.bmp"), dispositions[item]));
            QCOMPARE(p.message(), p.m->Libelle(412) + "\r" + p.m->Libelle(413));
        }
        p.bureau.refus = "no portal; no gsettings";
        p.t.fichiers.reponsesRemplacement = {Remplacement::Remplacer};
        p.lance(2, true);
        QCOMPARE(p.message(),
                 p.m->Libelle(412) + "\r" + p.m->Libelle(484) + "\rno portal; no gsettings");
        // "Activer immédiatement" stays checked for the next opening.
        QVERIFY(p.dans<QCheckBox>("activ")->isChecked());
    }

    // The user's desktop with neither a portal on the bus nor gsettings on the path: the bitmap
    // is written and the message says it was not applied.
    void sansPortailNiGsettings() {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray chemins = qgetenv("PATH");
        QTemporaryDir vide;
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + vide.path().toUtf8() + "/absent");
        qputenv("PATH", vide.path().toUtf8());
        {
            PapierPeint p;
            p.t.fondEcran = nullptr; // the real desktop
            QVERIFY(imaging::writeImage(p.chemin("plage.jpg"), degrade(40, 30), {}).isEmpty());
            p.demarre();
            p.montre("plage.jpg");
            p.lance(2, true);
            QVERIFY2(p.message().startsWith(p.m->Libelle(412) + "\r" + p.m->Libelle(484) + "\r"),
                     qPrintable(p.message()));
            QCOMPARE(bitsBmp(octets(p.bitmap("plage.bmp"))), 24);
        }
        qputenv("PATH", chemins);
        if (bus.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }
};

QTEST_MAIN(PapierPeintTest)
#include "PapierPeintTest.moc"
