#pragma once

#include "imaging/codecs/Decoding.h"
#include "ui/app/GardeOccupation.h"

#include <QString>

// The busy indicator (Gauge2) and what a long operation shows while it runs: its progress, the
// window's title and the message bar.
class Occupation {
public:
    virtual ~Occupation() = default;

    // An operation runs: every command that must wait refuses.
    virtual bool occupe() const = 0;
    // Holds the indicator for one operation; empty when another holds it already.
    virtual GardeOccupation occupation() = 0;
    // Progress of a load or a write on the indicator, keeping the window painted.
    virtual imaging::ProgressCallback progression() = 0;
    // The same without painting the window: a load that must not let anything else run.
    virtual imaging::ProgressCallback progressionSansRepeindre() = 0;
    // The window takes no input while a picture is loaded for it.
    virtual void bloqueSaisie(bool bloquee) = 0;
    virtual void afficheMessage(const QString& texte) = 0;
    // The program's title, which the message bar shows at rest.
    virtual QString Titre() const = 0;
    // The window's caption, which a batch uses to say which file it is on.
    virtual QString titreFenetre() const = 0;
    virtual void poseTitreFenetre(const QString& titre) = 0;
    // The window is closing: nothing is shown again.
    virtual bool Fermeture() const = 0;
};
