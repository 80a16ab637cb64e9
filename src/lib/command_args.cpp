/*
 * Reads a mention notice in three steps, each with its own error: the lookup, whose error passes
 * unchanged, then presence, then shape, whose error carries the parser's text.
 */
#include "src/lib/command_args.h"

namespace teamloft {

platform::Result<Notice> read_notice(const platform::CommandRequest& request,
                                     std::string_view key) {
  auto value = platform::find_argument(request, key);
  if (!value) return value.error();
  if (!*value) return platform::missing_argument(request, key);
  auto notice = read_notice_arg(**value);
  if (!notice) return platform::invalid_argument(request, key, notice.error_text());
  return std::move(notice).value();
}

}  // namespace teamloft
