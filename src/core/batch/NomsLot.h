#pragma once

#include "LotImages.h"

#include <QString>
#include <QStringList>

// How the converter and the miniature generator name what they write.

// The six output formats, in the order of the format tabs.
const QStringList& formatsSortie();

// The extension (without its dot) of a format's files; JPEG and TIFF take the palette's
// choice ("jpg" or "jpeg", "tif" or "tiff"). Empty for an unknown format.
QString extensionFormat(const QString& format, const QString& extensionJPG, const QString& extensionTIF);

// Whether a name typed for a single picture carries an extension of its own ("photo.jpg"),
// which the chosen format would contradict: the format adds the extension.
bool extensionTapee(const QString& nom);

// How a batch names its outputs: after their sources, under one typed name, or in a series
// (root + counter at a fixed width).
struct NommageLot {
    enum Mode { CommeSource, NomSeul, Serie } mode = CommeSource;
    QString nom;       // NomSeul: the typed name, without extension
    QString racine;    // Serie
    qint64 debut = 1;  // Serie: the counter's first value
    int largeur = 1;   // Serie: the counter's width
};

// The entries of a conversion: each file of `dossier` to `destination` (both ending with "/")
// under the name the naming gives it, then "." and `extension`. A source without extension
// keeps its whole name.
QList<LotImages::Entree> entreesConversion(const QString& dossier, const QStringList& noms,
                                           const QString& destination, const NommageLot& nommage,
                                           const QString& extension);

// The entries of a miniature run: each file's name without its extension, with `texte` added
// at the start and/or the end, in `destination`, then "." and `extension`. The list stops
// before the first name that NomValide refuses (folder included); `refuse` then holds its
// index, else -1.
QList<LotImages::Entree> entreesMiniatures(const QString& dossier, const QStringList& noms,
                                           const QString& destination, const QString& texte,
                                           bool auDebut, bool enFin, const QString& extension,
                                           int& refuse);
