#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's picture, drawn rather than shipped: a sky that goes from night blue at the top
// (where white text reads) to pale hills at the bottom (where black text reads), a rising sun,
// and `inscription` in large letters when it is not empty. The about box and the splash
// stretch it over their picture area.
QPixmap tableauLumeo(QSize taille, const QString& inscription = {});
