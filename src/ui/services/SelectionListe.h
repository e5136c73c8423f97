#pragma once

#include <QString>
#include <QStringList>

// The main file list as the commands read it: the current folder, the selected and focused
// entries, the file types it lists.
class SelectionListe {
public:
    virtual ~SelectionListe() = default;

    // The current folder, ending with "/".
    virtual QString RepCourant() const = 0;
    virtual int NbSelectionnes() const = 0;
    // The name of the focused entry; empty when none.
    virtual QString nomCourant() const = 0;
    // The row of the focused entry; -1 when none.
    virtual int ligneCourante() const = 0;
    // The names of the selected entries, in list order.
    virtual QStringList nomsSelectionnes() const = 0;
    // The names of every entry, in list order.
    virtual QStringList nomsListe() const = 0;
    // Automatic display ("Activée") is on: a focused entry is shown.
    virtual bool visuAuto() const = 0;
    // The file-type list's entries as name filters ("description (*.jpg *.png)").
    virtual QStringList filtresImages() const = 0;
};
