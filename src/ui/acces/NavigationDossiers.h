#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QComboBox;
class QListWidget;

// A volume list bound to a folder list, as the destination chooser and the folder manager show
// them: the folder list holds ".." and the sub-folders of the current folder, a double click
// enters one, and picking a volume goes to the folder last visited on it (the per-volume memory
// `RepDisk`, shared with the main window) or to its root.
class NavigationDossiers : public QObject {
    Q_OBJECT
public:
    NavigationDossiers(QComboBox* volumes, QListWidget* dossiers, QMap<QString, QString>& repDisk,
                       QObject* parent);

    // The current folder, without a final "/" ("/" for the root).
    const QString& dossier() const { return dossier_; }
    // Goes to `dossier`: the volume list to its volume, the folder list to its contents.
    // False, with nothing changed, when the folder cannot be entered.
    bool vaA(const QString& dossier);
    // Reads the volumes and the current folder's sub-folders again.
    void rafraichit();

signals:
    // The folder list shows another folder (after vaA, a double click or a volume pick).
    void change(const QString& dossier);
    // A double click on the folder list, after it entered the folder.
    void doubleClic(const QString& dossier);

private:
    void volumeChoisi(int index);
    void remplitVolumes();

    QComboBox* volumes_;
    QListWidget* dossiers_;
    QMap<QString, QString>& repDisk_;
    QString dossier_;
};
