#pragma once

#include <QCursor>

// The three cursors of the picture view, drawn here: a magnifier (zoom by rectangle), a hand
// with arrows (move) and a cropping square (selection for crop).
namespace curseurs {
QCursor zoom();
QCursor deplace();
QCursor rogne();
} // namespace curseurs
