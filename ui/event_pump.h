#pragma once
// Events that run while the program works, and the objects given to Qt's deferred deletion meanwhile.
//
// Long work lets the waiting events run now and then (repaints, the hourglass, the replies of the master), and
// a handler that opens a modal window runs that window's event loop before it returns. Qt deletes an object
// given to `deleteLater` (a menu or window deleted on close among them) when an event loop processes the
// deletion, and it may do so inside such a pump or nested loop while a handler of the object is still running
// further down the stack (a popup menu's mouse release, which triggered the command that opened the window):
// the handler then writes into freed memory. So the program keeps every deferred deletion to its outermost
// event loop, where no handler of the program is running: a deletion that comes due inside a pump of
// `PumpEvents` or inside a modal window's loop waits, and is given back to Qt's deletion once the program is
// back in its outermost loop. The objects live on meanwhile, hidden as they were.
#include <QEventLoop>

namespace zav::ui {

// Installs the rule above on the running QApplication; once, before the first window (the program, the window
// tests and the tools call it).
void KeepDeferredDeletionsToTheOutermostLoop();

// Lets the waiting events run (QApplication::processEvents) without running a deferred deletion. Every place
// of the program that lets events run during its work calls this, never QApplication::processEvents itself.
void PumpEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// The deletions that wait for the outermost loop (for tests).
int WaitingDeletions();

}  // namespace zav::ui
