#pragma once

#include <QString>

// How the desktop lays the wallpaper bitmap out, in the order of the wallpaper dialog's items.
enum class Disposition { Mosaique = 0, Centre = 1, Etire = 2 };

// The bitmap that the shown picture `nomFichier` (a bare name) becomes in `dossier` (ending
// with "/"): the name without its last extension, then ".bmp" ("plage.jpg" gives "plage.bmp").
QString cheminPapierPeint(const QString& dossier, const QString& nomFichier);

// The desktop's own wallpaper setting, which the bitmap is handed to: the real desktop, or a
// test's record of what would have been applied.
class FondEcran {
public:
    virtual ~FondEcran() = default;
    // Makes the bitmap at `chemin` the wallpaper, laid out as `disposition`: an empty text when
    // a back end took it, else why none did (never empty).
    virtual QString applique(const QString& chemin, Disposition disposition) = 0;
};
