// Leaks inside system libraries, which the tests cannot free, told to the leak checker from
// inside every test program (so that they hold whatever environment a test runs in).
// - fontconfig (through Qt's font database) keeps a buffer whenever the user's configuration
//   folder has a long path, as the test home of a build tree placed deep in the file system has.
// - SANE's `test` back end (the software scanner of the scan tests) keeps its reader's buffer
//   when a scan ends or is cancelled; SaneDeTest.h keeps the module loaded so that it is named.
// - PulseAudio's client library, which Qt Multimedia loads with its media devices (the list of
//   cameras), keeps its context until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libsane-test.so\n"
           "leak:libpulse.so\n";
}
