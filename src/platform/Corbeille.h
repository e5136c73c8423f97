#pragma once

#include <QString>

// Moves a file, or a folder with everything in it, to the user's trash as the desktop keeps it
// (the home trash, or the trash of the file's own volume). Returns an empty text when the entry
// went to the trash, else the reason it did not. An entry the trash cannot take is left where
// it is: it is never deleted outright instead.
QString metALaCorbeille(const QString& chemin);
