#pragma once

#include <QString>

// Naming rules shared by the rename dialog, the series and the converters.

// The decimal text of `nombre`, with zeros added on the left up to `largeur`; a longer text
// keeps only its first `largeur` characters.
QString CompleteZeros(qint64 nombre, int largeur);

// False when a character is a control character (code below 32) or the text holds "*" or "?";
// true otherwise, the empty text included.
bool NomValide(const QString& texte);

// A file name without its extension (the part before the last dot when there is one), and its
// extension with the dot ("" when none).
QString nomSansExtension(const QString& nom);
QString extensionDe(const QString& nom);
