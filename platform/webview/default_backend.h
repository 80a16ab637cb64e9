// The program's back end, chosen by the build: the executable links the library that defines
// it (the Qt WebEngine one for this program), so the entry point sees no back end's header.
#pragma once

#include <memory>

#include "platform/webview/app.h"
#include "platform/webview/backend.h"

namespace platform {

// Makes the back end on the calling thread, which becomes the main thread; nothing when no
// window system is available. `argc` and `argv` must outlive the back end.
std::unique_ptr<Backend> make_default_backend(int& argc, char** argv, const AppContext& context);

}  // namespace platform
