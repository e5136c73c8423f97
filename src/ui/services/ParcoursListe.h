#pragma once

#include <QString>

class QObject;

// Moving the main list: to another folder or file, along its entries, the focus back on it.
class ParcoursListe {
public:
    virtual ~ParcoursListe() = default;

    // Opens `dossier` in the folder and file lists (after the save-first check); false, with
    // nothing changed, when it cannot be entered or the check stopped it.
    virtual bool ouvreDossierListe(const QString& dossier) = 0;
    // What going to a file does when the file is not there.
    enum class FichierAbsent {
        Rien,         // nothing at all (a search result deleted meanwhile)
        OuvreDossier, // its folder opens and the message bar says so (a link, the history)
    };
    // The one "go to this file": opens the folder of `chemin` in the list with every picture
    // type listed, then selects the file (the same name in another case when the exact one is
    // missing), focuses it and shows it when automatic display is on. A path ending with "/"
    // opens that folder with nothing selected. False, with nothing changed, when the folder
    // cannot be entered or, with `Rien`, when the file is not there.
    virtual bool AllerAuFichier(const QString& chemin, FichierAbsent siAbsent) = 0;
    // The "Liste" tab in front, the HTML viewer behind the other panes, the focus on the list.
    virtual void revientALaListe() = 0;
    // The folder pane's "Rétro" tab (the drive and folder lists) in front.
    virtual void montreDossiers() = 0;
    // Reads the current folder again, keeping the focus where it can.
    virtual void ActuListe() = 0;
    virtual void FocusListe() = 0;
    // Shows the next (or previous) entry of the list.
    virtual void avance(bool suivante) = 0;
    // The entry of `ligne` becomes the focused one (nothing when out of range).
    virtual void selectionneLigne(int ligne) = 0;
    // Every selected entry but the focused one loses its selection.
    virtual void gardeSeulementCourant() = 0;
    // Automatic display comes back on, which shows the focused entry.
    virtual void activeVisuAuto() = 0;
    // Turbo (the quick display of large pictures) on or off; returns what it was.
    virtual bool poseTurbo(bool actif) = 0;
    // `filtre` sees the list's key presses first (a feature's keyboard shortcut on the list).
    virtual void ecouteTouches(QObject* filtre) = 0;
};
