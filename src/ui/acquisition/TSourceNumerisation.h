#pragma once

#include "platform/Numeriseur.h"

#include <QDialog>

class QListWidget;

// The choice of the scanner that the scan command uses, among the devices the system lists.
class TSourceNumerisation : public QDialog {
    Q_OBJECT
public:
    // `choisi` (a device's name) is selected when listed, else the first device.
    TSourceNumerisation(const QList<AppareilNumerisation>& appareils, const QString& choisi,
                        QWidget* parent);

    // The name of the device selected.
    QString appareil() const;

private:
    QListWidget* sources_ = nullptr;
};
