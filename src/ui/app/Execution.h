#pragma once

class QObject;
class TMain;

// Shows the main window, which runs the start sequence, then runs the event loop until the
// window closes or a fatal error ends the program. Returns the process's exit code.
int executeProgramme(TMain& principale);

// Ends the event loop with code 1 once no modal window is open: the loop of a message box shown
// meanwhile must not take the request, or the program would keep running after it. The request
// goes with the main window: once that is gone, there is nothing left to end.
void demandeFinFatale(QObject* principale);
