// The service requests that the web interface may send with the account's token: a fixed list of
// method and path forms. Anything else never leaves the computer.
#pragma once

#include <optional>
#include <string_view>

namespace teamloft::collaboration {

// Method compared byte for byte ("GET", "POST", "PATCH", "DELETE" only); path is what follows the
// service base, query included, never percent-decoded.
bool is_allowed_service_request(std::string_view method, std::string_view path);

// The two incident rows: `segment` is the last path segment; a "?before=" cursor allows GET only.
bool is_allowed_incident_request(std::string_view segment, std::string_view method);

// True when some character is neither an ASCII digit nor "-".
bool has_non_date_character(std::string_view text);

// Query checks (query text without its "?"): every decoded key must be one of the row's keys.
bool check_sales_board_query(std::string_view query);
bool check_records_query(std::string_view query);

}  // namespace teamloft::collaboration
