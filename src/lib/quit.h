// The end of the process: a termination signal quits like the tray's "Quit Teamloft", and the
// background work that reaches the pages ends before the runtime stops and the states go.
#pragma once

#include "platform/runtime/owned.h"
#include "platform/runtime/termination.h"
#include "platform/webview/app.h"

namespace teamloft {

// Ends the event loop with 0 on SIGTERM (a session's logout) or SIGINT, as the tray's quit
// does. The signal is watched on a thread of its own and the quit handed to the main thread, so
// that it is heard even while every runtime worker is busy. The watch ends with its value.
platform::TerminationWatch quit_on_termination_signal(platform::App& app);

// After the event loop, before the runtime stops: ends the App's tasks (the bodies of commands
// still running, the single-instance listener), then the captures (their stops joined off the
// main thread, their computer audio), the organization's event stream, the release
// announcements, presence and the mention notice timers. Each wait has its bound: an aborted
// task ends at its next suspension, so each owner waits for at most kTaskEndBound, and the
// captures' stops for at most a second. Work stuck in a call to a peer (the system bus, the
// notification server, a name lookup) is never waited for: its task ends at its wait, and the
// call, which holds its own references, is abandoned where it runs. States that are not
// registered are passed over.
void end_page_facing_work(platform::App& app);

}  // namespace teamloft
