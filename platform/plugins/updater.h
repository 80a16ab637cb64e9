// The updater: reads a release manifest, decides with a release rule whether it offers an update,
// downloads the package, checks its minisign signature in memory against the configured key, and
// only then writes it to a private download folder and starts it. As a shell plugin it offers the
// pages "plugin:updater|check", "download", "install" and "download_and_install"; pending updates
// are kept per window under resource ids.
//
// Manifest (JSON): {"version": "1.2.3", "notes": "..." (optional), "platforms": {"linux-x86_64":
// {"url": "https://...", "signature": "<Base64 of the .sig file>"}}}.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/plugins/minisign.h"
#include "platform/plugins/semantic_version.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"
#include "platform/webview/app.h"

namespace platform {

inline constexpr std::string_view kUpdaterPlatform = "linux-x86_64";
inline constexpr std::chrono::seconds kDefaultUpdateTimeout{30};
inline constexpr std::size_t kManifestLimit = 1u << 20;
inline constexpr std::size_t kPackageLimit = 512u << 20;

// One GET over verified TLS with no redirect followed, under one deadline and a body cap; the
// progress callback hears the announced size (if any) and each part of the body.
struct HttpGetRequest {
  Url url;
  Clock::duration timeout;
  std::size_t body_limit = 0;
  std::string extra_ca_pem;
  std::function<void(std::optional<std::uint64_t> total)> on_start;
  std::function<void(std::uint64_t bytes)> on_bytes;
};
struct HttpGetAnswer {
  unsigned status = 0;
  std::string body;
};
using HttpGet = std::function<Task<Result<HttpGetAnswer>>(HttpGetRequest)>;

// Starts an installer with an argument list, no shell in between.
using StartInstaller =
    std::function<Result<void>(const std::string& program, const std::vector<std::string>& args)>;
Result<void> start_program(const std::string& program, const std::vector<std::string>& args);

// The release rule: whether the offered release counts as an update for the running version.
using ReleaseRule =
    std::function<bool(const SemanticVersion& running, const SemanticVersion& offered)>;

struct UpdaterContext;  // settings, key, transport; shared by an updater and its pending updates

struct PendingUpdate {
  std::shared_ptr<const UpdaterContext> context;  // of the updater that found it
  std::string current_version;
  std::string version;
  std::optional<std::string> notes;
  Json raw_json;
  Url download_url;
  std::string signature;  // the text of the signature file
  // Set once the package has been downloaded and its signature verified.
  std::optional<std::string> verified_package;
};

class Updater {
 public:
  explicit Updater(std::shared_ptr<const UpdaterContext> context) : context_(std::move(context)) {}
  // Nothing when the manifest offers no update; an error when it cannot be read.
  Task<Result<std::optional<PendingUpdate>>> check() const;
  const UpdaterContext& context() const { return *context_; }

 private:
  std::shared_ptr<const UpdaterContext> context_;
};

class UpdaterBuilder {
 public:
  explicit UpdaterBuilder(std::shared_ptr<UpdaterContext> context);
  // Every endpoint must be an https URL; an empty list is refused.
  Result<void> set_endpoints(const std::vector<std::string>& endpoints);
  void set_release_rule(ReleaseRule rule);
  void set_timeout(Clock::duration timeout);
  void set_extra_ca(std::string pem);
  // Fails when the configured public key cannot be read.
  Result<Updater> finish();

 private:
  std::shared_ptr<UpdaterContext> context_;
};

// A builder carrying the application's updater settings, transport and running version. Fails
// when no updater plugin is registered.
Result<UpdaterBuilder> updater_for_app(App& app);

// Downloads the pending update's package and verifies it in memory; nothing is written.
Task<Result<void>> download_update(PendingUpdate& update,
                                   std::function<void(std::optional<std::uint64_t>)> on_start,
                                   std::function<void(std::uint64_t)> on_bytes);
// Writes the verified package to a new private download folder, starts it with the configured
// install mode and asks the application to end with code 0.
Result<void> install_update(App& app, const PendingUpdate& update);

// The calling window's resource table.
std::uint32_t keep_window_resource(App& app, const std::string& label,
                                   std::shared_ptr<PendingUpdate> update);
std::shared_ptr<PendingUpdate> window_resource(App& app, const std::string& label,
                                               std::uint32_t rid);
// Drops a resource of the window; false when the window holds none under that id.
bool close_window_resource(App& app, const std::string& label, std::uint32_t rid);

class UpdaterPlugin final : public Plugin {
 public:
  // `settings`: {"endpoints": [...], "pubkey": "...", "windows": {"installMode": "..."}}.
  UpdaterPlugin(RecordJson settings, HttpGet transport,
                StartInstaller start_installer = start_program);
  std::string name() const override { return "updater"; }
  Result<void> initialize(App& app) override;

  std::shared_ptr<UpdaterContext> new_context(const App& app) const;

 private:
  RecordJson settings_;
  HttpGet transport_;
  StartInstaller start_installer_;
};

}  // namespace platform
