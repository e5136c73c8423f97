#pragma once

#include <QString>

// Texts the program keeps out of the language file and out of plain sight in the executable:
// they are stored scrambled under a key string and unscrambled when asked for.
class Gamelle {
public:
    enum Entree {
        EchecDemarrage,       // first line of the general start-up failure notice
        EchecDemarrageSuite,  // its second line
        FichierLangueAbsent,  // the language file cannot be found
        LibelleVide,          // an empty line in the language file
        FinFatale,            // closing sentence under every fatal message
        ListeFiltres,         // the picture filters of the file list, "name|masks|name|masks..."
        FormatDate,           // date format of the information panel
        FormatDateRacine,     // date and time as the root of a series of file names
        LigneAvis,            // notice line of the splash and the about box
        NombreEntrees
    };

    static QString texte(Entree entree);
};
