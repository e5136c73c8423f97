#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: French HTML pages beside the program, one per numbered topic ("8.html").
class TAide : public QDialog {
    Q_OBJECT
public:
    explicit TAide(QWidget* parent = nullptr);

    // Shows topic `sujet` from the folder; returns an empty text, or why it cannot be shown.
    QString montre(const QString& dossierAide, int sujet);

private:
    QTextBrowser* page_;
};
