/*
 * Decides whether a page may run a command, by looking up the command's key in a denial table and
 * a grant table. The constructor compiles both tables from the configuration it holds, turning
 * each glob list into patterns. decide() then lets program commands through early when they are
 * not gated, applies denials, and collects the grant records that fit the page's origin and
 * labels. check() wraps this for callers that have one label and want only a refusal text or
 * nothing.
 */
#include "platform/webview/access_authority.h"

#include <utility>

namespace platform {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";
constexpr std::string_view kCoreGroupPrefix = "core:";

// substr() shortens the count to what is there, so a text shorter than the prefix simply compares
// unequal.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Glob match with "*" only. Greedy with one backtrack point: when a later piece fails, the
// last star takes one more character. Linear in practice for the short labels used here.
bool glob_matches(std::string_view glob, std::string_view text) {
  std::size_t g = 0, t = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (g < glob.size() && glob[g] == '*') {
      star = g++;
      resume = t;
    } else if (g < glob.size() && glob[g] == text[t]) {
      ++g;
      ++t;
    } else if (star != std::string_view::npos) {
      // For "a*c" against "abcc" the first "c" matches too early and text is left over; the star
      // is then widened to take "bc", and the last "c" matches.
      g = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  // The text is used up, so only stars may have been left in the glob: "main*" matches "main".
  return g == glob.size();
}

std::vector<LabelPattern> compile_patterns(const std::vector<std::string>& globs) {
  std::vector<LabelPattern> patterns;
  patterns.reserve(globs.size());
  for (const auto& glob : globs) patterns.emplace_back(glob);
  return patterns;
}

// An empty list matches nothing, so a record without patterns of a kind cannot be selected through
// that kind.
bool any_matches(const std::vector<LabelPattern>& patterns, std::string_view text) {
  for (const auto& pattern : patterns) {
    if (pattern.matches(text)) return true;
  }
  return false;
}

}  // namespace

// "core:window" with "close" gives "plugin:window|close", the same key as the group "window"
// without the prefix.
std::string command_key(std::string_view group_key, std::string_view command) {
  if (starts_with(group_key, kCoreGroupPrefix)) group_key.remove_prefix(kCoreGroupPrefix.size());
  std::string key(kPluginPrefix);
  key.append(group_key).append("|").append(command);
  return key;
}

std::string access_refusal(std::string_view command_key) {
  return "Command " + std::string(command_key) + " not allowed by ACL";
}

LabelPattern::LabelPattern(std::string_view glob) : text_(glob) {}

bool LabelPattern::matches(std::string_view label) const {
  return glob_matches(text_, label);
}

// The tables are compiled from the member, as the parameter has been moved from. This relies on
// configuration_ being declared before both tables.
GrantAccessAuthority::GrantAccessAuthority(AccessConfiguration configuration)
    : configuration_(std::move(configuration)),
      grants_(compile(configuration_.grants)),
      denials_(compile(configuration_.denials)) {}

// Stores pointers to the records in `table`, which must therefore outlive the result and stay
// unmodified.
GrantAccessAuthority::CompiledTable GrantAccessAuthority::compile(const CommandGrantTable& table) {
  CompiledTable compiled;
  for (const auto& [key, records] : table) {
    auto& list = compiled[key];
    list.reserve(records.size());
    for (const auto& record : records) {
      list.push_back({&record, compile_patterns(record.window_patterns),
                      compile_patterns(record.webview_patterns),
                      compile_patterns(record.remote_urls)});
    }
  }
  return compiled;
}

namespace {

// A local record ignores its URL patterns; any other record needs a page of another origin whose
// URL matches one of them.
bool context_matches(ExecutionContext context, const std::vector<LabelPattern>& remote_urls,
                     const CallOrigin& origin) {
  if (context == ExecutionContext::Local) return origin.app_origin;
  return !origin.app_origin && any_matches(remote_urls, origin.url);
}

}  // namespace

bool GrantAccessAuthority::selects(const CompiledRecord& record, std::string_view window_label,
                                   std::string_view webview_label, const CallOrigin& origin) {
  if (!context_matches(record.record->context, record.remote_urls, origin)) return false;
  // One matching label is enough, whether it is the webview's or the window's.
  return any_matches(record.webviews, webview_label) || any_matches(record.windows, window_label);
}

AccessDecision GrantAccessAuthority::decide(std::string_view key, std::string_view window_label,
                                            std::string_view webview_label,
                                            const CallOrigin& origin) const {
  AccessDecision decision;
  const bool program_command = !starts_with(key, kPluginPrefix);
  if (program_command && origin.app_origin && !configuration_.gate_program_commands) {
    // Admitted without consulting either table, so `matched` stays empty; callers cannot read an
    // empty list as a refusal.
    decision.admitted = true;
    return decision;
  }
  if (auto denied = denials_.find(key); denied != denials_.end()) {
    for (const auto& record : denied->second) {
      // Labels are not compared for denials: one that fits the origin refuses the key in every
      // window, whatever the grants say.
      if (context_matches(record.record->context, record.remote_urls, origin)) return decision;
    }
  }
  auto granted = grants_.find(key);
  if (granted == grants_.end()) return decision;
  for (const auto& record : granted->second) {
    if (selects(record, window_label, webview_label, origin)) {
      // The search goes on after the first match, so `matched` holds every record that admits the
      // call.
      decision.matched.push_back(record.record);
    }
  }
  decision.admitted = !decision.matched.empty();
  return decision;
}

std::optional<std::string> GrantAccessAuthority::check(std::string_view window_label,
                                                       bool app_origin,
                                                       std::string_view key) const {
  // Every window of this shell holds exactly one webview, which carries the window's label.
  // A page of another origin can only match a remote record, and the shell does not pass its
  // URL here; no record of the program's configuration is remote.
  CallOrigin origin{app_origin, {}};
  if (decide(key, window_label, window_label, origin).admitted) return std::nullopt;
  return access_refusal(key);
}

}  // namespace platform
