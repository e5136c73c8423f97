#pragma once

#include <QString>

// The preview window, as the dialogs that list files open it on a double click: the picture
// shown (played when it is an animated GIF) in its own window, in front of the others.
class ApercuFichier {
public:
    virtual ~ApercuFichier() = default;
    // `chemin`: the file's full path.
    virtual void montreApercu(const QString& chemin) = 0;
};
