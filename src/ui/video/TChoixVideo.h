#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// Our own small dialog where the system's camera has no dialog of its own: one choice in a
// list (the device, or its format), confirmed with OK.
class TChoixVideo : public QDialog {
    Q_OBJECT
public:
    explicit TChoixVideo(QWidget* parent);

    // Shows `choix` under `titre`, `courant` selected; the row chosen, or -1 when cancelled.
    int choisit(const QString& titre, const QStringList& choix, int courant);

private:
    QListWidget* liste_ = nullptr;
};
