// The page commands of the shared-marks overlay. A call window chooses a display, shows the
// overlay there for one screen share, pushes each new set of marks and hides it again; the
// overlay's own page reads the marks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"
#include "src/annotations/overlay.h"
#include "src/lib/command_args.h"

namespace teamloft {

platform::Result<platform::Json> annotation_displays(platform::Window window);

// The show and the hide claim and release the overlay, and do their window work, on the main
// thread in the order the page sent them; the page still hears them as asynchronous commands.
platform::Result<Nothing> show_annotation_overlay(platform::Window window, std::string share_id,
                                                  std::uint64_t display, OverlayState& overlay);

platform::Result<Nothing> hide_annotation_overlay(platform::Window window, std::string share_id,
                                                  OverlayState& overlay);

platform::Result<platform::Json> get_annotation_overlay(platform::Window window,
                                                        OverlayState& overlay);

platform::Result<Nothing> update_annotation_overlay(platform::Window window, std::string share_id,
                                                    platform::Json marks, OverlayState& overlay);

}  // namespace teamloft
