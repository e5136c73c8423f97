// The history menu: every picture shown during the run, newest first.
#include "TMain.h"
#include "core/browse/EtatFichier.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>

// Keeps the MenuHisto menu of picture paths: ajouteHistorique adds a path once, at the top, and a
// path already present keeps its place. Each action stores the raw path in its data and calls
// histClick with it. histClick resets the filter to the first entry and opens the file's folder.
// If the file is still a regular file, it selects its row and shows it when automatic viewing is
// on; otherwise ms_ reports the error. Either way the first tab is shown and the focus returns to
// the list.
void TMain::ajouteHistorique(const QString& chemin) {
    auto* histo = findChild<QMenu*>(QStringLiteral("MenuHisto"));
    for (QAction* a : histo->actions())
        if (a->data().toString() == chemin) // the whole text, case counts
            return;
    auto* item = new QAction(histo);
    QString texte = chemin;
    item->setText(texte.replace(u'&', QStringLiteral("&&"))); // a path is no accelerator
    item->setData(chemin);
    connect(item, &QAction::triggered, this, [this, item] { histClick(item->data().toString()); });
    // QList::value(0) gives a null pointer on an empty menu, and inserting before null appends, so
    // the first path also lands at the top.
    histo->insertAction(histo->actions().value(0), item);
}

void TMain::histClick(const QString& chemin) {
    if (chemin.isEmpty() || chemin == QStringLiteral("-"))
        return;
    const QFileInfo fichier(chemin);
    filterComboBox1_->setCurrentIndex(0);
    ouvreDossier(fichier.absolutePath());
    // Events are processed between steps so the list is rebuilt and cleared before the row is
    // looked up and selected.
    QCoreApplication::processEvents();
    if (etatFichier(chemin).regulier) {
        fichiers_->clearSelection();
        fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        QCoreApplication::processEvents();
        if (const int ligne = ligneDuNom(fichier.fileName()); ligne >= 0)
            fichiers_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        if (visuAuto_->isChecked())
            ActuListe();
    } else {
        ms_->setText(QStringLiteral("Erreur -  fichier non trouvé"));
    }
    if (pageControl1_->currentWidget() == lhtml_)
        htmlLite1_->lower();
    pageControl1_->setCurrentIndex(0);
    FocusListe();
}
