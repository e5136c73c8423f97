#pragma once

#include <QGroupBox>

class QButtonGroup;
class QPushButton;

// The output format (" Format "): one of the six formats, none chosen at first, and the button
// that shows the save-parameter palette.
class ChoixFormat : public QGroupBox {
    Q_OBJECT
public:
    explicit ChoixFormat(QWidget* parent);

    // "JPG", "BMP", ...; empty while none is chosen.
    QString format() const;
    QPushButton* options() const { return options_; }

private:
    QButtonGroup* groupe_ = nullptr;
    QPushButton* options_ = nullptr;
};
