// The program's 41 page commands, grouped by the length of their names for the dispatcher's
// exact match. Each entry lists the values its body takes, in reading order. Synchronous
// commands keep the page's order: `sync_command` bodies run on the main thread, `lane_command`
// bodies on the command lane's own thread; `staged_command` takes an asynchronous command's first
// steps in that order too before it waits.
#include <array>
#include <utility>

#include "src/annotations/overlay_commands.h"
#include "src/collaboration/browser_pages.h"
#include "src/collaboration/google_sign_in.h"
#include "src/collaboration/organization_selection.h"
#include "src/collaboration/page_requests.h"
#include "src/collaboration/session_restore.h"
#include "src/desktop/alerts.h"
#include "src/desktop/call_windows.h"
#include "src/desktop/device_names.h"
#include "src/lib/dispatcher.h"
#include "src/lib/download_cleanup.h"
#include "src/lib/launch_at_startup.h"
#include "src/mention_notice/notice_window.h"
#include "src/screen_capture/capture_sessions.h"
#include "src/screen_capture/capture_sources.h"
#include "src/session_lock/session_presence.h"
#include "src/share_audio/audio_commands.h"
#include "src/update_channels/channel_reconciliation.h"
#include "src/update_channels/channel_update_check.h"
#include "src/update_channels/update_settings.h"
#include "src/update_events/release_announcements.h"

namespace teamloft {
namespace {

// The string in an entry is the name the page calls, which may differ from the function's:
// check_channel_update runs updates::check_channel_update_command. The key inside a value type,
// such as "org", is the argument name looked up in the page's request, so renaming either string
// breaks the pages that send it. A new entry belongs in the group of its name's length, and the
// count asserted below rises with it.
constexpr std::array kCommands{
    // 12
    sync_command<idle_seconds, WindowArg, StateArg<Presence>>("idle_seconds"),
    // 14
    async_command<collaboration::shared_restore, StateArg<collaboration::CollaborationState>>(
        "shared_restore"),
    async_command<collaboration::shared_request, Text<"method">, Text<"path">, OptionalJson<"body">,
                  StateArg<collaboration::CollaborationState>>("shared_request"),
    // 15
    sync_command<desktop_startup, WindowArg, OptionalFlag<"enabled">>("desktop_startup"),
    sync_command<play_reply_ding, WindowArg>("play_reply_ding"),
    // 16
    sync_command<session_presence, WindowArg, StateArg<Presence>>("session_presence"),
    sync_command<screen_audio_ack, WindowArg, Text<"session">, StateArg<Captures>>(
        "screen_audio_ack"),
    staged_command<open_call_window, AppArg, WindowArg, Text<"org">, Text<"id">,
                   OptionalText<"target">, Text<"theme">, Flag<"focus">>("open_call_window"),
    async_command<collaboration::shared_code_auth, Text<"provider">,
                  StateArg<collaboration::CollaborationState>>("shared_code_auth"),
    // 17
    sync_command<screen_audio_stop, WindowArg, Text<"session">, StateArg<Captures>>(
        "screen_audio_stop"),
    sync_command<desktop_attention, AppArg, Text<"kind">>("desktop_attention"),
    lane_command<direct_call_alert, AppArg, WindowArg, Flag<"ringing">, Text<"caller">>(
        "direct_call_alert"),
    async_command<collaboration::shared_disconnect, StateArg<collaboration::CollaborationState>>(
        "shared_disconnect"),
    // 18
    sync_command<updates::get_update_channel, AppArg, WindowArg>("get_update_channel"),
    sync_command<updates::set_update_channel, AppArg, WindowArg, Text<"channel">,
                 OptionalText<"version">, OptionalText<"previous">>("set_update_channel"),
    sync_command<screen_capture_ack, WindowArg, Text<"session">, Flag<"frame">, StateArg<Captures>>(
        "screen_capture_ack"),
    staged_command<screen_audio_start, WindowArg, Text<"session">, Channel<"frames">,
                   StateArg<Captures>>("screen_audio_start"),
    sync_command<get_mention_notice, WindowArg, StateArg<Notices>>("get_mention_notice"),
    async_command<collaboration::shared_google_auth, Text<"baseUrl">, Text<"timeZone">,
                  StateArg<collaboration::CollaborationState>>("shared_google_auth"),
    // 19
    sync_command<screen_capture_stop, WindowArg, OptionalText<"session">, OptionalText<"picker">,
                 StateArg<Captures>>("screen_capture_stop"),
    sync_command<annotation_displays, WindowArg>("annotation_displays"),
    staged_command<show_mention_notice, AppArg, WindowArg, NoticeArg<"notice">, StateArg<Notices>>(
        "show_mention_notice"),
    staged_command<open_meeting_window, AppArg, Text<"org">, Text<"channel">, Flag<"video">,
                   Text<"id">, OptionalText<"theme">>("open_meeting_window"),
    // 20
    async_command<updates::list_update_channels_command, AppArg, WindowArg>("list_update_channels"),
    async_command<updates::check_channel_update_command, AppArg, WindowArg, Text<"channel">,
                  Flag<"switching">>("check_channel_update"),
    staged_command<screen_capture_start, WindowArg, AppArg, Text<"picker">, Text<"source">,
                   Text<"session">, Channel<"frames">, StateArg<Captures>>("screen_capture_start"),
    lane_command<desktop_device_names, AppArg, WindowArg, Text<"userId">, OptionalTextMap<"names">,
                 StateArg<collaboration::CollaborationState>>("desktop_device_names"),
    sync_command<clear_mention_notice, AppArg, WindowArg, StateArg<Notices>>(
        "clear_mention_notice"),
    sync_command<collaboration::shared_google_cancel, StateArg<collaboration::CollaborationState>>(
        "shared_google_cancel"),
    // 21
    sync_command<finish_mention_notice, AppArg, WindowArg, Text<"message">, Flag<"open">,
                 StateArg<Notices>>("finish_mention_notice"),
    // 22
    async_command<updates::resolve_update_channel_command, AppArg, WindowArg>(
        "resolve_update_channel"),
    sync_command<screen_capture_sources, WindowArg, Text<"picker">, StateArg<Captures>>(
        "screen_capture_sources"),
    sync_command<get_annotation_overlay, WindowArg, StateArg<OverlayState>>(
        "get_annotation_overlay"),
    async_command<collaboration::shared_hosting_billing, Text<"org">, Text<"kind">,
                  StateArg<collaboration::CollaborationState>>("shared_hosting_billing"),
    // 23
    sync_command<updates::subscribe_update_events, WindowArg, AppArg, StateArg<Subscription>>(
        "subscribe_update_events"),
    staged_command<show_annotation_overlay, WindowArg, Text<"shareId">, Unsigned<"display">,
                   StateArg<OverlayState>>("show_annotation_overlay"),
    staged_command<hide_annotation_overlay, WindowArg, Text<"shareId">, StateArg<OverlayState>>(
        "hide_annotation_overlay"),
    // 24
    async_command<cleanup_update_downloads, AppArg, WindowArg>("cleanup_update_downloads"),
    // 25
    sync_command<update_annotation_overlay, WindowArg, Text<"shareId">, JsonValue<"marks">,
                 StateArg<OverlayState>>("update_annotation_overlay"),
    staged_command<collaboration::shared_leave_organization,
                   StateArg<collaboration::CollaborationState>>("shared_leave_organization"),
    // 26
    async_command<collaboration::shared_select_organization, AppArg, Text<"org">,
                  StateArg<collaboration::CollaborationState>>("shared_select_organization"),
};

// Bounds of the name lengths in the table. They size kRanges and guard the lookup, and an
// assertion below ties them to the first and last entry.
constexpr std::size_t kShortest = 12;
constexpr std::size_t kLongest = 26;

// For each name length, the range of the table that holds the names of that length.
constexpr auto kRanges = [] {
  // Indexed directly by length, hence one slot more than kLongest. Every slot starts as {0, 0}, an
  // empty range. A name longer than kLongest would index past the array, which stops the build
  // because this runs at compile time.
  std::array<std::pair<std::size_t, std::size_t>, kLongest + 1> ranges{};
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    auto& range = ranges[kCommands[i].name.size()];
    // Equal ends mean that no name of this length has been seen, so the range opens at i; the next
    // line then moves its end past i. For 16 bytes the first name is at index 5, giving {5, 6},
    // and the three that follow stretch it to {5, 9}. Index 0 works too: {0, 0} becomes {0, 1}.
    if (range.first == range.second) range = {i, i};
    range.second = i + 1;
  }
  return ranges;
}();

// Adding or removing a command has to change this number as well, so an entry cannot get lost or
// slip in unnoticed.
static_assert(kCommands.size() == 41);
// The one gap between the shortest and the longest name. Its slot keeps the initial {0, 0}, so a
// lookup of 13 bytes compares nothing. A first command of that length needs this assertion
// removed.
static_assert(kRanges[13].first == kRanges[13].second, "no command name has 13 bytes");
// Lengths must never fall from one entry to the next. Each range runs from the first to the last
// name of its length, so a misplaced entry would stretch it over other groups and cost needless
// comparisons. Once the order holds, the first entry is the shortest and the last the longest, so
// checking these two is enough to prove both constants.
static_assert([] {
  for (std::size_t i = 1; i < kCommands.size(); ++i) {
    if (kCommands[i - 1].name.size() > kCommands[i].name.size()) return false;
  }
  return kCommands.front().name.size() == kShortest && kCommands.back().name.size() == kLongest;
}());

}  // namespace

// Finds an entry by length first and by text second. The pointer refers to the constant table, so
// it stays valid for the whole run; a null pointer means that the program has no such command.
const CommandEntry* find_command(std::string_view name) {
  // This must come before the index below: kRanges ends at kLongest, and a longer name from a page
  // would read past it.
  if (name.size() < kShortest || name.size() > kLongest) return nullptr;
  const auto [first, last] = kRanges[name.size()];
  // Only names of the same length are compared. For "open_call_window" the range is {5, 9} and the
  // third comparison, at index 7, matches; for "idle_seconds" there is a single candidate. The
  // comparison is exact, so letter case counts.
  for (std::size_t i = first; i < last; ++i) {
    if (kCommands[i].name == name) return &kCommands[i];
  }
  return nullptr;
}

// A view of the table itself, not a copy, in the order of the entries above.
std::span<const CommandEntry> command_table() {
  return kCommands;
}

// True means that the command was found and handed over, not that it succeeded. On false the
// request has only been read, never moved from, so the caller still holds it whole and can answer
// it.
bool dispatch_command(platform::CommandRequest&& request) {
  const CommandEntry* entry = find_command(request.command);
  if (!entry) return false;
  // The request is given up here, so nothing may read it afterwards. The entry remains usable
  // because it points into the table and not into the request.
  entry->run(std::move(request));
  return true;
}

}  // namespace teamloft
