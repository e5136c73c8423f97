#pragma once

#include <QString>

// Where the program finds its own files. Run from its build folder (or any folder that holds
// its language file beside it) it is a portable program: that folder holds both what it reads
// (language files, help pages, icon) and what it writes (links, favourites, the chosen
// language). Installed under a prefix (bin/lumeo with share/lumeo/), what it reads comes from
// share/lumeo/, which the user may not write, and what it writes goes to the user's own data
// folder of the program.
struct DossiersProgramme {
    QString ressources; // language files, help pages and icon; ends with "/"
    QString ecriture;   // links, favourites, the chosen language; ends with "/"
};

// `dossierExecutable`: the executable's folder; `dossierDonnees`: the user's data folder of the
// program. Both with or without their final "/". `existe` tells whether a file exists.
DossiersProgramme dossiersProgramme(const QString& dossierExecutable, const QString& dossierDonnees,
                                    bool (*existe)(const QString& chemin));
