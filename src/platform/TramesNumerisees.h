#pragma once

#include "Numeriseur.h"

// Turning what a scanner sends into a picture of 8-bit samples. A scanner sends one frame (grey
// or red-green-blue interleaved) or three (one colour each, a "three-pass" scanner), with 1, 8
// or 16 bits a sample (16-bit samples in the machine's byte order).

struct ParametresTrame {
    enum Canaux { Gris, Rvb, Rouge, Vert, Bleu };
    Canaux canaux = Gris;
    int profondeur = 8; // bits a sample: 1, 8 or 16
    int pixelsParLigne = 0;
    int octetsParLigne = 0; // what one row takes as sent, padding included
};

// Gathers the frames of one scan.
class AssemblageTrames {
public:
    // Adds the rows of one frame (as many as `octets` holds whole). False, with nothing added,
    // for a depth or a kind of frame that cannot be read, or a frame that does not match the
    // frames before it.
    bool ajoute(const ParametresTrame& p, const QByteArray& octets);
    const TrameNumerisee& trame() const { return trame_; }

private:
    TrameNumerisee trame_;
};
