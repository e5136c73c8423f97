#pragma once

#include "ui/app/AppliqueActifs.h"

class Paroles;
class QWidget;
struct RefusLot;

// How a batch dialog applies what its form decides: the enabled controls (as every dialog with
// a form does) and why a run does not start.

// Tells why a run does not start, and gives the focus back to `destination` when it is at fault.
void ditRefus(Paroles& paroles, const RefusLot& refus, QWidget& destination);
