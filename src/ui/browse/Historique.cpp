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
    AllerAuFichier(chemin, FichierAbsent::OuvreDossier);
    revientALaListe();
}

bool CommandesParcours::AllerAuFichier(const QString& chemin, FichierAbsent siAbsent) {
    const qsizetype barre = chemin.lastIndexOf(u'/');
    if (barre < 0)
        return false;
    const QString dossier = chemin.left(barre + 1);
    const QString nom = chemin.mid(barre + 1);
    const bool fichier = !nom.isEmpty() && etatFichier(chemin).regulier;
    if (siAbsent == FichierAbsent::Rien && !fichier)
        return false;
    if (!dossierEntrable(dossier))
        return false;
    filterComboBox1_->setCurrentIndex(0);
    if (!ouvreDossierListe(dossier))
        return false;
    QCoreApplication::processEvents();
    if (nom.isEmpty())
        return true;
    // The file is there, or the list holds the same name in another case (a link written on
    // a system that ignores case); a file that exists but is not listed is not selected.
    if (!fichier && ligneDuNom(nom) < 0) {
        occupation_.afficheMessage(QStringLiteral("Erreur -  fichier non trouvé"));
        return true;
    }
    fichiers_->clearSelection();
    fichiers_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    QCoreApplication::processEvents();
    if (const int ligne = ligneDuNom(nom); ligne >= 0)
        fichiers_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
    if (visuAuto_->isChecked())
        ActuListe();
    return true;
}

// Leaving the "html" tab puts its viewer behind the picture (the pages feature follows the tab).
void CommandesParcours::revientALaListe() {
    pageControl1_->setCurrentIndex(0);
    FocusListe();
}
