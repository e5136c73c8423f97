#pragma once

#include <QString>

// What the folder manager does to folders, without a window: building the path of a folder to
// create, the refusals, creating and renaming. Each operation answers with the label number of
// its refusal, so that the window only shows it.
namespace repertoires {

enum class Refus {
    Aucun = 0,
    Inaccessible = 272,   // the current folder cannot be entered, or the name is not valid
    Echec = 273,          // the folder could not be created or renamed
    NonSupprimable = 274, // no folder, or the root of a volume
};

// The path of the folder `nom` typed in `courant`: a "/" between them unless `courant` ends with
// one or `nom` begins with one ("/photos" + "a/b" = "/photos/a/b").
QString cheminACreer(const QString& courant, const QString& nom);

// True for "/" and for the root of any mounted volume.
bool estRacineDeVolume(const QString& dossier);

// The folder holding `dossier` (without a final "/", "/" for a folder of the root).
QString parentDe(const QString& dossier);

// Creates the folder `nom` in `courant`, with each missing folder of the path ("a/b" creates
// two levels). An existing folder of that path counts as created.
Refus creeRepertoire(const QString& courant, const QString& nom);

// Gives the folder `courant` the name `nom` within its parent. A name holding "/", ".", ".."
// or nothing, and the root of a volume, are refused; a name already taken is never replaced.
Refus renommeRepertoire(const QString& courant, const QString& nom);

// Whether "Supprimer..." may send `courant` to the trash: not nothing, not a volume's root.
Refus suppressionPermise(const QString& courant);

} // namespace repertoires
