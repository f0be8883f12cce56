// SIGINT and SIGTERM end the run the way closing the window does, so that the quit
// save runs. The handler only raises a flag and stops the web requests in flight
// (all a signal handler may safely do);
// the app's frame loop reads QuitRequested() and calls Runtime::Quit(), whose quit
// hooks write every record on the main thread. A second signal ends the process at
// once (the handler is installed for one signal only).
#pragma once

// Installs the handler for SIGINT and SIGTERM.
void InstallQuitSignalHandlers();
// True once SIGINT or SIGTERM arrived. Safe to call from anywhere, any time.
bool QuitRequested();
// SIGINT or SIGTERM once one arrived, else 0.
int QuitSignalNumber();
// Lowers the flag and re-arms the handlers (tests, and a quit that was refused).
void ClearQuitRequest();
