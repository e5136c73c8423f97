#pragma once

#include "imaging/ImageInfo.h"
#include "imaging/Metadata.h"

#include <QString>

// What the window knows of the shown picture, shared by the display of the list's entry and the
// commands that edit and save it.
struct ImageAffichee {
    QString chemin;           // full path of the shown file; empty when none
    imaging::FileType type = imaging::FileType::Unknown; // as its header says
    int orientation = 1;      // how the file's raster is turned to be shown upright
    QString texteDimensions;  // its dimensions, for the information panel
    int nbModifs = 0;         // edits since it was loaded or saved
    bool modifiable = true;   // its format may be edited
    bool lectureSeule = false; // the file cannot be written over
    bool sauvegardeDemandee = false; // the user enabled the save button by hand

    // The file's metadata for what is written from the picture shown; its thumbnail still
    // fits only when the pixels are the file's own, neither edited nor turned.
    imaging::MetadataCarry metadonnees() const { return {chemin, nbModifs == 0 && orientation <= 1}; }
};
