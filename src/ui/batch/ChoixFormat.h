#pragma once

#include "imaging/SaveParameters.h"

#include <QGroupBox>

class Session;
class QButtonGroup;
class QPushButton;

// The output format (" Format "): one of the six formats, none chosen at first, and the button
// that shows the save-parameter palette, whose parameters the written files take.
class ChoixFormat : public QGroupBox {
    Q_OBJECT
public:
    ChoixFormat(Session& session, QWidget* parent);

    // "JPG", "BMP", ...; empty while none is chosen.
    QString format() const;
    // The extension of the chosen format's files, with the palette's spelling.
    QString extension() const;
    imaging::SaveParameters parametres() const;

private:
    Session& session_;
    QButtonGroup* groupe_ = nullptr;
    QPushButton* options_ = nullptr;
};
