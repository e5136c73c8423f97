#pragma once

#include <QString>

// Moves a file, or a folder with everything in it, to the user's trash as the desktop keeps it
// (the freedesktop trash): the home trash when the entry is on its volume, else the trash at
// the top of the entry's own volume. The entry is found by its name's own bytes, so that a name
// that is not valid UTF-8 moves the very file. Returns an empty text when the entry went to the
// trash, else the reason it did not. An entry the trash cannot take is left where it is: it is
// never copied to another volume, nor deleted outright instead.
QString metALaCorbeille(const QString& chemin);

// The same with the trash of the volume whose top directory is `sommet`, whatever volume the
// entry is on (the rules for another volume's trash, on a folder a test chooses).
QString metALaCorbeilleDuVolume(const QString& chemin, const QString& sommet);
