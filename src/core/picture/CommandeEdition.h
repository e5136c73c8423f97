#pragma once

#include <QString>

// The command line of the Edit command for a shown file.
struct CommandeEdition {
    QString commande;         // empty when none
    QString programmeAssocie; // the program found for the extension, which becomes the editor
    bool associe = false;     // a program was found in the extensions file
};

// With the preferred editor forced (and named), that editor, a blank and the path. Otherwise the
// path, preceded by the program that the extensions file (an INI file, section `section`) gives
// for the file's extension: the text after the first dot of the name, looked up as it is, then
// upper-cased. Of that entry, the text up to and including its first blank is the program.
CommandeEdition commandeEdition(const QString& chemin, bool forceEditeur,
                                const QString& editeurPrefere, const QString& fichierExtensions,
                                const QString& section);
