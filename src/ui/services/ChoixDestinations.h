#pragma once

#include <QString>

// The destination chooser of copy, move and the batch dialogs.
class ChoixDestinations {
public:
    virtual ~ChoixDestinations() = default;

    // The chooser under the caption `titre`: the folder chosen, ending with "/", or empty when
    // cancelled.
    virtual QString ChoixDestination(const QString& titre) = 0;
    // The folder last chosen there (empty before the first choice).
    virtual const QString& derniereDestination() const = 0;
};
