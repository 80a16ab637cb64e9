// The shell's command-access authority: admits or refuses each page call by the command-grant
// table before any command runs.
//
// The rule, in order:
//  - The page's fetch of byte-channel data is not a command call: it is served by the scheme
//    handler and never reaches this authority, so it is always admitted.
//  - A key without the "plugin:" prefix names one of the program's own commands. With the gating
//    flag clear it is admitted from every page of the application's origin, whatever the window;
//    the command itself decides whether that window may use it.
//  - Otherwise (and for any page of another origin) a key with a matching denial is refused; then
//    the key's grant records are taken and those whose execution context matches the page's
//    origin and whose webview or window patterns match the label are selected. None selected, or
//    no entry for the key: refused with "Command {} not allowed by ACL".
//
// The tables are fixed when the authority is made and only read afterwards, so concurrent checks
// need no lock.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/webview/acl.h"
#include "platform/webview/app.h"

namespace platform {

// A glob over a whole label: "*" stands for any run of characters (the empty run included);
// every other character must match itself, case included.
class LabelPattern {
 public:
  explicit LabelPattern(std::string_view glob);
  bool matches(std::string_view label) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The page a call comes from.
struct CallOrigin {
  bool app_origin = false;
  std::string url;  // the page's URL when it is not of the application's origin
};

struct AccessDecision {
  bool admitted = false;
  std::vector<const GrantRecord*> matched;  // the records that admitted a built-in command
};

class GrantAccessAuthority final : public AccessAuthority {
 public:
  explicit GrantAccessAuthority(AccessConfiguration configuration);
  // The compiled records point into the held configuration.
  GrantAccessAuthority(const GrantAccessAuthority&) = delete;
  GrantAccessAuthority& operator=(const GrantAccessAuthority&) = delete;

  // The shell's check: the webview carries its window's label in this shell.
  std::optional<std::string> check(std::string_view window_label, bool app_origin,
                                   std::string_view command_key) const override;

  // The whole rule, with the webview's label apart from the window's.
  AccessDecision decide(std::string_view command_key, std::string_view window_label,
                        std::string_view webview_label, const CallOrigin& origin) const;

  const AccessConfiguration& configuration() const { return configuration_; }

 private:
  struct CompiledRecord {
    const GrantRecord* record;
    std::vector<LabelPattern> windows;
    std::vector<LabelPattern> webviews;
    std::vector<LabelPattern> remote_urls;
  };
  using CompiledTable = std::map<std::string, std::vector<CompiledRecord>, std::less<>>;

  static CompiledTable compile(const CommandGrantTable& table);
  static bool selects(const CompiledRecord& record, std::string_view window_label,
                      std::string_view webview_label, const CallOrigin& origin);

  AccessConfiguration configuration_;
  CompiledTable grants_;
  CompiledTable denials_;
};

// The page's rejection text for a refused call.
std::string access_refusal(std::string_view command_key);

}  // namespace platform
