#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct Parametres;
class TParamsI;

// What the run knows and keeps for every feature: its settings, the program's folder, the
// save-parameter palette, and starting another program.
class Session {
public:
    virtual ~Session() = default;

    // The settings of the run, written back when the window closes.
    virtual Parametres& parametres() = 0;
    // The program's folder, ending with "/": the link and favourites files live there.
    virtual QString dossierProgramme() const = 0;
    // The last folder visited on each mounted volume, by the volume's root ("" when none yet).
    virtual QMap<QString, QString>& RepDisk() = 0;
    // The save-parameter palette, when it exists.
    virtual TParamsI* palette() = 0;
    // The filter the zoomed view is drawn with, as the options set it.
    virtual int filtreZoom() const = 0;
    // The program the Edit command uses; empty when none is known.
    virtual QString editeurCourant() const = 0;
    virtual void poseEditeurCourant(const QString& editeur) = 0;
    // The user's data folder, ending with "/", where the editor associations are read.
    virtual QString dossierDonnees() const = 0;
    // Starts another program with its arguments, never through a shell; an empty text when it
    // started, else the system's reason.
    virtual QString lanceProgramme(const QString& programme, const QStringList& arguments) = 0;
};
