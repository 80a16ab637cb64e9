// How the updater reaches the update service: one GET over verified TLS with no redirect followed,
// either read whole under one deadline (manifests) or streamed part by part with a limit on each
// silence instead of a total one (packages).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace platform {

// A body taken as it arrives instead of read whole.
struct StreamedBody {
  // The longest wait for the next bytes of the body.
  Clock::duration silence{};
  // Once the head is in, before any of the body: its status and announced length. A failure ends
  // the exchange with that error and the body unread.
  std::function<Result<void>(unsigned status, std::optional<std::uint64_t> length)> on_head;
  // Each part of the body in turn; a failure ends the exchange with that error.
  std::function<Result<void>(std::string_view part)> on_part;
};

struct HttpGetRequest {
  Url url;
  // Over the whole exchange; with `streamed`, over the connection and the answer's head only.
  Clock::duration timeout{};
  std::size_t body_limit = 0;
  std::string extra_ca_pem;
  std::optional<StreamedBody> streamed;
};
struct HttpGetAnswer {
  unsigned status = 0;
  std::string body;  // empty when the body was streamed
};
using HttpGet = std::function<Task<Result<HttpGetAnswer>>(HttpGetRequest)>;

}  // namespace platform
