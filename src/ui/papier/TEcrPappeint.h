#pragma once

#include "core/presentation/PapierPeint.h"
#include "ui/services/Services.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;

// The wallpaper dialog "Papier peint": how the desktop lays the picture out (tiled, centred,
// stretched; the first each time it opens) and whether it becomes the wallpaper at once (kept
// between openings).
class TEcrPappeint : public QDialog {
    Q_OBJECT
public:
    TEcrPappeint(Paroles& paroles, QWidget* parent);

    // Shows the dialog modally: the layout chosen, or nothing when it was not closed with OK.
    std::optional<Disposition> choisit();
    // "Activer immédiatement" is checked.
    bool activer() const;

private:
    void poseLibelles();

    Paroles& paroles_;
    QCheckBox* activ_ = nullptr;
    QButtonGroup* formats_ = nullptr;
};
