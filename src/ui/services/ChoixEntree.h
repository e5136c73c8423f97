#pragma once

#include <QString>

// Choosing the main list's entry from another view of the same files (the sorted view).
class ChoixEntree {
public:
    virtual ~ChoixEntree() = default;

    // The list keeps its entries and its selection, with no focused entry.
    virtual void oteFocus() = 0;
    // Every entry deselected; the first named `nom` (letter case ignored) selected, focused
    // and, with automatic display on, shown. No entry of that name leaves nothing selected.
    virtual void choisitEntree(const QString& nom) = 0;
    // The other view takes the picture area: nothing is shown there, the entry shown last is
    // forgotten (choosing it again shows it) and the file and picture commands are off.
    virtual void videAffichage() = 0;
};
