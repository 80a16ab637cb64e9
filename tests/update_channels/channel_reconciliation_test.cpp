/*
 * Checks how the channel in the settings file is reconciled with the published list, first by
 * calling reconcile_update_channel with chosen inputs, then through resolve_update_channel and
 * list_update_channels against a fake update service. A test calls start(), writes the settings
 * file, runs a command, and compares the answer with the bytes left on disk, the events sent to
 * the main window and the requests the service saw. Events and requests pile up within a test, so
 * the counts depend on the order of the steps.
 */
#include "src/update_channels/channel_reconciliation.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/update_channels/settings_fixture.h"

namespace teamloft::updates {
namespace {

using platform::Json;
using testing::FakeChannel;
using testing::FakeUpdateService;

// kListed is in the list that start() publishes and kGone is not. The JSON literals below spell
// both ids out again, so a change here has to be carried into them.
constexpr const char* kListed = "beta-0123456789abcdef";
constexpr const char* kGone = "beta-fedcba9876543210";
constexpr const char* kCallWindow = "call-4b0c2f7e-0000-4000-8000-000000000001";
constexpr std::uint32_t kHandler = 7;

// gtest builds a new fixture for each test, so the service starts with no requests and the window
// with no events.
class Reconciliation : public testing::UpdateSettingsFixture {
 protected:
  // Hides the base start(), adding the listener and a default channel list. It has to come before
  // the other helpers, which work on app(). The default version, 0.1.228, is what the version in a
  // settings file is measured against below.
  void start(std::string version = "0.1.228") {
    UpdateSettingsFixture::start(std::move(version));
    app().add_listener("main", std::string(kChannelChangedEvent), kHandler);
    service.publish_channels({{"stable", "Stable", "0.1.228"}, {kListed, "Beta", "0.2.0-beta.1"}});
  }

  SettingsLocation location() { return *update_settings_path(app()); }

  // The payloads of "teamloft-update-channel-changed" that `main` received so far.
  std::vector<std::string> events() {
    // Pumped first so that events still queued are counted. Nothing is cleared here: the result
    // covers the whole test so far.
    shell->backend->pump();
    std::vector<std::string> payloads;
    for (const auto& event : shell->backend->window("main")->events) {
      if (event.event == kChannelChangedEvent) payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  // The fake service's own certificate authority has to be passed along, or the TLS check fails
  // and the list cannot be loaded.
  UpdateServiceSettings settings() {
    UpdateServiceSettings settings;
    settings.origin = service.origin();
    settings.extra_ca_pem = service.ca_pem();
    return settings;
  }

  // Runs the command to its end and returns its result; `label` picks the window that asks.
  platform::Result<std::string> resolve(const char* label = "main") {
    return testing::run_task(
        [&] { return resolve_update_channel(app(), platform::Window(app(), label), settings()); });
  }
  platform::Result<std::vector<ReleaseChannel>> list(const char* label = "main") {
    return testing::run_task(
        [&] { return list_update_channels(app(), platform::Window(app(), label), settings()); });
  }

  FakeUpdateService service;
};

// Has to match what start() publishes, since the list test compares the fetched answer with it.
const std::vector<ReleaseChannel> kPublished = {{"stable", "Stable", "0.1.228"},
                                                {kListed, "Beta", "0.2.0-beta.1"}};

TEST_F(Reconciliation, RowsDecideTheResultTheWriteAndTheEvent) {
  // `callers` differs from `file` when the settings changed between the caller's read and the
  // taking of the lock. An absent `callers` is passed as JSON null, and an absent `after` means no
  // file may exist afterwards.
  struct Case {
    const char* name;
    std::optional<std::string> callers;  // the file when the caller read it (nothing: absent)
    std::optional<std::string> file;     // the file under the lock
    std::vector<ReleaseChannel> list;
    const char* result;
    std::optional<std::string> after;
    std::vector<std::string> events;
  };
  // A switch is complete once its version equals the running 0.1.228, whether or not it still
  // names a previous channel. `pending` says 0.1.229, so its previous channel is still the one in
  // force.
  const std::string completed = R"({"channel":"beta-0123456789abcdef","version":"0.1.228"})";
  const std::string completed_gone =
      R"({"channel":"beta-fedcba9876543210","previous":"beta-0123456789abcdef","version":"0.1.228"})";
  const std::string pending =
      R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":"0.1.229"})";
  const std::string completed_stable = R"({"channel":"stable","version":"0.1.228"})";
  // In the first two rows the file under the lock wins and is announced, though nothing is
  // written; kGone is returned there even though the list lacks it. A pending switch is likewise
  // left alone. A completed switch shrinks to the bare id, silently if the channel stays the same.
  // A beta missing from the list becomes "stable", with an event, whereas stable itself needs no
  // entry.
  const Case cases[] = {
      {"changed meanwhile",
       "\"beta-0123456789abcdef\"",
       "\"beta-fedcba9876543210\"",
       kPublished,
       kGone,
       "\"beta-fedcba9876543210\"",
       {"\"beta-fedcba9876543210\""}},
      {"made meanwhile",
       std::nullopt,
       "\"beta-0123456789abcdef\"",
       kPublished,
       kListed,
       "\"beta-0123456789abcdef\"",
       {"\"beta-0123456789abcdef\""}},
      {"pending switch", pending, pending, kPublished, kGone, pending, {}},
      {"completed, listed",
       completed,
       completed,
       kPublished,
       kListed,
       "\"beta-0123456789abcdef\"",
       {}},
      {"plain, listed",
       "\"beta-0123456789abcdef\"",
       "\"beta-0123456789abcdef\"",
       kPublished,
       kListed,
       "\"beta-0123456789abcdef\"",
       {}},
      {"no file", std::nullopt, std::nullopt, kPublished, "stable", std::nullopt, {}},
      {"plain, gone",
       "\"beta-fedcba9876543210\"",
       "\"beta-fedcba9876543210\"",
       kPublished,
       "stable",
       "\"stable\"",
       {"\"stable\""}},
      {"completed, gone",
       completed_gone,
       completed_gone,
       kPublished,
       "stable",
       "\"stable\"",
       {"\"stable\""}},
      {"completed stable, unlisted",
       completed_stable,
       completed_stable,
       {},
       "stable",
       "\"stable\"",
       {}},
      {"plain stable, unlisted", "\"stable\"", "\"stable\"", {}, "stable", "\"stable\"", {}},
  };
  start();
  for (const auto& c : cases) {
    // Clears the previous row's file, so that a row without `file` really starts with none.
    std::filesystem::remove_all(settings_folder);
    if (c.file) write_settings(*c.file);
    const Json callers = c.callers ? Json::parse(*c.callers) : Json(nullptr);
    // Earlier rows' events are still in the record; the count marks where this row's begin. The
    // first two rows send one each, so the third starts from 2.
    const auto before = events().size();
    auto result = reconcile_update_channel(app(), location(), callers, c.list);
    ASSERT_TRUE(result) << c.name << ": " << result.error_text();
    EXPECT_EQ(*result, c.result) << c.name;
    EXPECT_EQ(settings_bytes(), c.after) << c.name;
    const auto all = events();
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.events) << c.name;
  }
}

TEST_F(Reconciliation, ResolveAnswersStableWithoutTheNetwork) {
  start();
  // The file names a beta, but 0.1.229 is not the running version, so the previous channel,
  // "stable", is in force and no list is needed.
  const std::string pending =
      R"({"channel":"beta-0123456789abcdef","previous":"stable","version":"0.1.229"})";
  for (const std::optional<std::string>& file :
       {std::optional<std::string>(), std::optional(pending)}) {
    std::filesystem::remove_all(settings_folder);
    if (file) write_settings(*file);
    auto answer = resolve();
    ASSERT_TRUE(answer) << answer.error_text();
    EXPECT_EQ(*answer, "stable");
    // The file must be left as found: still absent in the first pass, and still holding the
    // pending switch in the second.
    EXPECT_EQ(settings_bytes(), file);
  }
  EXPECT_TRUE(service.requests().empty());
  EXPECT_TRUE(events().empty());
}

TEST_F(Reconciliation, ResolveKeepsAListedBetaAndDropsAGoneOne) {
  start();
  write_settings("\"beta-0123456789abcdef\"");
  auto kept = resolve();
  ASSERT_TRUE(kept) << kept.error_text();
  EXPECT_EQ(*kept, kListed);
  EXPECT_EQ(settings_bytes(), "\"beta-0123456789abcdef\"");
  EXPECT_EQ(service.request_targets(), std::vector<std::string>{"/updates/channels.json"});
  EXPECT_TRUE(events().empty());

  write_settings("\"beta-fedcba9876543210\"");
  auto dropped = resolve();
  ASSERT_TRUE(dropped) << dropped.error_text();
  EXPECT_EQ(*dropped, "stable");
  EXPECT_EQ(settings_bytes(), "\"stable\"");
  // Covers both commands, so the single payload also confirms that keeping the beta sent nothing.
  EXPECT_EQ(events(), std::vector<std::string>{"\"stable\""});
}

TEST_F(Reconciliation, ListAlwaysFetchesAndReconciles) {
  start();
  // With no file the channel is stable, which resolve answers without a request; listing has to
  // fetch all the same.
  auto answer = list();
  ASSERT_TRUE(answer) << answer.error_text();
  EXPECT_EQ(*answer, kPublished);
  EXPECT_EQ(settings_bytes(), std::nullopt);
  EXPECT_TRUE(events().empty());

  // The catalogue's extra members never reach the page.
  service.set_channel_list(testing::json_answer(
      200, R"({"channels":[{"id":"stable","label":"Stable","version":"0.1.228","notes":"x"},)"
           R"(["beta-fedcba9876543210","Old","0.1.228-beta.2"]],"generated":1})"));
  // A completed switch to a beta that the new list lacks, so listing moves the user to stable. The
  // "Old" entry is dropped because 0.1.228-beta.2 is behind 0.1.228.
  write_settings(R"({"channel":"beta-0123456789abcdef","version":"0.1.228"})");
  answer = list();
  ASSERT_TRUE(answer) << answer.error_text();
  EXPECT_EQ(*answer, (std::vector<ReleaseChannel>{{"stable", "Stable", "0.1.228"}}));
  EXPECT_EQ(settings_bytes(), "\"stable\"");
  EXPECT_EQ(events(), std::vector<std::string>{"\"stable\""});
  EXPECT_EQ(service.request_targets().size(), 2u);
}

// A list that cannot be loaded is not a list without the beta: the file must keep its channel and
// no event may go out. The 503 row carries a well-formed catalogue, so the status alone refuses
// it. The last two rows parse, and fail later for want of a usable stable version.
TEST_F(Reconciliation, FailuresOfTheChannelList) {
  start();
  write_settings("\"beta-0123456789abcdef\"");
  struct Case {
    testing::FakeRoute route;
    const char* error;
  } const cases[] = {
      {testing::json_answer(404, R"({"error":"gone"})"), "Could not load update channels."},
      {testing::json_answer(503, testing::catalogue_json({{"stable", "S", "0.1.228"}})),
       "Could not load update channels."},
      {testing::json_answer(200, R"({"channels":[]} trailing)"), "Could not load update channels."},
      {testing::json_answer(200, R"({"channels":[{"id":1,"label":"x"}]})"),
       "Could not load update channels."},
      {testing::redirect_answer(302, "/updates/elsewhere.json"), "Could not load update channels."},
      {testing::json_answer(200, R"({"channels":[]})"),
       "Could not determine the current Stable version."},
      {testing::json_answer(200, testing::catalogue_json({{"stable", "S", "0.1.228-beta.1"}})),
       "Could not determine the current Stable version."},
  };
  for (const auto& c : cases) {
    service.set_channel_list(c.route);
    // Makes the count below belong to this route alone: one request from resolve and one from
    // list.
    service.clear_requests();
    for (bool listing : {false, true}) {
      const auto error = listing ? list().error_text() : resolve().error_text();
      EXPECT_EQ(error, c.error) << c.route.status << " " << c.route.body;
    }
    // Exactly one request per command: a redirect is never followed.
    EXPECT_EQ(service.request_targets().size(), 2u);
    EXPECT_EQ(settings_bytes(), "\"beta-0123456789abcdef\"");
  }
  EXPECT_TRUE(events().empty());
}

TEST_F(Reconciliation, TheServiceIsReachedOnlyOverVerifiedTls) {
  start();
  // A beta has to be in force here, since resolve would answer "stable" without connecting at all.
  write_settings("\"beta-0123456789abcdef\"");
  UpdateServiceSettings untrusted = settings();
  untrusted.extra_ca_pem.clear();
  auto answer = testing::run_task(
      [&] { return resolve_update_channel(app(), platform::Window(app(), "main"), untrusted); });
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error_text(), "Could not load update channels.");

  testing::FakeService plain(testing::FakeScheme::http);
  UpdateServiceSettings cleartext = settings();
  cleartext.origin = plain.base_url();
  answer = testing::run_task(
      [&] { return resolve_update_channel(app(), platform::Window(app(), "main"), cleartext); });
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error_text(), "Could not load update channels.");
  // The plain HTTP server saw no request, so the refusal comes before one is sent.
  EXPECT_TRUE(plain.requests().empty());
  EXPECT_EQ(settings_bytes(), "\"beta-0123456789abcdef\"");
}

TEST_F(Reconciliation, OnlyTheMainWindowMayAsk) {
  start();
  write_settings("\"beta-0123456789abcdef\"");
  // With a beta in the file, both commands would go on to fetch the list; the empty request log
  // shows that the window is checked first.
  EXPECT_EQ(resolve(kCallWindow).error_text(), "Update settings are available in the main window.");
  EXPECT_EQ(list(kCallWindow).error_text(), "Update settings are available in the main window.");
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(Reconciliation, AnOverlongBodyIsNotAChannelList) {
  start();
  // 2,097,152 spaces after a 15-byte catalogue. Trailing spaces are valid JSON, and the empty list
  // alone would give the error about the Stable version, so the loading error shows that the
  // length decided.
  std::string padding(2u << 20, ' ');
  service.set_channel_list(testing::json_answer(200, R"({"channels":[]})" + padding));
  EXPECT_EQ(list().error_text(), "Could not load update channels.");
}

// One deadline covers the whole exchange: a list whose body trickles in, or whose head never
// comes, is given up 15 s after the request began, on the runtime's clock.
TEST_F(Reconciliation, FifteenSecondsForTheWholeExchange) {
  start();
  write_settings("\"beta-0123456789abcdef\"");
  testing::FakeRoute trickle =
      testing::json_answer(200, testing::catalogue_json({{"stable", "Stable", "0.1.228"}}));
  // Each byte comes well inside the deadline, and the trickle as a whole far past it; the pauses
  // pass on the virtual clock, one jump each.
  trickle.body_trickle = std::chrono::seconds(2);
  testing::FakeRoute silent = trickle;
  silent.body_trickle = {};
  // Sends nothing for an hour, not even the head, so a limit on the body alone would not catch it.
  silent.head_delay = std::chrono::hours(1);
  for (const auto& route : {trickle, silent}) {
    service.set_channel_list(route);
    // Opened anew for each route and before the request, so that elapsed() measures this exchange
    // only.
    platform::VirtualClockScope clock;
    EXPECT_EQ(resolve().error_text(), "Could not load update channels.");
    EXPECT_GE(clock.elapsed(), std::chrono::seconds(15));
    EXPECT_LT(clock.elapsed(), std::chrono::seconds(16));
  }
  EXPECT_EQ(settings_bytes(), "\"beta-0123456789abcdef\"");
}

}  // namespace
}  // namespace teamloft::updates
