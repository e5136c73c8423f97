#pragma once

#include "core/shell/Reglages.h"
#include "imaging/UndoHistory.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class Invite;
class FondEcran;
class InviteFichiers;

// What the main window takes from the process: its folders, its command line, the settings
// storage and the question seam. Tests build one over temporary folders and scripted answers.
struct Environnement {
    // What the program writes of its own (links, favourites, the chosen language), ending with
    // "/": the executable's folder in a build tree, the user's data folder once installed.
    QString dossierProgramme;
    // What it reads of its own (language files, help pages, icon); empty: dossierProgramme.
    QString dossierRessources;
    QString dossierDonnees;    // per-user folder of the program (notice file, wallpaper...)
    QString dossierTemporaire; // the program's temporary folder, emptied at start
    QString dossierBureau;     // the user's desktop folder, where a launcher can be put
    QStringList arguments;     // command-line words after the program name
    Invite* invite = nullptr;
    // The file commands' questions (replace, destination, rename); none: the window's dialogs.
    InviteFichiers* inviteFichiers = nullptr;
    // Where the wallpaper is applied; none: the user's desktop.
    FondEcran* fondEcran = nullptr;
    std::unique_ptr<StockageReglages> stockage;
    // Starts another program (file manager, editor, web browser) with its arguments, never
    // through a shell; true when it started.
    // Starts a program with its arguments, never through a shell; an empty text when it
    // started, else the system's reason.
    std::function<QString(const QString& programme, const QStringList& arguments)> lanceProgramme;
    // Memory that the copies kept for undoing the edits of the shown picture may take.
    std::int64_t budgetAnnulations = imaging::UndoHistory::kDefaultBudget;
    // The view's picture is decoded before the click that asks for it returns, rather than off
    // the window's thread: for tests that read the view right after a click.
    bool vueAttendChargement = false;

    QString ressources() const { return dossierRessources.isEmpty() ? dossierProgramme : dossierRessources; }

    // The running process's own: folder of the executable, XDG folders, user settings file.
    static Environnement duProcessus(const QStringList& arguments, Invite* invite);
};

// Starts `programme` with `arguments` on its own, never through a shell: an empty text when it
// started, else the system's reason.
QString lanceDetache(const QString& programme, const QStringList& arguments);
