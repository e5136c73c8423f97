#pragma once

#include <QString>

// The program's temporary folder, "ilumeo" inside the user's private runtime folder (mode
// 0700, never the shared /tmp, where another user could plant a link in its place).
QString dossierTemporaireDuProgramme();

// Deletes the folder with everything in it, making the user's read-only entries writable first.
// It never follows a symbolic link (a link is removed, never what it points to) and never enters
// a folder that belongs to another user; failures are ignored (a file in use stays).
void videDossierTemporaire(const QString& dossier);
