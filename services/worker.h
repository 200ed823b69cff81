#pragma once

class QThread;

// Starts the thread and returns when it has ended. The caller's events are handled meanwhile, so the window stays
// alive and any slot may run in the middle of this call.
void runandwait(QThread &thread);
