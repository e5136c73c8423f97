#pragma once

#include <QMap>
#include <QString>

class QWidget;

// Enables each control named in `actifs` under `dialogue` (the dialog itself when it bears the
// name), as a dialog's form decides; a name that does not exist stops the program.
void appliqueActifs(QWidget& dialogue, const QMap<QString, bool>& actifs);
