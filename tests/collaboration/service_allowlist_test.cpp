/*
 * Runs the service allowlist's decision over tables of method and path pairs and compares each
 * answer with the row's expected one. The four tables share one parameterized test body, so a new
 * form is covered by adding a row and no test code. They are grouped by the kind of matching at
 * stake: fixed text, segments with ids, channel names, numbers and dates with fixed queries, and
 * queries whose keys are checked. Accepted and refused spellings sit side by side, so loosening or
 * tightening the match should turn a neighbouring row red. A last test calls the smaller helpers
 * directly, with only the piece of text that each of them judges.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/collaboration/service_allowlist.h"

namespace teamloft::collaboration {
namespace {

// Lowercase with hyphens; the rows derive other spellings from this one. Braces, a lowercase
// "urn:uuid:" prefix and the form without hyphens still count as an id, while kOrg.substr(1) has
// 35 characters instead of 36 and is refused.
const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Must differ from kOrg: the channel rows expect kOrg + "%3Ageneral" to pass under kOrgPath and
// kId + "%3Ageneral" to fail there. With equal ids those two rows would contradict each other.
const std::string kId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// Built from kOrg during start-up, so it has to stay below it: objects in one source file are
// initialized in the order of their definitions.
const std::string kOrgPath = "/organizations/" + kOrg;

// Rows fill this by position, so the order of the fields matters: swapping the two strings would
// still compile. The strings own their text, which lets a row be joined from temporary pieces.
struct AllowCase {
  // Matched with regard to case: "GET" passes for "/me" and "get" does not.
  std::string method;
  // The path with its query, exactly as a caller would send it and with escapes left undecoded.
  // The length edge is tried with "q=" and 4094 characters, 4096 in all, which passes; one
  // character more is refused. The number edge is 18446744073709551615, the largest unsigned
  // 64-bit value; a leading zero does no harm there, but the next number up is refused.
  std::string path;
  // The answer expected for the whole request, so one path can stand in two rows with different
  // answers: "/crm/records?" passes with GET and fails with POST.
  bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AllowCase. Without it a failing row would be shown as raw bytes instead of, say, "GET /me/".
void PrintTo(const AllowCase& c, std::ostream* out) {
  *out << c.method << " " << c.path;
}

// Empty because the rows need no set-up; the base class supplies GetParam(). The tables below
// refer to this name, and each adds its own prefix to the test names.
class Allowlist : public ::testing::TestWithParam<AllowCase> {};

// GoogleTest makes a separate test of each row, so one wrong answer does not hide the rows after
// it.
TEST_P(Allowlist, DecidesEachForm) {
  // Compares two booleans, so refusals are tested as strictly as acceptances.
  EXPECT_EQ(is_allowed_service_request(GetParam().method, GetParam().path), GetParam().allowed);
}

// Exact rows: nothing but the row's text passes.
INSTANTIATE_TEST_SUITE_P(
    ExactRows, Allowlist,
    ::testing::Values(AllowCase{"GET", "/me", true}, AllowCase{"GET", "/me/", false},
                      AllowCase{"GET", "//me", false}, AllowCase{"GET", "/me?x=1", false},
                      AllowCase{"GET", "/me?", false}, AllowCase{"POST", "/me", false},
                      AllowCase{"get", "/me", false}, AllowCase{"PUT", "/me", false},
                      AllowCase{"GET", "me", false}, AllowCase{"GET", "", false},
                      AllowCase{"POST", "/me/activity", true},
                      AllowCase{"DELETE", "/me/code-connections/github", true},
                      AllowCase{"POST", "/me/code-connections/gitlab", true},
                      AllowCase{"GET", "/me/code-connections/github", false},
                      AllowCase{"DELETE", "/me/code-connections/bitbucket", false},
                      AllowCase{"GET", "/organizations", true},
                      AllowCase{"POST", "/organizations", true},
                      AllowCase{"GET", "/organizations/", false},
                      AllowCase{"POST", "/invitations/accept", true},
                      AllowCase{"GET", "/ME", false}));

// Segment rows: segments and placeholders.
INSTANTIATE_TEST_SUITE_P(
    SegmentRows, Allowlist,
    ::testing::Values(
        AllowCase{"GET", kOrgPath + "/workspace", true},
        AllowCase{"GET", kOrgPath + "/workspace/", true},
        AllowCase{"GET", "//organizations//" + kOrg + "//workspace", true},
        AllowCase{"GET", "organizations/" + kOrg + "/workspace", false},
        AllowCase{"GET", "/Organizations/" + kOrg + "/workspace", false},
        AllowCase{"get", kOrgPath + "/workspace", false},
        AllowCase{"PUT", kOrgPath + "/workspace", false},
        AllowCase{"GET", kOrgPath + "/workspace?x=1", false},
        AllowCase{"GET", kOrgPath + "/workspace#top", false},
        AllowCase{"GET", "/organizations/{" + kOrg + "}/workspace", true},
        AllowCase{"GET", "/organizations/urn:uuid:" + kOrg + "/workspace", true},
        AllowCase{"GET", "/organizations/URN:UUID:" + kOrg + "/workspace", false},
        AllowCase{"GET", "/organizations/0f8fad5bd9cb469fa16570867728950E/workspace", true},
        AllowCase{"GET", "/organizations/" + kOrg.substr(1) + "/workspace", false},
        AllowCase{"GET", "/organizations//workspace", false},
        AllowCase{"GET", "/meeting-guests/" + kId, true},
        AllowCase{"POST", "/meeting-guests/" + kId, false},
        AllowCase{"PATCH", kOrgPath + "/members/" + kId + "/role", true},
        AllowCase{"POST", kOrgPath + "/members/" + kId + "/role", false},
        AllowCase{"DELETE", kOrgPath + "/members/" + kId, true},
        AllowCase{"DELETE", kOrgPath + "/media/" + kId, true},
        AllowCase{"GET", kOrgPath + "/expenses/" + kId + "/receipts/" + kId, true},
        AllowCase{"GET", kOrgPath + "/expenses/" + kId + "/receipts/" + kId + "/x", false}));

// {channel}: an id, or the organization segment as written followed by "%3Ageneral".
INSTANTIATE_TEST_SUITE_P(
    Channels, Allowlist,
    ::testing::Values(
        AllowCase{"POST", kOrgPath + "/channels/" + kId + "/meeting/join", true},
        AllowCase{"POST", kOrgPath + "/channels/" + kOrg + "%3Ageneral/meeting/join", true},
        AllowCase{"POST", kOrgPath + "/channels/" + kOrg + "%3ageneral/meeting/join", false},
        AllowCase{"POST", kOrgPath + "/channels/" + kOrg + ":general/meeting/join", false},
        AllowCase{"POST", kOrgPath + "/channels/" + kId + "%3Ageneral/meeting/join", false},
        AllowCase{"POST",
                  "/organizations/0F8FAD5B-D9CB-469F-A165-70867728950E/channels/" + kOrg +
                      "%3Ageneral/meeting/join",
                  false},
        AllowCase{"POST",
                  "/organizations/{" + kOrg + "}/channels/{" + kOrg + "}%3Ageneral/meeting/join",
                  true},
        AllowCase{"POST", kOrgPath + "/channels/%3Ageneral/meeting/join", false},
        AllowCase{"GET", kOrgPath + "/channels/" + kOrg + "%3Ageneral/gif-config", true}));

// {n}, {date} and the fixed-key queries.
INSTANTIATE_TEST_SUITE_P(
    NumbersDatesAndFixedQueries, Allowlist,
    ::testing::Values(
        AllowCase{"GET", kOrgPath + "/workload/2024-13-99", true},
        AllowCase{"GET", kOrgPath + "/workload/2024-1-1", false},
        AllowCase{"GET", kOrgPath + "/workload/2024-01-011", false},
        AllowCase{"GET", kOrgPath + "/workload/2024/01/01", false},
        AllowCase{"GET", kOrgPath + "/workload/2024-01-0a", false},
        AllowCase{"GET", kOrgPath + "/workload/2024-01-01?project=" + kId, true},
        AllowCase{"GET", kOrgPath + "/workload/2024-01-01?project=", false},
        AllowCase{"GET", kOrgPath + "/workload/2024-01-01?Project=" + kId, false},
        AllowCase{"POST", kOrgPath + "/resource-planning/2024-01-01", true},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/resources/" + kId + "/history/+5", true},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/resources/" + kId + "/history/-5",
                  false},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=+5", true},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=-5", false},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=", false},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=18446744073709551615",
                  true},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=018446744073709551615",
                  true},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=18446744073709551616",
                  false},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents?before=1 ", false},
        AllowCase{"POST", kOrgPath + "/projects/" + kId + "/incidents?before=1", false},
        AllowCase{"GET", kOrgPath + "/projects/" + kId + "/incidents/" + kId + "?before=7", true},
        AllowCase{"POST", kOrgPath + "/projects/" + kId + "/incidents/" + kId + "?before=7", false},
        AllowCase{"POST", kOrgPath + "/projects/" + kId + "/incidents/" + kId, true},
        AllowCase{"GET", kOrgPath + "/crm/records/" + kId + "/support?before=3", true},
        AllowCase{"GET", kOrgPath + "/assistant/actions?chatId=" + kId, true},
        AllowCase{"GET", kOrgPath + "/assistant/actions?sourceId=" + kId, true},
        AllowCase{"GET", kOrgPath + "/assistant/actions?chatid=" + kId, false},
        AllowCase{"GET", kOrgPath + "/assistant/actions?chatId=" + kId + "&x=1", false},
        AllowCase{"POST", kOrgPath + "/assistant/actions?chatId=" + kId, false}));

// Checked queries: keys decoded ("+" as space, percent escapes), values free.
INSTANTIATE_TEST_SUITE_P(
    CheckedQueries, Allowlist,
    ::testing::Values(
        AllowCase{"GET", kOrgPath + "/crm/records", true},
        AllowCase{"POST", kOrgPath + "/crm/records", true},
        AllowCase{"GET", kOrgPath + "/crm/records?", true},
        AllowCase{"GET", kOrgPath + "/crm/records?q=a+b&kind=lead", true},
        AllowCase{"GET", kOrgPath + "/crm/records?%71=x", true},
        AllowCase{"GET", kOrgPath + "/crm/records?q=a%2Fb&&limit=", true},
        AllowCase{"GET", kOrgPath + "/crm/records?q=a/b", false},
        AllowCase{"GET", kOrgPath + "/crm/records?bogus=1", false},
        AllowCase{"GET", kOrgPath + "/crm/records?Q=1", false},
        AllowCase{"GET", kOrgPath + "/crm/records?q+=1", false},
        AllowCase{"GET", kOrgPath + "/crm/records?q=1#x", false},
        AllowCase{"GET", kOrgPath + "/crm/records?attention=1", false},
        AllowCase{"POST", kOrgPath + "/crm/records?q=1", false},
        AllowCase{"POST", kOrgPath + "/crm/records?", false},
        AllowCase{"GET", kOrgPath + "/crm/records?q=" + std::string(4094, 'x'), true},
        AllowCase{"GET", kOrgPath + "/crm/records?q=" + std::string(4095, 'x'), false},
        AllowCase{"GET", kOrgPath + "/crm/sales-board?attention=1&pipelineId=2", true},
        AllowCase{"GET", kOrgPath + "/crm/sales-board?customerId=1", false},
        AllowCase{"GET", kOrgPath + "/crm/sales-board", true},
        AllowCase{"GET", kOrgPath + "/crm/summary?q=1", false}));

// The helpers take a bare query without its "?", or the tail of an incident path, so these calls
// show what must be cut off before a helper is asked.
TEST(AllowlistHelpers, AnswerAsTheirRowsNeed) {
  // The sense is the reverse of the check_ helpers below: true means that the text is bad. It is a
  // question about characters, not the calendar, in line with the row that lets 2024-13-99
  // through.
  EXPECT_FALSE(has_non_date_character("2024-01-01"));
  EXPECT_TRUE(has_non_date_character("2024-01-0a"));
  // An empty query is acceptable, which agrees with the row that allows GET on "/crm/records?"
  // with nothing after the mark.
  EXPECT_TRUE(check_records_query(""));
  // A key may be repeated. This key belongs to the records query alone: the sales-board row with
  // customerId=1 is refused.
  EXPECT_TRUE(check_records_query("customerId=1&customerId=2"));
  // The same text gets opposite answers from the two helpers, so their key lists must not be
  // merged.
  EXPECT_FALSE(check_records_query("stage=1"));
  EXPECT_TRUE(check_sales_board_query("stage=1"));
  // A lone "%" is an incomplete escape and would fail if values were decoded as keys are.
  EXPECT_TRUE(check_sales_board_query("q=%"));  // values are never looked at
  // The path piece comes first and the method second, the other way round from
  // is_allowed_service_request.
  EXPECT_TRUE(is_allowed_incident_request(kId, "POST"));
  EXPECT_TRUE(is_allowed_incident_request(kId + "?before=1", "GET"));
  // The query is tied to GET: the same id passes with POST once "?before=1" is gone.
  EXPECT_FALSE(is_allowed_incident_request(kId + "?before=1", "POST"));
  // The id alone is not enough; the method has to be one that the incident rows know.
  EXPECT_FALSE(is_allowed_incident_request(kId, "DELETE"));
}

}  // namespace
}  // namespace teamloft::collaboration
