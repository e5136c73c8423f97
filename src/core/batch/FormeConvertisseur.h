#pragma once

#include "RefusLot.h"

#include <QMap>
#include <QString>

#include <optional>

// What the converter shows, apart from its widgets: the rules between its controls and the
// checks before a run.
struct FormeConvertisseur {
    // The selected files of the list (a batch), the clipboard's picture, or the shown picture
    // under another name.
    enum class Mode { Lot, PressePapier, EnregistrerSous };

    Mode mode = Mode::Lot;
    bool enCours = false; // a run is going
    int nbFichiers = 0;   // entries of the list
    QString format;       // the chosen format; empty while none is
    QString dossier;      // the source folder, ending with "/" (empty: none)
    QString destin;       // the destination field: a folder in a batch, a file name otherwise

    // The enabled state of each control, by objectName. A run leaves only its stop button; the
    // list commands, the preview box, renaming and deleting the sources serve batches, the series
    // and "Coller" the clipboard.
    QMap<QString, bool> actifs() const;
    // A batch's destination is chosen with "..." or "=", never typed.
    bool destinationLectureSeule() const { return mode == Mode::Lot; }
    // Why a run may not start now; nothing when it may.
    std::optional<RefusLot> refus() const;
};

// The series the outputs of a batch are named in, once the rename dialog answered.
struct SerieConvertie {
    QString compteur;    // what the counter field shows now
    bool elargi = false; // the typed counter was widened to the count of files (told first)
    qint64 debut = 1;    // the first value of the series
    int largeur = 1;     // the width of every value
    QString refus;       // the last value outgrows the width: why the run does not start
};

// `compteur` is the counter field. `nouvelle`: "Série" was pressed, so the field starts a new
// series ("*" is 1, a counter narrower than the count of files is widened); otherwise the
// numbering goes on from `suivant`, where the last run left it, at the field's width. Nothing
// when a new series' counter is no number.
std::optional<SerieConvertie> serieConvertie(const QString& compteur, bool nouvelle, qint64 suivant,
                                             int nombre);
