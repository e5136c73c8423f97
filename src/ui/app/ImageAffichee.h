#pragma once

#include "imaging/ImageInfo.h"

#include <QString>

// What the window knows of the shown picture, shared by the display of the list's entry and the
// commands that edit and save it.
struct ImageAffichee {
    QString chemin;           // full path of the shown file; empty when none
    imaging::FileType type = imaging::FileType::Unknown; // as its header says
    QString texteDimensions;  // its dimensions, for the information panel
    int nbModifs = 0;         // edits since it was loaded or saved
    bool modifiable = true;   // its format may be edited
    bool lectureSeule = false; // the file cannot be written over
    bool sauvegardeDemandee = false; // the user enabled the save button by hand
};
