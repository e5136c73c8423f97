#pragma once

#include "platform/Numeriseur.h"
#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <functional>
#include <memory>

class QImage;
class Reglages;
class TAcquisition;

// Scanning: a picture from the scanner chosen in the options, read on a thread of its own
// while the window waits with a progress and a stop button, then written through the
// converter as the clipboard's picture is.
class CommandesScanner : public QObject {
    Q_OBJECT
public:
    // `reglages` holds the scanner chosen in the options; `pressePapier` makes a file of the
    // clipboard's picture (the clipboard command).
    CommandesScanner(Controles controles, Paroles& paroles, Occupation& occupation,
                     RegleCommandes& regle, ImageCourante& affichee, const Reglages& reglages,
                     std::function<void()> pressePapier, QObject* parent);
    ~CommandesScanner() override;

    // Handler.
    void ScannerClick();

private:
    // Reads one picture from `appareil`, the window taking no input meanwhile.
    ResultatNumerisation acquiert(const AppareilNumerisation& appareil);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    RegleCommandes& regle_;
    ImageCourante& affichee_;
    const Reglages& reglages_;
    std::function<void()> pressePapier_;
    std::unique_ptr<Numeriseur> numeriseur_;
    TAcquisition* fenetre_ = nullptr;
};

// The scanned picture as an image (grey or colour, 8 bits a sample).
QImage imageNumerisee(const TrameNumerisee& trame);
