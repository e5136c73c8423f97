#pragma once

#include <functional>

class QWidget;

// Runs `travail` on a thread of its own and returns once it has ended, the events of the
// program running meanwhile so that its windows keep painting: for a call into a system service
// that may take seconds (listing the scanners, asking the desktop for the wallpaper). `bloquee`
// (the window or dialog that asked) takes no input until then, so that nothing starts in
// between, and the wait cursor shows.
void attendsSurUnFil(QWidget& bloquee, const std::function<void()>& travail);
