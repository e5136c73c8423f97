/*
 * Keeps a volume combo box and a folder list on one current folder. Every change of folder goes
 * through vaA, whether it comes from a double click, a volume pick or rafraichit, and each success
 * emits change. Picking a volume first tries the folder stored for it in the shared repDisk_ map,
 * then the volume's root. Signal blockers stop programmatic combo updates from re-entering
 * volumeChoisi.
 */
#include "NavigationDossiers.h"

#include "core/browse/ListeFichiers.h"
#include "core/shell/Demarrage.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

NavigationDossiers::NavigationDossiers(QComboBox* volumes, QListWidget* dossiers,
                                       QMap<QString, QString>& repDisk, QObject* parent)
    : QObject(parent), volumes_(volumes), dossiers_(dossiers), repDisk_(repDisk) {
    remplitVolumes();
    // activated fires only on a user choice, so the setCurrentIndex calls below never reach
    // volumeChoisi.
    connect(volumes_, &QComboBox::activated, this, [this](int i) { volumeChoisi(i); });
    connect(dossiers_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (vaA(QDir(dossier_).filePath(item->text())))
            emit doubleClic(dossier_);
    });
}

void NavigationDossiers::remplitVolumes() {
    const QSignalBlocker bloque(volumes_);
    volumes_->clear();
    volumes_->addItems(volumesMontes());
}

bool NavigationDossiers::vaA(const QString& dossier) {
    if (dossier.isEmpty() || !dossierEntrable(dossier))
        return false;
    // cleanPath folds the ".." item: "/home/a" joined with ".." gives "/home".
    dossier_ = sansSeparateurFinal(QDir::cleanPath(dossier));
    const QString volume = volumeDe(dossier_);
    {
        const QSignalBlocker bloque(volumes_);
        volumes_->setCurrentIndex(volumes_->findText(volume));
    }
    dossiers_->clear();
    dossiers_->addItems(sousDossiers(dossier_));
    // The first folder seen on a volume is remembered until the main window changes it.
    if (repDisk_.contains(volume) && repDisk_.value(volume).isEmpty())
        repDisk_[volume] = dossier_;
    emit change(dossier_);
    return true;
}

void NavigationDossiers::rafraichit() {
    remplitVolumes();
    if (!vaA(dossier_))
        vaA(volumeDe(dossier_));
}

void NavigationDossiers::volumeChoisi(int index) {
    if (index < 0)
        return;
    const QString volume = volumes_->itemText(index);
    // An empty stored folder fails at once in vaA, so the volume root is tried next.
    if (!vaA(repDisk_.value(volume)) && !vaA(volume)) {
        // A volume that cannot be entered: the lists stay on the folder they showed.
        const QSignalBlocker bloque(volumes_);
        volumes_->setCurrentIndex(volumes_->findText(volumeDe(dossier_)));
    }
}
