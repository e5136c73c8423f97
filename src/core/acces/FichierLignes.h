#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The link file and the favourites file: Windows-1252 text, one entry per line. Lines are
// written with CR LF; on reading, CR LF, a lone LF or a lone CR each end a line.
// Folder names here may hold any character, and Windows-1252 has few: when a line holds one
// it lacks, the file is written in UTF-8 behind a byte-order mark instead of losing it, and
// read back the same way. That form also carries what no line of text can: a name's own bytes
// when they are not valid UTF-8 (written as they are), and line breaks inside a name (written
// "\n" and "\r", a backslash then doubled), so that every folder reads back byte for byte.
// Lists of ordinary names keep the Windows-1252 form, byte for byte as before.
QStringList lignesDuTexte(QByteArrayView octets);
QByteArray texteDesLignes(const QStringList& lignes);

// No real list of folders comes near this: a larger file is not read (it would cost seconds
// and hundreds of megabytes at every start), nor replaced.
constexpr qint64 kTailleMaxFichierLignes = qint64{4} << 20;

struct LignesLues {
    QStringList lignes;
    bool tropGrand = false; // the file is larger than kTailleMaxFichierLignes: not read
    qint64 taille = 0;      // the file's size, in bytes
};

// The lines of the file; none when it is missing, cannot be read, or is too large.
LignesLues lisFichierLignes(const QString& chemin);
// Writes the lines through a temporary file renamed over the old one, so that a failed write
// leaves the old file whole. A file too large to have been read is not replaced. Returns an
// empty text, or why it failed.
QString ecritFichierLignes(const QString& chemin, const QStringList& lignes);
