// Browsing with the Down key in the main window, against the full-screen viewer's step and a
// full `djpeg` decode of the same 24-megapixel photograph, side by side in one run. The window
// is offscreen at 1920 x 1080; each figure is the time from the key to the next picture painted
// in the view, the median of the rounds.
//   lumeo-bench-parcours FOLDER_OF_JPEGS [ROUNDS]
#include "imaging/Prefetch.h"
#include "support/InviteScriptee.h"
#include "support/StockageMemoire.h"
#include "ui/app/Environnement.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TMain.h"
#include "ui/browse/ChargeurVue.h"
#include "ui/picture/PictureView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Events run until `fait`, sleeping between them (a ticking timer wakes the loop every few
// milliseconds): a busy loop here would take a core from the decode it waits for.
template <class F> void attends(F fait) {
    QTimer tic;
    tic.start(2);
    while (!fait())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Down pressed in the list, until the next picture is painted.
double pas(QListWidget* liste, PictureView* vue, ChargeurVue* chargeur) {
    const qint64 avant = vue->picture().cacheKey();
    QElapsedTimer t;
    t.start();
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(liste, &appui);
    QCoreApplication::sendEvent(liste, &relache);
    attends([&] { return !chargeur->enCours() && vue->picture().cacheKey() != avant; });
    vue->viewport()->grab(); // the painted frame
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumeo-bench-parcours FOLDER_OF_JPEGS [ROUNDS]\n");
        return 2;
    }
    const QString dossier = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int tours = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QStringList noms =
        QDir(dossier).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (noms.size() < 2 * tours + 3) {
        std::fprintf(stderr, "the folder needs at least %d JPEG files\n", 2 * tours + 3);
        return 2;
    }

    QTemporaryDir racine;
    InviteScriptee invite;
    Environnement env;
    env.dossierProgramme = racine.path() + QStringLiteral("/prog/");
    env.dossierRessources = QStringLiteral(LUMEO_RESSOURCES);
    env.dossierDonnees = racine.path() + QStringLiteral("/donnees/");
    env.dossierTemporaire = racine.path() + QStringLiteral("/tmp");
    env.dossierBureau = racine.path() + QStringLiteral("/Bureau");
    env.invite = &invite;
    env.lanceProgramme = [](const QString&, const QStringList&) { return QString(); };
    QDir().mkpath(env.dossierProgramme);
    QDir().mkpath(env.dossierDonnees);
    auto stockage = std::make_unique<StockageMemoire>();
    stockage->valeurs.insert(QStringLiteral("Lumeo6/DernierRep"), dossier);
    env.stockage = std::move(stockage);
    TMain principale(std::move(env));
    Fenetres fenetres;
    fenetres.creeApresPrincipale(&principale);
    principale.show();
    // After the start, which places the window where the settings say.
    principale.setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();

    auto* liste = principale.findChild<QListWidget*>(QStringLiteral("Fichiers"));
    auto* vue = principale.findChild<PictureView*>(QStringLiteral("reducimage"));
    auto* chargeur = principale.findChild<ChargeurVue*>();
    liste->setFocus();
    liste->setCurrentRow(1); // shown at the window's final size
    attends([&] { return !chargeur->enCours(); });
    std::printf("the view: %d x %d\n", vue->width(), vue->height());

    std::vector<double> avecAvance, sansAvance, pleinEcran, djpeg;
    for (int tour = 0; tour < tours; ++tour) {
        // The next photograph decoded ahead while this one is looked at.
        attends([&] { return chargeur->decodages() == 0 && chargeur->tenues() == 2; });
        avecAvance.push_back(pas(liste, vue, chargeur));
        // Nothing decoded ahead: the key waits for the decode.
        attends([&] { return chargeur->decodages() == 0; });
        chargeur->abandonne();
        sansAvance.push_back(pas(liste, vue, chargeur));
    }

    // The full-screen viewer's step: the same decode ahead, then the picture painted.
    PictureView ecran;
    ecran.resize(1920, 1053);
    ecran.show();
    imaging::Prefetcher cache(QSize(1920, 1053));
    for (int tour = 0; tour < tours; ++tour) {
        const QString suivante = dossier + u'/' + noms.at(tour);
        cache.keepOnly({});
        cache.prefetch(suivante);
        cache.take(suivante);
        QElapsedTimer t;
        t.start();
        const imaging::ShownPicture image = cache.take(suivante);
        ecran.setPicture(image.image, image.fullSize);
        ecran.setFit(true);
        ecran.viewport()->grab();
        pleinEcran.push_back(t.nsecsElapsed() / 1e6);
    }

    for (int tour = 0; tour < tours; ++tour) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("djpeg"), {dossier + u'/' + noms.at(tour)});
        p.waitForFinished(-1);
        djpeg.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("Down, next picture decoded ahead   %8.1f ms\n", mediane(avecAvance));
    std::printf("Down, nothing decoded ahead        %8.1f ms\n", mediane(sansAvance));
    std::printf("full-screen viewer's step          %8.1f ms\n", mediane(pleinEcran));
    std::printf("djpeg, full decode                 %8.1f ms\n", mediane(djpeg));
    return 0;
}
