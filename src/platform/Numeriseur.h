#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// Scanners, as the system offers them (SANE on Linux): the list of devices, and one picture
// acquired from one of them. Behind this port so that the scan command can be driven by a
// test's own scanner.

struct AppareilNumerisation {
    QString nom;         // the driver's name of the device ("test:0")
    QString description; // what a person reads: maker, model, kind
};

// A scanned picture, 8 bits a sample, one grey sample or three (red, green, blue) a pixel, the
// rows packed one after the other.
struct TrameNumerisee {
    int largeur = 0;
    int hauteur = 0;
    bool couleur = false;
    QByteArray octets;
};

struct ResultatNumerisation {
    enum Fin { Reussie, Annulee, Echec };
    Fin fin = Echec;
    TrameNumerisee trame;
    QString erreur; // the driver's reason, on failure
};

class Numeriseur {
public:
    virtual ~Numeriseur() = default;

    // The devices the system finds now (never those only reachable over the network).
    virtual QList<AppareilNumerisation> appareils() = 0;
    // One picture from the device `appareil`, with the device's own settings. May run on any
    // thread, one call at a time; `arret` is read between two reads and stops the scan;
    // `progression` receives what is read so far, in thousandths, when the size is known.
    virtual ResultatNumerisation numerise(const QString& appareil, const std::atomic_bool& arret,
                                          const std::function<void(int)>& progression) = 0;
};

// The system's scanners through SANE. SANE's configuration folder is taken from
// SANE_CONFIG_DIR as SANE itself reads it (tests point it at the `test` back end).
std::unique_ptr<Numeriseur> numeriseurSysteme();
