#pragma once

// The folders of a freedesktop trash, as desktops lay them out, found and made on names as
// bytes: the home trash, and the trash of another volume at its top directory. Each is opened
// through descriptors that never follow a symbolic link, so that nothing planted in its place
// can lead an entry elsewhere.

#include "core/shell/Descripteur.h"

#include <QByteArray>
#include <QString>

namespace corbeille {

// An open trash: its "files" and "info" folders, and the top directory its Path= values are
// relative to (empty for the home trash, whose Path= values are absolute).
struct Corbeille {
    Descripteur fichiers;
    Descripteur infos;
    QByteArray sommet;
};

// `nom` in the folder `dossier`, with one separator between them (the root ends with one).
QByteArray joint(const QByteArray& dossier, const QByteArray& nom);

// Where the home trash is: $XDG_DATA_HOME/Trash, or $HOME/.local/share/Trash when the variable
// is unset or not absolute; empty when neither names an absolute folder.
QByteArray dossierMaison();

// Opens the home trash, making it and its missing parents (mode 0700) first. Empty text, or
// why it cannot be used.
QString ouvreMaison(Corbeille& corbeille);

// Opens the trash of the volume whose top directory is `sommet`: "$sommet/.Trash/$uid" when
// "$sommet/.Trash" is a real folder with the sticky bit (and that one can be used), otherwise
// "$sommet/.Trash-$uid". Missing folders are made with mode 0700; a trash folder that is a
// symbolic link or belongs to another user is refused. Empty text, or the reason.
QString ouvreVolume(const QByteArray& sommet, Corbeille& corbeille);

} // namespace corbeille
