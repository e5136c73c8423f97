#pragma once

#include <QList>
#include <QString>

#include <optional>

// Why a batch dialog does not start its run, and what it tells the person.
struct RefusLot {
    // The labels of the message: one is shown in the program's message box, two as the lines of
    // the plain box; none when nothing is told (a run is already going).
    QList<int> libelles;
    // The destination field holds the fault: the focus goes back to it.
    bool versDestination = false;

    bool operator==(const RefusLot&) const = default;
};

// The checks every batch dialog makes first: a run going (nothing told), then an empty list,
// then no format chosen.
inline std::optional<RefusLot> refusCommun(bool enCours, int nbFichiers, const QString& format) {
    if (enCours)
        return RefusLot{};
    if (nbFichiers == 0)
        return RefusLot{{188}};
    if (format.isEmpty())
        return RefusLot{{189}};
    return std::nullopt;
}
