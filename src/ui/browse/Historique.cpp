// The history menu (every picture shown during the run, newest first) and going to a file.
#include "CommandesParcours.h"

#include "core/browse/EtatFichier.h"
#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"
#include "ui/services/Occupation.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>

void CommandesParcours::ajouteHistorique(const QString& chemin) {
    auto* histo = controles_.controle<QMenu>("MenuHisto");
    for (QAction* a : histo->actions())
        if (a->data().toString() == chemin) // the whole text, case counts
            return;
    auto* item = new QAction(histo);
    QString texte = chemin;
    item->setText(texte.replace(u'&', QStringLiteral("&&"))); // a path is no accelerator
    item->setData(chemin);
    connect(item, &QAction::triggered, this, [this, item] { histClick(item->data().toString()); });
    histo->insertAction(histo->actions().value(0), item);
}

void CommandesParcours::histClick(const QString& chemin) {
    if (chemin.isEmpty() || chemin == QStringLiteral("-"))
        return;
    const QFileInfo fichier(chemin);
    ouvreCible(avecSeparateur(fichier.absolutePath()), fichier.fileName());
    revientALaListe();
}

bool CommandesParcours::ouvreCible(const QString& dossier, const QString& nom) {
    if (!dossierEntrable(dossier))
        return false;
    filterComboBox1_->setCurrentIndex(0);
    if (!ouvreDossierListe(dossier))
        return false;
    QCoreApplication::processEvents();
    if (nom.isEmpty())
        return true;
    // The list holds the file, or the same name in another case (a link written on a system
    // that ignores case); a file that exists but is not listed is not selected.
    if (ligneDuNom(nom) >= 0 || etatFichier(dossier + nom).regulier) {
        fichiers_->clearSelection();
        fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        QCoreApplication::processEvents();
        if (const int ligne = ligneDuNom(nom); ligne >= 0)
            fichiers_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        if (visuAuto_->isChecked())
            ActuListe();
    } else {
        occupation_.afficheMessage(QStringLiteral("Erreur -  fichier non trouvé"));
    }
    return true;
}

void CommandesParcours::revientALaListe() {
    if (pageControl1_->currentWidget() == lhtml_)
        htmlLite1_->lower();
    pageControl1_->setCurrentIndex(0);
    FocusListe();
}
