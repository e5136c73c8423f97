#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Writes a file (folders created as needed); returns false on failure. Paths are names as
// bytes: a text from `nomDepuisOctets` reaches the very file (so do lisFichier's).
bool ecrisFichier(const QString& chemin, const QByteArray& contenu);

// The whole content of a file; empty when it cannot be read.
QByteArray lisFichier(const QString& chemin);

// A language file of `nombre` lines in Windows-1252 with CR LF ends: line k is "Libellé k",
// except the lines given, which hold the text given (already in Windows-1252).
QByteArray fichierLangue(int nombre, const QList<QPair<int, QByteArray>>& lignes = {});

// The program's own French language file, as found in the source tree.
QString cheminLangueFrancaise();
