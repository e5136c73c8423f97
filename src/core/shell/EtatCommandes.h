#pragma once

#include <QMap>
#include <QString>

// What decides which commands of the main window may be used.
struct SituationCommandes {
    enum Onglet { Liste = 0, Triees = 1, Html = 2 };

    bool commandesActives = false; // an entry of the list is shown (its file commands apply)
    int nbModifs = 0;              // edits of the shown picture since it was loaded or saved
    bool securite = true;          // file commands are locked while the picture is modified
    int nbSelectionnes = 0;        // entries selected in the list
    bool modifiable = true;        // the shown picture's format may be edited
    bool lectureSeule = false;     // the shown file cannot be written over
    bool sauvegardeDemandee = false; // the user asked for the save button (name bar, palette)
    bool occupe = false;           // an operation runs (Gauge2 is not at 0)
    Onglet onglet = Liste;         // the tab of the list pane
    QString extension;             // the shown file's extension, in capitals
    bool commandeEdition = false;  // an Edit command line is known for the shown file
    bool rognage = false;          // crop mode is on
    bool vueZoomee = false;        // the user zoomed the view away from its framing
    bool pressePapierImage = false; // the clipboard held a picture when the menu last opened
    int nbFichiers = 0;            // entries of the list

    // File commands are locked: a modified picture is shown, the lock is on, and a
    // selection would let a command act on files while the edits are pending.
    bool verrou() const { return nbModifs > 0 && securite && nbSelectionnes > 0; }
};

// The enabled state of every command control, by objectName, for one situation. This is the
// one rule: the main window applies it whole whenever the situation changes, so no handler sets
// a control by itself and no order of calls can leave two rules fighting.
// A command's menu item and pop-up twin follow the control that names the command.
QMap<QString, bool> etatCommandes(const SituationCommandes& s);

// Whether the picture's and the list's pop-up menus open on a right click.
bool ouvrePopupImage(const SituationCommandes& s);
bool ouvrePopupFichiers(const SituationCommandes& s);
