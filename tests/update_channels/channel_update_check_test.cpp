/*
 * Tests how a release is found, downloaded, verified and installed from an update channel, using a
 * fake HTTPS service and an in-memory shell. The rule that accepts or refuses an offered version
 * is tested alone, as a table. The other tests share one fixture: a test starts the shell,
 * publishes a signed package with its manifest, and runs a check that yields a resource id. The
 * updater commands take that id, so the order is start, offer, check, then download or install.
 * The launcher given to the plugin records each launch instead of running it, and files land in a
 * temporary folder that the tests inspect.
 */
#include "src/update_channels/channel_update_check.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/plugins/updater.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/fixtures/process_memory.h"
#include "tests/fixtures/release_signer.h"
#include "tests/update_channels/settings_fixture.h"

namespace teamloft::updates {
namespace {

using platform::Json;
using testing::ReleaseSigner;
using testing::SignatureKind;

constexpr const char* kBeta = "beta-0123456789abcdef";
constexpr const char* kOtherBeta = "beta-fedcba9876543210";
// Well formed, but absent from the list that start() publishes, so the tests use it as a beta that
// has been withdrawn.
constexpr const char* kGoneBeta = "beta-00000000000000ff";
// Has to match the label that UpdateSettingsFixture::start() opens: the tests need a second window
// that exists, not merely an unknown label.
constexpr const char* kCallWindow = "call-4b0c2f7e-0000-4000-8000-000000000001";

// Dereferences the parse result unchecked, so the text must be a valid semantic version.
platform::SemanticVersion version(const char* text) {
  return *platform::parse_semantic_version(text);
}

// The context holds the published stable version, whether the channel is a beta, and whether the
// user is switching. Without switching, an offer must be newer than what runs; with it, a
// different version is enough, so 0.1.229-beta.2 may go back to 0.1.228.
TEST(ReleaseRule, BetasAheadOfStableSwitchingAndNewer) {
  struct Case {
    ReleaseRuleContext context;
    const char* running;
    const char* offered;
    bool accepted;
  };
  const ReleaseRuleContext stable{std::nullopt, false, false};
  const ReleaseRuleContext stable_switching{std::nullopt, false, true};
  const ReleaseRuleContext beta{"0.1.228", true, false};
  const ReleaseRuleContext beta_switching{"0.1.228", true, true};
  const ReleaseRuleContext beta_no_stable{std::nullopt, true, false};
  // A beta channel asks for more: the offer must be a beta ahead of the stable version.
  // 0.1.228-beta.5 precedes 0.1.228 and is refused even when switching, and with no known stable
  // version 0.1.229-beta.3 is refused too. The +build row is valid semantic versioning but not a
  // release version. Beta numbers compare as numbers, so beta.10 follows beta.9.
  const Case cases[] = {
      {stable, "0.1.228", "0.1.228", false},
      {stable_switching, "0.1.228", "0.1.228", false},
      {stable, "0.1.228", "0.1.229", true},
      {stable, "0.1.229-beta.2", "0.1.228", false},
      {stable_switching, "0.1.229-beta.2", "0.1.228", true},
      {stable, "0.1.229-beta.2", "0.1.229", true},
      {stable, "0.1.229-beta.1", "0.1.229-beta.2", true},
      {stable, "0.1.229-beta.9", "0.1.229-beta.10", true},
      {stable, "0.1.229-beta.10", "0.1.229-beta.9", false},
      {beta, "0.1.228", "0.1.229", false},
      {beta_switching, "0.1.228", "0.1.229", false},
      {beta, "0.1.228", "0.1.228-beta.5", false},
      {beta_switching, "0.1.228", "0.1.228-beta.5", false},
      {beta, "0.1.229-beta.2", "0.1.229-beta.3", true},
      {beta, "0.1.229-beta.3", "0.1.229-beta.3", false},
      {beta_switching, "0.1.229-beta.3", "0.1.229-beta.3", false},
      {beta_switching, "0.1.229-beta.3", "0.1.229-beta.1", true},
      {beta, "0.1.228", "0.1.229-beta.3+build", false},
      {beta_no_stable, "0.1.228", "0.1.229-beta.3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(accept_channel_release(c.context, version(c.running), version(c.offered)), c.accepted)
        << c.running << " -> " << c.offered << " beta=" << c.context.beta
        << " switching=" << c.context.switching;
  }
}

struct Started {
  std::string program;
  std::vector<std::string> args;
};

// Holds the service, the signing key, the package and the record of launches. The offer functions
// read `package` when they are called, so a test that wants other contents must change it first.
class ChannelUpdateCheck : public testing::UpdateSettingsFixture {
 protected:
  // Hides the base start() and calls it first, because the listener and the plugin need a running
  // app. The listener registers main for the event that changed_events() reads back.
  void start(std::string running = "0.1.228") {
    UpdateSettingsFixture::start(std::move(running));
    app().add_listener("main", std::string(kChannelChangedEvent), 1);
    platform::RecordJson settings;
    // Read by the plugin's own check command. The check() helper below passes the service's origin
    // and CA separately.
    settings["endpoints"] =
        platform::RecordJson::array({service.origin() + "/updates/latest.json"});
    settings["pubkey"] = signer.public_key_base64();
    // This mode is why the install test expects --passive as the installer's one argument.
    settings["windows"]["installMode"] = "passive";
    auto plugin = std::make_unique<platform::UpdaterPlugin>(
        settings, update_transport(),
        [this](const std::string& program, const std::vector<std::string>& args) {
          // Reports success without running anything, so an install carries on to its exit request
          // and the test can look at the recorded command.
          started.push_back({program, args});
          return platform::success();
        });
    ASSERT_TRUE(app().add_plugin(std::move(plugin)));
    // Stable equals the default running version, and both betas are ahead of it, as the release
    // rule demands of a beta.
    service.publish_channels({{"stable", "Stable", "0.1.228"},
                              {kBeta, "Beta", "0.2.0-beta.1"},
                              {kOtherBeta, "Other", "0.1.229-beta.0"}});
    // TMPDIR points into the test's own folder, so whatever appears there was left by the updater,
    // and the base TearDown() removes it with the rest.
    downloads = folder / "tmp";
    std::filesystem::create_directories(downloads);
    ::setenv("TMPDIR", downloads.c_str(), 1);
  }
  // The next SetUp() makes its folder through temp_directory_path(), which follows TMPDIR. Left
  // set, it would name a folder that the base TearDown() has removed, and that SetUp() would fail.
  void TearDown() override {
    ::unsetenv("TMPDIR");
    UpdateSettingsFixture::TearDown();
  }

  // A manifest on `channel` offering `offered`, its package signed as `kind`.
  void offer(std::string_view channel, const std::string& offered,
             SignatureKind kind = SignatureKind::Prehashed) {
    offer_signed(channel, offered, signer.sign(package, kind));
  }
  // The same with a given signature file and a scripted delivery of the package.
  void offer_signed(std::string_view channel, const std::string& offered,
                    const std::string& signature, testing::FakeRoute delivery = {}) {
    // The path follows the version: 0.1.229 is served at /packages/0.1.229.exe. In the manifest
    // the whole signature file is base64-encoded once more, so its line breaks survive as part of
    // one JSON string.
    const std::string path = "/packages/" + offered + ".exe";
    service.set_package(path, package, std::move(delivery));
    Json manifest = {
        {"version", offered},
        {"notes", "Notes for " + offered},
        {"platforms",
         {{"linux-x86_64",
           {{"url", service.origin() + path}, {"signature", testing::base64(signature)}}}}}};
    service.set_manifest(channel, testing::json_answer(200, manifest.dump()));
  }

  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. A failed
  // check is recorded and gives 0, which callers can test for.
  std::uint32_t offered_rid() {
    auto answer = check("stable", false);
    EXPECT_TRUE(answer && *answer) << answer.error_text();
    return answer && *answer ? (*answer)->rid : 0;
  }

  // The number in __CHANNEL__:N decides where the command's progress messages go, and progress(N)
  // reads them back. The 60 s wait must outlast the slowest scripted delivery, about 26 s.
  std::optional<platform::headless::PageReply> download(const char* command, std::uint32_t rid,
                                                        std::uint32_t channel) {
    return shell->backend->invoke_and_wait(
        "main", command, {{"rid", rid}, {"onEvent", "__CHANNEL__:" + std::to_string(channel)}},
        std::chrono::seconds(60));
  }

  // A channel that received nothing gives an empty list, which the tests of refused commands rely
  // on.
  std::vector<Json> progress(std::uint32_t channel) {
    std::vector<Json> messages;
    for (const auto& text : shell->backend->window("main")->channel_messages[channel]) {
      messages.push_back(Json::parse(text));
    }
    return messages;
  }

  platform::Result<std::optional<ChannelUpdate>> check(const char* channel, bool switching,
                                                       const char* label = "main") {
    // The service's certificate comes from its own CA, so the check has to be given that CA or the
    // connection would fail. The window named by `label` becomes the owner of the pending update.
    UpdateServiceSettings settings;
    settings.origin = service.origin();
    settings.extra_ca_pem = service.ca_pem();
    return testing::run_task([&] {
      return check_channel_update(app(), platform::Window(app(), label), channel, switching,
                                  settings);
    });
  }

  // Pumps the shell first so that queued events are delivered before they are read. The list
  // covers everything since start(), in order, with payloads as JSON text.
  std::vector<std::string> changed_events() {
    shell->backend->pump();
    std::vector<std::string> payloads;
    for (const auto& event : shell->backend->window("main")->events) {
      if (event.event == kChannelChangedEvent) payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  // Lists whatever is directly in the temporary folder, so an empty result means that a failed
  // download cleaned up after itself.
  std::vector<std::filesystem::path> download_folders() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(downloads)) {
      found.push_back(entry.path());
    }
    return found;
  }

  testing::FakeUpdateService service;
  ReleaseSigner signer;
  // The explicit length keeps the zero byte, at which the plain constructor would stop after 10
  // characters. 19 covers the 18 characters and the literal's terminator, so the package is 4115
  // bytes.
  std::string package = std::string("installer \x00\x01 bytes", 19) + std::string(4096, 'p');
  std::vector<Started> started;
  std::filesystem::path downloads;
};

TEST_F(ChannelUpdateCheck, RefusalsBeforeAnyRequest) {
  start();
  // The id is valid here, so the refusal is due to the window alone.
  EXPECT_EQ(check("stable", false, kCallWindow).error_text(),
            "Update settings are available in the main window.");
  // Ids are compared exactly: a display name, upper-case digits or a capital B does not pass.
  for (const char* id : {"Stable", "beta-0123456789ABCDEF", "Beta-0123456789abcdef", ""}) {
    EXPECT_EQ(check(id, false).error_text(), "Choose a published update channel.") << id;
  }
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(ChannelUpdateCheck, StableReadsOnlyTheStableManifest) {
  start();
  offer("stable", "0.1.229");
  auto answer = check("stable", false);
  ASSERT_TRUE(answer) << answer.error_text();
  ASSERT_TRUE(*answer);
  EXPECT_EQ((*answer)->channel, "stable");
  EXPECT_EQ((*answer)->version, "0.1.229");
  EXPECT_EQ((*answer)->current_version, "0.1.228");
  EXPECT_EQ((*answer)->body, "Notes for 0.1.229");
  EXPECT_EQ((*answer)->raw_json["version"], "0.1.229");
  // The text is checked from both ends because the order of members is part of the expected form.
  // Between the two lies rawJson, which carries the manifest.
  const auto record = platform::write_json((*answer)->to_record());
  EXPECT_TRUE(record.starts_with("{\"rid\":" + std::to_string((*answer)->rid) +
                                 ",\"currentVersion\":\"0.1.228\",\"version\":\"0.1.229\","
                                 "\"body\":\"Notes for 0.1.229\",\"rawJson\":{"))
      << record;
  EXPECT_TRUE(record.ends_with(",\"channel\":\"stable\"}")) << record;
  // A stable check does not fetch the channel list. It also saves nothing, so the settings folder
  // is not even created.
  EXPECT_EQ(service.request_targets(), std::vector<std::string>{"/updates/latest.json"});
  EXPECT_FALSE(std::filesystem::exists(settings_folder));
  EXPECT_TRUE(platform::window_resource(app(), "main", (*answer)->rid));

  offer("stable", "0.1.228");
  // The running version itself is no update, even when switching. That is a success holding an
  // empty value, not an error.
  for (bool switching : {false, true}) {
    auto none = check("stable", switching);
    ASSERT_TRUE(none) << none.error_text();
    EXPECT_FALSE(*none);
  }
}

TEST_F(ChannelUpdateCheck, PublishedAndUnpublishedBetas) {
  start();
  offer(kBeta, "0.2.0-beta.1");
  offer(kOtherBeta, "0.1.229-beta.0");
  // Not used by the next two checks; the fallback further down lands on this manifest.
  offer("stable", "0.1.229");

  // The id is on the list, so it is used as asked although no channel is saved. The list is read
  // before the beta's manifest.
  auto published = check(kBeta, false);
  ASSERT_TRUE(published && *published) << published.error_text();
  EXPECT_EQ((*published)->channel, kBeta);
  EXPECT_EQ(service.request_targets(),
            (std::vector<std::string>{"/updates/channels.json",
                                      "/updates/channels/beta-0123456789abcdef/latest.json"}));
  EXPECT_FALSE(std::filesystem::exists(settings_folder));

  service.clear_requests();
  // Switching is an explicit choice, so a missing beta is an error and not a silent move to
  // stable. It is refused on the list alone, before any manifest is read.
  EXPECT_EQ(check(kGoneBeta, true).error_text(),
            "This beta channel is no longer available. Choose Stable.");
  EXPECT_EQ(service.request_targets(), std::vector<std::string>{"/updates/channels.json"});

  // Not switching: the saved channel decides, reconciled with the list.
  write_settings("\"beta-00000000000000ff\"");
  service.clear_requests();
  // The saved beta is gone as well, so the check settles on stable, rewrites the settings file and
  // announces the change once.
  auto fallback = check(kGoneBeta, false);
  ASSERT_TRUE(fallback && *fallback) << fallback.error_text();
  EXPECT_EQ((*fallback)->channel, "stable");
  EXPECT_EQ(settings_bytes(), "\"stable\"");
  EXPECT_EQ(changed_events(), std::vector<std::string>{"\"stable\""});
  EXPECT_EQ(service.request_targets(),
            (std::vector<std::string>{"/updates/channels.json", "/updates/latest.json"}));

  write_settings("\"beta-fedcba9876543210\"");
  // The saved beta is still listed, so it replaces the missing one that was asked for.
  auto other = check(kGoneBeta, false);
  ASSERT_TRUE(other && *other) << other.error_text();
  EXPECT_EQ((*other)->channel, kOtherBeta);
  EXPECT_EQ((*other)->version, "0.1.229-beta.0");
}

TEST_F(ChannelUpdateCheck, FailuresOfTheManifestAndTheList) {
  start();
  service.set_manifest("stable", testing::json_answer(404, R"({"error":"none"})"));
  EXPECT_EQ(check("stable", false).error_text(), "Could not check this update channel.");
  // A manifest that arrives but holds no usable version gives the same message as one that is
  // missing.
  service.set_manifest("stable", testing::json_answer(200, R"({"version":"x"})"));
  EXPECT_EQ(check("stable", false).error_text(), "Could not check this update channel.");
  // A beta check needs the list first, so it fails with the list's own message before it reaches a
  // manifest.
  service.set_channel_list(testing::json_answer(503, "{}"));
  EXPECT_EQ(check(kBeta, false).error_text(), "Could not load update channels.");
}

// Started once the head is in, with the announced size; a Progress for each part, in order,
// adding up to the package; Finished last.
void expect_progress_of(const std::vector<Json>& messages, std::size_t size,
                        std::size_t at_least_parts) {
  // The 2 stands for Started and Finished. Stopping here also keeps front() and back() from being
  // called on an empty list.
  ASSERT_GE(messages.size(), 2 + at_least_parts);
  EXPECT_EQ(messages.front(), Json::parse(R"({"event":"Started","data":{"contentLength":)" +
                                          std::to_string(size) + "}}"));
  EXPECT_EQ(messages.back(), Json::parse(R"({"event":"Finished"})"));
  std::size_t received = 0;
  // Skips the first and last message: with three messages only index 1 is added up.
  for (std::size_t i = 1; i + 1 < messages.size(); ++i) {
    ASSERT_EQ(messages[i]["event"], "Progress") << messages[i];
    received += messages[i]["data"]["chunkLength"].get<std::size_t>();
  }
  EXPECT_EQ(received, size);
}

TEST_F(ChannelUpdateCheck, DownloadVerifiesThenInstallStartsTheInstaller) {
  start();
  offer("stable", "0.1.229");
  const auto reply = download("plugin:updater|download_and_install", offered_rid(), 9);
  ASSERT_TRUE(reply);
  ASSERT_TRUE(reply->ok) << reply->json_text;
  expect_progress_of(progress(9), package.size(), 1);

  // The installer and its .sig file share one folder, whose name begins with the product and the
  // version.
  const auto folders = download_folders();
  ASSERT_EQ(folders.size(), 1u);
  const auto name = folders[0].filename().string();
  EXPECT_TRUE(name.starts_with("Teamloft-0.1.229-updater-")) << name;
  const auto installer = folders[0] / "Teamloft-0.1.229-installer.exe";
  EXPECT_TRUE(std::filesystem::exists(installer.string() + ".sig"));
  // Mode 0700: the owner can run the installer, and other users can neither read nor replace its
  // contents.
  EXPECT_EQ(std::filesystem::status(installer).permissions(), std::filesystem::perms::owner_all);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, installer.string());
  EXPECT_EQ(started[0].args, std::vector<std::string>{"--passive"});
  EXPECT_EQ(shell->backend->exit_requests(), std::vector<int>{0});
  // The installer runs from the folder: it outlives the pending update.
  shell.reset();
  EXPECT_TRUE(std::filesystem::exists(installer));
}

TEST_F(ChannelUpdateCheck, APackageSlowerThanTheChecksLimitArrivesInPartsAndInstalls) {
  start();
  // 48 MiB over some 26 s: at no moment silent for long, but far past the check's 15 s.
  package = std::string(48u << 20, '\0');
  // Marks each 4096-byte block with its number modulo 256, so neighbouring blocks differ and a
  // lost or swapped one would break the signature.
  for (std::size_t i = 0; i < package.size(); i += 4096) package[i] = static_cast<char>(i >> 12);
  testing::FakeRoute trickle;
  trickle.body_trickle = std::chrono::milliseconds(800);
  // 48 MiB in 32 parts is 1.5 MiB each. At 0.8 s apart that takes 25.6 s, just over the 25 s
  // expected below.
  trickle.trickle_bytes = package.size() / 32;
  offer_signed("stable", "0.1.229", signer.sign(package, SignatureKind::Prehashed), trickle);
  const auto rid = offered_rid();

  // Measured after the check, when the service already holds its package, so only the growth
  // during the download counts.
  const auto before = testing::resident_bytes();
  ASSERT_TRUE(testing::reset_peak_resident());
  platform::VirtualClockScope clock;
  const auto reply = download("plugin:updater|download_and_install", rid, 5);
  // Read straight after the download, before the tests below parse messages and add memory of
  // their own.
  const auto peak = testing::peak_resident_bytes();
  ASSERT_TRUE(reply);
  ASSERT_TRUE(reply->ok) << reply->json_text;
  EXPECT_GT(clock.elapsed(), std::chrono::seconds(25));
  expect_progress_of(progress(5), package.size(), 32);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(started[0].program), package.size());
  // The package goes to its file as it arrives; only a part at a time is held.
  EXPECT_LT(peak, before + (16u << 20)) << "grew by " << (peak - before) / 1024 << " KiB";
}

TEST_F(ChannelUpdateCheck, AStalledBodyEndsAtTheSilenceLimitAndLeavesNothing) {
  start();
  testing::FakeRoute stall;
  // The pause comes before the first part, so the silence limit strikes when only Started has been
  // sent.
  stall.body_trickle = std::chrono::seconds(45);
  stall.trickle_bytes = package.size() / 2;
  offer_signed("stable", "0.1.229", signer.sign(package, SignatureKind::Prehashed), stall);
  const auto rid = offered_rid();

  platform::VirtualClockScope clock;
  const auto reply = download("plugin:updater|download", rid, 4);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value(), "Could not download the update.");
  // Between the limit and 45 s: the download was ended by the limit and not by the next part
  // arriving.
  EXPECT_GE(clock.elapsed(), platform::kPackageSilenceLimit);
  EXPECT_LT(clock.elapsed(), std::chrono::seconds(45));
  const auto messages = progress(4);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["event"], "Started");
  EXPECT_TRUE(download_folders().empty());
}

TEST_F(ChannelUpdateCheck, AFailedAnswerIsNeverStarted) {
  start();
  testing::FakeRoute missing;
  // The status is judged before anything is announced, so the page sees no Started and no folder
  // is left.
  missing.status = 404;
  offer_signed("stable", "0.1.229", signer.sign(package, SignatureKind::Prehashed), missing);
  const auto reply = download("plugin:updater|download", offered_rid(), 6);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value(), "Could not download the update.");
  EXPECT_TRUE(progress(6).empty());
  EXPECT_TRUE(download_folders().empty());
}

TEST_F(ChannelUpdateCheck, OneDownloadOrInstallOfAnOfferAtATime) {
  start();
  testing::FakeRoute trickle;
  trickle.body_trickle = std::chrono::seconds(1);
  // Rounds up to four parts: 4115 / 4 + 1 is 1029, giving three parts of 1029 bytes and one of
  // 1028. Without the 1, three bytes would be left for a fifth.
  trickle.trickle_bytes = package.size() / 4 + 1;
  offer_signed("stable", "0.1.229", signer.sign(package, SignatureKind::Prehashed), trickle);
  const auto rid = offered_rid();

  platform::VirtualClockScope clock;
  // Invoked without waiting, so this download is still running while the loop below tries the
  // other commands.
  auto first = shell->backend->invoke("main", "plugin:updater|download",
                                      {{"rid", rid}, {"onEvent", "__CHANNEL__:1"}});
  for (const char* command : {"plugin:updater|download", "plugin:updater|download_and_install",
                              "plugin:updater|install"}) {
    // Refused commands report on channel 2, apart from the running download on channel 1, so stray
    // progress from them would show.
    const auto refused = download(command, rid, 2);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok) << command;
    EXPECT_EQ(refused->value(), "This update is already being downloaded or installed.");
  }
  ASSERT_TRUE(
      shell->backend->run_until([&] { return first->has_value(); }, std::chrono::seconds(60)));
  EXPECT_TRUE((*first)->ok) << (*first)->json_text;
  EXPECT_TRUE(progress(2).empty());
  // Free again once the download has ended.
  const auto install =
      shell->backend->invoke_and_wait("main", "plugin:updater|install", {{"rid", rid}});
  ASSERT_TRUE(install);
  EXPECT_TRUE(install->ok) << install->json_text;
  // One launch, from the last install: the refused commands did not reach the launcher.
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(ChannelUpdateCheck, KeptOffersHoldOnlyWhatTheInstallNeeds) {
  start();
  // A manifest of some 0.9 MB: a long release history beside the offer.
  Json history = Json::array();
  for (int i = 0; i < 9000; ++i) {
    history.push_back({{"version", "0.0." + std::to_string(i)}, {"notes", std::string(66, 'n')}});
  }
  Json manifest = {
      {"version", "0.1.229"},
      {"history", std::move(history)},
      {"platforms",
       {{"linux-x86_64",
         {{"url", service.origin() + "/packages/p.exe"},
          {"signature", testing::base64(signer.sign(package, SignatureKind::Prehashed))}}}}}};
  const std::string document = manifest.dump();
  // The size matters for the limit below. 20 documents of 850,000 bytes are 17.0 MB, just over 16
  // MiB (16.8 MB), so keeping even the bare text of each would fail the test.
  ASSERT_GT(document.size(), 850'000u);
  service.set_manifest("stable", testing::json_answer(200, document));
  ASSERT_TRUE(offered_rid());  // what a first check leaves in the allocator is no offer's

  // Freed memory goes back to the system before each reading: what stays is what is kept.
  ::malloc_trim(0);
  const auto before = testing::resident_bytes();
  std::vector<std::uint32_t> kept;
  // offered_rid() drops the answer with its raw JSON and returns only the id, so what remains is
  // the resource held for the window.
  for (int i = 0; i < 20; ++i) kept.push_back(offered_rid());
  ::malloc_trim(0);
  const auto after = testing::resident_bytes();
  // The sizes are unsigned, so a process that shrank would otherwise wrap round to a huge growth.
  const auto grown = after > before ? after - before : 0;
  EXPECT_LT(grown, 16u << 20) << "20 offers kept " << grown / 1024 << " KiB";
  // Every offer must still be there, or the low figure could come from offers that had been
  // dropped.
  for (const auto rid : kept) EXPECT_TRUE(platform::window_resource(app(), "main", rid));
}

TEST_F(ChannelUpdateCheck, ForgedPackagesLeaveNothingOnDisk) {
  start();
  ReleaseSigner stranger;
  const std::string good = signer.sign(package, SignatureKind::Prehashed, "timestamp:1");
  // Only the signed comment changes, and its length stays the same. The signature of the package
  // itself still holds, so the second signature, which covers the comment, has to catch it.
  std::string edited = good;
  edited.replace(edited.find("timestamp:1"), 11, "timestamp:9");
  // A genuine prehashed signature relabelled as the legacy form, over a package that is the
  // 64 bytes of the digest it signs.
  platform::MinisignHasher hasher;
  hasher.update(package);
  const auto digest = hasher.finish();
  const std::string digest_package(reinterpret_cast<const char*>(digest.data()), digest.size());
  std::string relabelled = good;
  // The second line of a minisign file is the signature. Its first two bytes name the form: ED is
  // prehashed and Ed is legacy, so changing byte 1 relabels it.
  const auto line_start = relabelled.find('\n') + 1;
  const auto line_end = relabelled.find('\n', line_start);
  auto line = *platform::decode_base64(relabelled.substr(line_start, line_end - line_start));
  line[1] = 'd';
  relabelled.replace(line_start, line_end - line_start, testing::base64(line));
  // In order: a signature over other bytes, a legacy one from another key, an edited comment, a
  // legacy one from the right key, and the relabelled one. The fourth shows that the legacy form
  // is refused even when the key is right.
  struct Case {
    std::string package;
    std::string signature;
  } const cases[] = {{package, signer.sign(package + "x", SignatureKind::Prehashed)},
                     {package, stranger.sign(package, SignatureKind::Legacy)},
                     {package, edited},
                     {package, signer.sign(package, SignatureKind::Legacy)},
                     {digest_package, relabelled}};
  for (const auto& [served, signature] : cases) {
    Json manifest = {{"version", "0.1.229"},
                     {"platforms",
                      {{"linux-x86_64",
                        {{"url", service.origin() + "/packages/p.exe"},
                         {"signature", testing::base64(signature)}}}}}};
    service.set_manifest("stable", testing::json_answer(200, manifest.dump()));
    service.set_package("/packages/p.exe", served);
    // The check does not judge the package, so a forged one is still offered; the refusal comes
    // with the download.
    auto answer = check("stable", false);
    ASSERT_TRUE(answer && *answer) << answer.error_text();
    // The second command gets the signature message and not the one about a running download, so a
    // failure frees the offer again.
    for (const char* command : {"plugin:updater|download", "plugin:updater|download_and_install"}) {
      const auto reply = shell->backend->invoke_and_wait(
          "main", command, {{"rid", (*answer)->rid}, {"onEvent", "__CHANNEL__:3"}});
      ASSERT_TRUE(reply);
      EXPECT_FALSE(reply->ok);
      EXPECT_EQ(reply->value(), "The update's signature is not valid.");
    }
    // No verified download exists for this offer, so there is nothing to install.
    const auto install = shell->backend->invoke_and_wait("main", "plugin:updater|install",
                                                         {{"rid", (*answer)->rid}});
    ASSERT_TRUE(install);
    EXPECT_FALSE(install->ok);
  }
  EXPECT_TRUE(download_folders().empty());
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(shell->backend->exit_requests().empty());
}

TEST_F(ChannelUpdateCheck, TheConfiguredCheckTrustsOnlyTheSystemsAuthorities) {
  start();
  // An offer that check() would return, so the failure below is not for want of a newer version.
  offer("stable", "0.1.229");
  // The plugin's own check reads the configured endpoint; the test service's CA is not trusted.
  const auto reply = shell->backend->invoke_and_wait("main", "plugin:updater|check");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value(), "Could not check for updates.");
}

TEST_F(ChannelUpdateCheck, PendingUpdatesBelongToTheirWindow) {
  start();
  offer("stable", "0.1.229");
  auto answer = check("stable", false);
  ASSERT_TRUE(answer && *answer);
  // An id is looked up together with its window, so the right number from another window finds
  // nothing.
  EXPECT_FALSE(platform::window_resource(app(), kCallWindow, (*answer)->rid));
  const auto reply = shell->backend->invoke_and_wait(kCallWindow, "plugin:updater|install",
                                                     {{"rid", (*answer)->rid}});
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);

  // The page releases it through the resource group; then it is gone.
  auto close = [&](const char* label) {
    return *shell->backend->invoke_and_wait(label, "plugin:resources|close",
                                            {{"rid", (*answer)->rid}});
  };
  const std::string gone = "Resource " + std::to_string((*answer)->rid) + " does not exist.";
  // Another window's id gets the same answer as one that no longer exists, and the attempt leaves
  // the resource open for main.
  EXPECT_EQ(close(kCallWindow).value(), gone);
  EXPECT_TRUE(close("main").ok);
  EXPECT_FALSE(platform::window_resource(app(), "main", (*answer)->rid));
  const auto again = close("main");
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.value(), gone);

  // A destroyed window's pending updates go with it.
  auto kept = check("stable", false);
  ASSERT_TRUE(kept && *kept);
  ASSERT_TRUE(platform::window_resource(app(), "main", (*kept)->rid));
  ASSERT_TRUE(platform::Window(app(), "main").destroy());
  shell->backend->pump();
  EXPECT_FALSE(platform::window_resource(app(), "main", (*kept)->rid));
}

}  // namespace
}  // namespace teamloft::updates
