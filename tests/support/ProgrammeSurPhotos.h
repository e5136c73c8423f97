#pragma once

// A started program over a folder of pictures: the real French language file, a folder
// "photos" of the test's own that the program opens as its last folder, and what the tests of
// the list and of the picture look for in the window.
#include "support/LumeoDeTest.h"
#include "ui/picture/PictureView.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

struct ProgrammeSurPhotos {
    LumeoDeTest t;
    TMain* m = nullptr;
    QString dossier;

    ProgrammeSurPhotos() {
        t.copieLangueFrancaise();
        dossier = t.racine.path() + "/photos";
        QDir().mkpath(dossier);
        t.reglagesInitiaux = {{"DernierRep", dossier}};
    }
    // Starts the program once the folder holds what the test wrote there.
    TMain* demarre() { return m = t.demarre(); }

    QString chemin(const QString& nom) const { return dossier + u'/' + nom; }
    QListWidget* liste() const { return t.controle<QListWidget>("Fichiers"); }
    PictureView* vue() const { return t.controle<PictureView>("reducimage"); }
    QToolButton* bouton(const char* nom) const { return t.controle<QToolButton>(nom); }
    QString champ(const char* nom) const { return t.controle<QLabel>(nom)->text(); }
    // Focuses the entry of that name, as a click does; the program shows it.
    void montre(const QString& nom) {
        liste()->setCurrentRow(liste()->row(liste()->findItems(nom, Qt::MatchExactly).first()));
    }
    // Shows the first of these entries, as a click does, and selects the others with it.
    void selectionne(const QStringList& noms) {
        montre(noms.first());
        for (const QString& nom : noms)
            liste()->findItems(nom, Qt::MatchExactly).first()->setSelected(true);
    }
    // One crop: crop mode on, a rectangle drawn over the middle of the fitted picture.
    void rogne() {
        if (!bouton("Crop")->isChecked())
            bouton("Crop")->click();
        const QRect r = vue()->shownRect();
        QWidget* surface = vue()->viewport();
        const QPoint debut = r.topLeft() + QPoint(r.width() / 4, r.height() / 4);
        const QPoint fin = r.topLeft() + QPoint(r.width() * 3 / 4, r.height() * 3 / 4);
        QTest::mousePress(surface, Qt::LeftButton, {}, debut);
        QTest::mouseMove(surface, fin);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, fin);
    }
    // Runs `pendant` once the dialog of that name shows, however many other windows come
    // first; a modal dialog is answered from inside its own event loop. A dialog that `pendant`
    // left open (a failed check returns early) is closed, so that the test ends.
    void quand(const char* nom, const std::function<void()>& pendant) {
        QDialog* d = t.controle<QDialog>(nom);
        auto* attente = new QTimer(d);
        QObject::connect(attente, &QTimer::timeout, d, [d, attente, pendant] {
            if (!d->isVisible())
                return;
            attente->stop();
            attente->deleteLater();
            pendant();
            if (d->isVisible())
                d->reject();
        });
        attente->start(5);
    }
};
