// Once the settings lock is broken it stays broken for the process, so these cases have a test
// program of their own.
#include <gtest/gtest.h>

#include "src/update_channels/channel_reconciliation.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/update_channels/settings_fixture.h"

namespace teamloft::updates {
namespace {

class BrokenSettingsLock : public testing::UpdateSettingsFixture {};

TEST_F(BrokenSettingsLock, EveryUserAnswersWithItsSentence) {
  testing::FakeUpdateService service;
  service.publish_channels({{"stable", "Stable", "0.1.228"}});
  UpdateServiceSettings settings;
  settings.origin = service.origin();
  settings.extra_ca_pem = service.ca_pem();
  start();
  const platform::Window main(app(), "main");
  update_settings_lock().mark_broken();

  EXPECT_EQ(get_update_channel(app(), main).error_text(), "Could not read update settings.");
  EXPECT_EQ(set_update_channel(app(), main, "stable", std::nullopt, std::nullopt).error_text(),
            "Could not save update settings.");
  // "stable" in force needs no lock.
  auto stable = testing::run_task([&] { return resolve_update_channel(app(), main, settings); });
  ASSERT_TRUE(stable);
  EXPECT_EQ(*stable, "stable");
  EXPECT_TRUE(service.requests().empty());

  // The list is fetched first, then the reconciliation finds the lock broken.
  auto listed = testing::run_task([&] { return list_update_channels(app(), main, settings); });
  EXPECT_EQ(listed.error_text(), "Could not save update settings.");
  EXPECT_EQ(service.requests().size(), 1u);

  write_settings("\"beta-0123456789abcdef\"");
  auto beta = testing::run_task([&] { return resolve_update_channel(app(), main, settings); });
  EXPECT_EQ(beta.error_text(), "Could not save update settings.");
  EXPECT_EQ(settings_bytes(), "\"beta-0123456789abcdef\"");
}

}  // namespace
}  // namespace teamloft::updates
