#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The language chooser: the language files of the program's folder; the chosen one is loaded
// at once and at every later start.
class TLangue : public QDialog {
    Q_OBJECT
public:
    explicit TLangue(QWidget* parent = nullptr);

    // Lists the language files of the resources with nothing selected and "Selection" disabled.
    void prepare(const QString& dossierRessources);
    // The chosen file, or empty.
    QString choix() const;
    // Shows the dialog; on "Selection" installs the chosen file into the program's writable
    // folder. True when a new language must be loaded.
    bool choisis(const QString& dossierRessources, const QString& dossierProgramme);
    // After the dialog ended: installs the chosen file; true when it was installed.
    bool appliqueChoix(const QString& dossierRessources, const QString& dossierProgramme);

private:
    QListWidget* ficslng_;
    QPushButton* bitBtn1_;
};
