#include "src/update_channels/channel_update_check.h"

#include <gtest/gtest.h>

#include "platform/plugins/updater.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/fixtures/release_signer.h"
#include "tests/update_channels/settings_fixture.h"

namespace teamloft::updates {
namespace {

using platform::Json;
using testing::ReleaseSigner;
using testing::SignatureKind;

constexpr const char* kBeta = "beta-0123456789abcdef";
constexpr const char* kOtherBeta = "beta-fedcba9876543210";
constexpr const char* kGoneBeta = "beta-00000000000000ff";
constexpr const char* kCallWindow = "call-4b0c2f7e-0000-4000-8000-000000000001";

platform::SemanticVersion version(const char* text) {
  return *platform::parse_semantic_version(text);
}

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

class ChannelUpdateCheck : public testing::UpdateSettingsFixture {
 protected:
  void start(std::string running = "0.1.228") {
    UpdateSettingsFixture::start(std::move(running));
    app().add_listener("main", std::string(kChannelChangedEvent), 1);
    platform::RecordJson settings;
    settings["endpoints"] =
        platform::RecordJson::array({service.origin() + "/updates/latest.json"});
    settings["pubkey"] = signer.public_key_base64();
    settings["windows"]["installMode"] = "passive";
    auto plugin = std::make_unique<platform::UpdaterPlugin>(
        settings, update_transport(),
        [this](const std::string& program, const std::vector<std::string>& args) {
          started.push_back({program, args});
          return platform::success();
        });
    ASSERT_TRUE(app().add_plugin(std::move(plugin)));
    service.publish_channels({{"stable", "Stable", "0.1.228"},
                              {kBeta, "Beta", "0.2.0-beta.1"},
                              {kOtherBeta, "Other", "0.1.229-beta.0"}});
    downloads = folder / "tmp";
    std::filesystem::create_directories(downloads);
    ::setenv("TMPDIR", downloads.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("TMPDIR");
    UpdateSettingsFixture::TearDown();
  }

  // A manifest on `channel` offering `offered`, its package signed as `kind`.
  void offer(std::string_view channel, const std::string& offered,
             SignatureKind kind = SignatureKind::Prehashed) {
    const std::string path = "/packages/" + offered + ".exe";
    service.set_package(path, package);
    Json manifest = {{"version", offered},
                     {"notes", "Notes for " + offered},
                     {"platforms",
                      {{"linux-x86_64",
                        {{"url", service.origin() + path},
                         {"signature", testing::base64(signer.sign(package, kind))}}}}}};
    service.set_manifest(channel, testing::json_answer(200, manifest.dump()));
  }

  platform::Result<std::optional<ChannelUpdate>> check(const char* channel, bool switching,
                                                       const char* label = "main") {
    UpdateServiceSettings settings;
    settings.origin = service.origin();
    settings.extra_ca_pem = service.ca_pem();
    return testing::run_task([&] {
      return check_channel_update(app(), platform::Window(app(), label), channel, switching,
                                  settings);
    });
  }

  std::vector<std::string> changed_events() {
    shell->backend->pump();
    std::vector<std::string> payloads;
    for (const auto& event : shell->backend->window("main")->events) {
      if (event.event == kChannelChangedEvent) payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  std::vector<std::filesystem::path> download_folders() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(downloads)) {
      found.push_back(entry.path());
    }
    return found;
  }

  testing::FakeUpdateService service;
  ReleaseSigner signer;
  std::string package = std::string("installer \x00\x01 bytes", 19) + std::string(4096, 'p');
  std::vector<Started> started;
  std::filesystem::path downloads;
};

TEST_F(ChannelUpdateCheck, RefusalsBeforeAnyRequest) {
  start();
  EXPECT_EQ(check("stable", false, kCallWindow).error_text(),
            "Update settings are available in the main window.");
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
  const auto record = platform::write_json((*answer)->to_record());
  EXPECT_TRUE(record.starts_with("{\"rid\":" + std::to_string((*answer)->rid) +
                                 ",\"currentVersion\":\"0.1.228\",\"version\":\"0.1.229\","
                                 "\"body\":\"Notes for 0.1.229\",\"rawJson\":{"))
      << record;
  EXPECT_TRUE(record.ends_with(",\"channel\":\"stable\"}")) << record;
  EXPECT_EQ(service.request_targets(), std::vector<std::string>{"/updates/latest.json"});
  EXPECT_FALSE(std::filesystem::exists(settings_folder));
  EXPECT_TRUE(platform::window_resource(app(), "main", (*answer)->rid));

  offer("stable", "0.1.228");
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
  offer("stable", "0.1.229");

  auto published = check(kBeta, false);
  ASSERT_TRUE(published && *published) << published.error_text();
  EXPECT_EQ((*published)->channel, kBeta);
  EXPECT_EQ(service.request_targets(),
            (std::vector<std::string>{"/updates/channels.json",
                                      "/updates/channels/beta-0123456789abcdef/latest.json"}));
  EXPECT_FALSE(std::filesystem::exists(settings_folder));

  service.clear_requests();
  EXPECT_EQ(check(kGoneBeta, true).error_text(),
            "This beta channel is no longer available. Choose Stable.");
  EXPECT_EQ(service.request_targets(), std::vector<std::string>{"/updates/channels.json"});

  // Not switching: the saved channel decides, reconciled with the list.
  write_settings("\"beta-00000000000000ff\"");
  service.clear_requests();
  auto fallback = check(kGoneBeta, false);
  ASSERT_TRUE(fallback && *fallback) << fallback.error_text();
  EXPECT_EQ((*fallback)->channel, "stable");
  EXPECT_EQ(settings_bytes(), "\"stable\"");
  EXPECT_EQ(changed_events(), std::vector<std::string>{"\"stable\""});
  EXPECT_EQ(service.request_targets(),
            (std::vector<std::string>{"/updates/channels.json", "/updates/latest.json"}));

  write_settings("\"beta-fedcba9876543210\"");
  auto other = check(kGoneBeta, false);
  ASSERT_TRUE(other && *other) << other.error_text();
  EXPECT_EQ((*other)->channel, kOtherBeta);
  EXPECT_EQ((*other)->version, "0.1.229-beta.0");
}

TEST_F(ChannelUpdateCheck, FailuresOfTheManifestAndTheList) {
  start();
  service.set_manifest("stable", testing::json_answer(404, R"({"error":"none"})"));
  EXPECT_EQ(check("stable", false).error_text(), "Could not check this update channel.");
  service.set_manifest("stable", testing::json_answer(200, R"({"version":"x"})"));
  EXPECT_EQ(check("stable", false).error_text(), "Could not check this update channel.");
  service.set_channel_list(testing::json_answer(503, "{}"));
  EXPECT_EQ(check(kBeta, false).error_text(), "Could not load update channels.");
}

TEST_F(ChannelUpdateCheck, DownloadVerifiesInMemoryThenInstallStartsTheInstaller) {
  for (auto kind : {SignatureKind::Legacy, SignatureKind::Prehashed}) {
    shell.reset();
    started.clear();
    start();
    std::filesystem::remove_all(downloads);
    std::filesystem::create_directories(downloads);
    offer("stable", "0.1.229", kind);
    auto answer = check("stable", false);
    ASSERT_TRUE(answer && *answer) << answer.error_text();
    const auto rid = (*answer)->rid;

    const auto reply =
        shell->backend->invoke_and_wait("main", "plugin:updater|download_and_install",
                                        {{"rid", rid}, {"onEvent", "__CHANNEL__:9"}});
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->ok) << reply->json_text;
    const auto& messages = shell->backend->window("main")->channel_messages[9];
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(Json::parse(messages[0]),
              Json::parse(R"({"event":"Started","data":{"contentLength":)" +
                          std::to_string(package.size()) + "}}"));
    EXPECT_EQ(Json::parse(messages[1])["data"]["chunkLength"], package.size());
    EXPECT_EQ(Json::parse(messages[2]), Json::parse(R"({"event":"Finished"})"));

    const auto folders = download_folders();
    ASSERT_EQ(folders.size(), 1u);
    const auto name = folders[0].filename().string();
    EXPECT_TRUE(name.starts_with("Teamloft-0.1.229-updater-")) << name;
    const auto installer = folders[0] / "Teamloft-0.1.229-installer.exe";
    EXPECT_TRUE(std::filesystem::exists(installer.string() + ".sig"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, installer.string());
    EXPECT_EQ(started[0].args, std::vector<std::string>{"--passive"});
    EXPECT_EQ(shell->backend->exit_requests(), std::vector<int>{0});
  }
}

TEST_F(ChannelUpdateCheck, ForgedPackagesLeaveNothingOnDisk) {
  start();
  ReleaseSigner stranger;
  const std::string good = signer.sign(package, SignatureKind::Prehashed, "timestamp:1");
  std::string edited = good;
  edited.replace(edited.find("timestamp:1"), 11, "timestamp:9");
  const std::string cases[] = {signer.sign(package + "x", SignatureKind::Prehashed),
                               stranger.sign(package, SignatureKind::Legacy), edited};
  for (const auto& signature : cases) {
    Json manifest = {{"version", "0.1.229"},
                     {"platforms",
                      {{"linux-x86_64",
                        {{"url", service.origin() + "/packages/p.exe"},
                         {"signature", testing::base64(signature)}}}}}};
    service.set_manifest("stable", testing::json_answer(200, manifest.dump()));
    service.set_package("/packages/p.exe", package);
    auto answer = check("stable", false);
    ASSERT_TRUE(answer && *answer) << answer.error_text();
    for (const char* command : {"plugin:updater|download", "plugin:updater|download_and_install"}) {
      const auto reply = shell->backend->invoke_and_wait(
          "main", command, {{"rid", (*answer)->rid}, {"onEvent", "__CHANNEL__:3"}});
      ASSERT_TRUE(reply);
      EXPECT_FALSE(reply->ok);
      EXPECT_EQ(reply->value(), "The update's signature is not valid.");
    }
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
