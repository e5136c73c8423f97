#pragma once

#include "core/batch/LotImages.h"

class ApercuImage;
class DernierApercu;
class QListWidget;

// A run's window side: between two pictures and while one is made the dialog answers its
// events (its stop button among them), the entry under way is the list's current one and the
// preview shows the last picture loaded.
class PortsLotDialogue : public PortsLot {
public:
    PortsLotDialogue(QListWidget& liste, ApercuImage& apercu, DernierApercu& dernier, const bool& arret)
        : liste_(liste), apercu_(apercu), dernier_(dernier), arret_(arret) {}

    bool arretDemande() override;
    void enCours(int index) override;

private:
    QListWidget& liste_;
    ApercuImage& apercu_;
    DernierApercu& dernier_;
    const bool& arret_;
};
