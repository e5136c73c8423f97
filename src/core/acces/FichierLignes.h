#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The link file and the favourites file: Windows-1252 text, one entry per line. Lines are
// written with CR LF; on reading, CR LF, a lone LF or a lone CR each end a line.
// Folder names here may hold any character, and Windows-1252 has few: when a line holds one
// it lacks, the file is written in UTF-8 behind a byte-order mark instead of losing it, and
// read back the same way.
QStringList lignesDuTexte(QByteArrayView octets);
QByteArray texteDesLignes(const QStringList& lignes);

// The lines of the file, or nothing when it cannot be read.
std::optional<QStringList> lisFichierLignes(const QString& chemin);
// Writes the lines through a temporary file renamed over the old one, so that a failed write
// leaves the old file whole. Returns an empty text, or why it failed.
QString ecritFichierLignes(const QString& chemin, const QStringList& lignes);
