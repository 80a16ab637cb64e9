/*
 * Turns an HTTP answer into a JSON value or an error sentence; the reading coroutine leaves all
 * but 204 and failed reads to interpret_service_answer.
 */
#include "src/collaboration/service_client.h"

namespace teamloft::collaboration {

platform::Result<platform::Json> interpret_service_answer(unsigned status, std::string_view body) {
  if (status == 204) return platform::Json(nullptr);
  // Parsing comes before the status test, so a 500 with a body that is not JSON reports an invalid
  // response.
  auto value = platform::parse_json(body, kServiceAnswerSizeLimit);
  if (!value) return platform::error(kInvalidServiceResponse);
  if (status >= 200 && status <= 299) return std::move(*value);
  if (value->is_object()) {
    const auto message = value->find("error");
    // A missing "error" or one that is not a string falls through to the general sentence.
    if (message != value->end() && message->is_string()) {
      return platform::error(message->get<std::string>());
    }
  }
  return platform::error(kServiceCouldNotComplete);
}

platform::Task<platform::Result<platform::Json>> read_service_response(ServiceAnswer answer) {
  const unsigned status = answer.status();
  // A 204 has no content by definition; whatever the server put on the wire is not read.
  if (status == 204) co_return platform::Json(nullptr);
  auto body = co_await answer.read_body();
  if (!body) co_return platform::error(kInvalidServiceResponse);
  co_return interpret_service_answer(status, *body);
}

}  // namespace teamloft::collaboration
