#pragma once

#include <QWidget>

// The start-up window: a dark strip with the program's name, shown until the main window has
// finished its start sequence.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(const QString& titreApplication, QWidget* parent = nullptr);
};
