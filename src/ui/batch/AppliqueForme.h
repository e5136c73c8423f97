#pragma once

#include <QMap>
#include <QString>

class Paroles;
class QWidget;
struct RefusLot;

// How a batch dialog applies what its form decides.

// Enables each control named in `actifs` under `dialogue` (the dialog itself when it bears the
// name); a name that does not exist stops the program.
void appliqueActifs(QWidget& dialogue, const QMap<QString, bool>& actifs);

// Tells why a run does not start, and gives the focus back to `destination` when it is at fault.
void ditRefus(Paroles& paroles, const RefusLot& refus, QWidget& destination);
