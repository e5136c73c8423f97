#pragma once

#include <functional>

namespace imaging {

// The threads parallelFor runs `count` indices on when asked for `threads` (0 or less: one per
// core): never more than there are indices, and at least one.
int parallelThreads(int count, int threads);

// Calls body(index, worker) once for every index in [0, count), on at most parallelThreads(count,
// threads) threads of which the calling thread is one; the others come from threads kept for the
// whole program, so a loop costs no thread start. Indices are handed out one at a time, in
// increasing order, to whichever thread is free, so each should be a piece of work worth a
// hand-out (a band of rows, a file); whatever a piece computes must not depend on which thread
// runs it, so that the result is the same on any number of threads.
//
// `worker` tells the threads apart: it lies in [0, parallelThreads(count, threads)), one worker
// runs one index at a time (per-worker scratch indexed by it needs no lock), and worker 0 is the
// calling thread, for whatever must stay on it (progress reports).
//
// `body` returns false to stop: indices not yet handed out are skipped, those already running
// finish. An exception thrown by `body` stops the loop the same way, and the first one thrown
// is rethrown here once every thread has finished. Returns false when the loop was stopped.
// Helpers busy elsewhere (another loop, a loop inside this one) leave their share to the
// threads that are free; the calling thread alone finishes the loop if need be.
bool parallelFor(int count, int threads, const std::function<bool(int index, int worker)>& body);

} // namespace imaging
