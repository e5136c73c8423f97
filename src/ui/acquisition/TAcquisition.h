#pragma once

#include <QDialog>

class QProgressBar;
class QPushButton;

// What the window shows while a scanner reads a picture: how far it went, and a button that
// stops it. Shown without blocking: the scan's own loop runs while it is up.
class TAcquisition : public QDialog {
    Q_OBJECT
public:
    explicit TAcquisition(QWidget* parent);

    // Shown for one scan from the device `appareil`, usable even though the main window (its
    // parent) takes no input meanwhile.
    void montre(const QString& titre, const QString& appareil);
    // What is read so far, in thousandths.
    void progression(int milliemes);

    // Escape, the close box and "Annuler" ask the scan to stop; the window stays until it has.
    void reject() override;

signals:
    void arretDemande();

private:
    QProgressBar* barre_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
