#pragma once

#include <QStringList>

// `lumeo-cli thumbnail -s SIZE INPUT OUTPUT`: the desktop's thumbnailer. Writes OUTPUT as a PNG
// picture of INPUT fitted within SIZE x SIZE (never enlarged), upright, from the engine's
// reduced decode, carrying the freedesktop thumbnail keys (Thumb::URI, Thumb::MTime, the
// picture's own size and type). Exit 0 when written, 1 when the picture could not be read or
// the thumbnail written, 2 for a usage error.
int runThumbnail(const QStringList& arguments);
