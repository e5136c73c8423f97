#pragma once

#include <QString>

#include <functional>

namespace fichiers {

// Called with the bytes copied so far and the file's size; returning false stops the copy.
using ProgressionOctets = std::function<bool(qint64 copies, qint64 total)>;

// Copies `source` to `cible` so that nothing is ever lost: the bytes go to an unnamed (or
// hidden) file in the target's folder, which takes the target's name only once complete and
// of the source's size. A failed copy (read, write, full disk, stopped) leaves no partial file
// and an existing target as it was. The target is replaced only when `remplace` says so (the
// answer the caller got for a taken name): when it was free and a file took the name since,
// the copy fails and that file stays. The copy keeps the source's modification date, a
// replaced file's permissions or else the source's. It is written to the disk first when it
// replaces a file, or when `durable` says the source will go. Returns an empty text, or why it
// failed.
QString copieFichier(const QString& source, const QString& cible, bool remplace,
                     const ProgressionOctets& progression = {}, bool durable = false);

// Renames `source` to `cible` in one step of the file system, replacing an existing target
// only when `remplace` is set. Empty text on success, else the reason (another volume among
// them: the caller then copies).
QString renommeFichier(const QString& source, const QString& cible, bool remplace);

// `longueur` random letters and digits, for the names of hidden files that must not collide.
QString hasard(int longueur);

// Whether a name is taken: by a file, a folder or a link, even one that points nowhere.
bool nomPris(const QString& chemin);

// The size of the file `chemin` names (through a link), or -1 when there is none.
qint64 tailleFichier(const QString& chemin);

// Deletes a file by its own bytes; false when it could not.
bool supprimeFichier(const QString& chemin);

// True when both paths name the same file (same device and inode); false when either is
// missing. Names that differ only by case are two files on most Linux file systems.
bool memeFichier(const QString& a, const QString& b);

// The free bytes of the volume that holds `chemin` (its folder when it does not exist yet) for
// the user; -1 when no volume answers.
qint64 espaceLibre(const QString& chemin);

} // namespace fichiers
