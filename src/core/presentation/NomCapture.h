#pragma once

#include <QString>

// The name of the next picture the video capture writes, and the format its extension chooses.

struct NomCapture {
    static constexpr int RacineMax = 40; // characters of the root
    static constexpr int CompteurMax = 999999;
    static constexpr int LargeurMax = 6; // digits the counter is widened to

    QString racine = QStringLiteral("Image");
    int compteur = 1;
    int largeur = 5;
    QString extension = QStringLiteral("jpg");

    // The root, the counter widened with zeros to `largeur` digits, a full stop and the
    // extension. A counter with more digits than the width is written whole: cutting it would
    // name an earlier capture, which "Remplace si existe" then overwrites without a word.
    QString nom() const;
    // The counter after a capture: one more, held at the largest counter.
    void avance();
};

// The format a capture is written in, chosen by its extension as typed (case ignored): "jp"
// anywhere is JPEG, "tif" anywhere TIFF, "pcx" and "png" their own, anything else a Windows
// bitmap (so that any extension a person types still gives a picture).
enum class FormatCapture { Jpeg, Pcx, Png, Tiff, Bmp };
FormatCapture formatCapture(const QString& extension);
