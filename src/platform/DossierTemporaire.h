#pragma once

#include <QString>

// The program's temporary folder, "ilumeo" inside the user's private runtime folder (mode
// 0700, never the shared /tmp, where another user could plant a link in its place). When the
// session gives no runtime folder that is private (unset, relative, someone else's, open to
// others), a private folder of the user's own under $TMPDIR, else /tmp, takes its place. Empty
// when not even that can be made.
QString dossierTemporaireDuProgramme();

// The same choice for the runtime folder `execution` and the temporary base `provisoire` given
// (either may be empty or relative, and is then passed over).
QString dossierTemporaireDans(const QString& execution, const QString& provisoire);

// Makes the program's temporary folder, mode 0700, with the mark that lets the program empty it
// later. False when it cannot, or when the name is already taken.
bool creeDossierTemporaire(const QString& dossier);

// Deletes the folder with everything in it, making the user's read-only entries writable first,
// but only when it is the program's own: a real folder of the user's, mode 0700, that holds the
// mark `creeDossierTemporaire` left, so that a folder someone else made under that name is never
// emptied. It never follows a symbolic link (a link in the folder's place is removed, never what
// it points to) and never enters a folder that belongs to another user; failures are ignored
// (a file in use stays).
void videDossierTemporaire(const QString& dossier);
