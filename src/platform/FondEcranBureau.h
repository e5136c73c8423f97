#pragma once

#include "core/presentation/PapierPeint.h"

#include <QList>
#include <QString>
#include <QStringList>

// One call of gsettings: its arguments, and whether a refusal may be ignored (a key that only
// newer versions of the desktop have).
struct AppelGsettings {
    QStringList arguments;
    bool facultatif = false;
};

// The gsettings calls that make the bitmap `chemin` the wallpaper of the desktop named by
// `bureaux` (XDG_CURRENT_DESKTOP: names separated by ":"), laid out as `disposition` with the
// desktop's own picture options; none when that desktop keeps its wallpaper elsewhere.
QList<AppelGsettings> appelsGsettings(const QString& bureaux, const QString& chemin,
                                      Disposition disposition);

// The wallpaper of the user's desktop: the XDG desktop portal's wallpaper interface where a
// portal answers (it lays the picture out as the desktop chooses); otherwise gsettings on the
// desktops that keep their wallpaper there; otherwise nothing, and the reason says so.
class FondEcranBureau : public FondEcran {
public:
    QString applique(const QString& chemin, Disposition disposition) override;
};
