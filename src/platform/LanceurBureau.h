#pragma once

#include <QString>

// A freedesktop launcher (".desktop" file) that starts the program from the user's desktop.
struct LanceurBureau {
    QString nom;        // shown under the icon, and the file's base name
    QString executable; // the program, started without arguments
    QString dossier;    // working folder of the started program
    QString icone;      // path of the icon file
};

// Quotes a path for the Exec key: double quotes, with ", `, $ and \ escaped, and % doubled, so
// that blanks or shell characters in the path can never change what is started.
QString argumentExec(const QString& chemin);

// The text of the launcher file.
QString texteLanceur(const LanceurBureau& lanceur);

// Writes <dossierBureau>/<nom>.desktop and makes it executable, as desktops require before they
// start a launcher. Returns an empty text on success, else what failed.
QString ecritLanceur(const LanceurBureau& lanceur, const QString& dossierBureau);
