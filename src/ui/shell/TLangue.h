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

    // Lists the language files with nothing selected and "Selection" disabled.
    void prepare(const QString& dossierProgramme);
    // The chosen file, or empty.
    QString choix() const;
    // Shows the dialog; on "Selection" installs the chosen file. True when a new language must
    // be loaded.
    bool choisis(const QString& dossierProgramme);
    // After the dialog ended: installs the chosen file; true when it was installed.
    bool appliqueChoix(const QString& dossierProgramme);

private:
    QListWidget* ficslng_;
    QPushButton* bitBtn1_;
};
