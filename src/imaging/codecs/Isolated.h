#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace imaging {

// The bytes a piece of work produced in a child process, or why there are none.
struct IsolatedResult {
    QByteArray bytes;
    QString error; // empty when the work finished
    bool ok() const { return error.isEmpty(); }
};

// Runs `work` in a forked child process and returns what it produced, so that a library that
// may loop for a long time or crash on a hostile file can neither hang nor kill the program: the
// child is killed once `deadline` has passed. The work must only compute (no locks that another
// thread of this process may hold, no Qt objects shared with it): a library in plain C that
// allocates with malloc is the intended case.
IsolatedResult runIsolated(const std::function<QByteArray()>& work,
                           std::chrono::milliseconds deadline);

} // namespace imaging
