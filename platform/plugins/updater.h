// The updater: reads a release manifest, decides with a release rule whether it offers an update,
// streams the package into a private download folder while taking its digest, checks its minisign
// signature against the configured key, and only then makes it executable and starts it. As a
// shell plugin it offers the pages "plugin:updater|check", "download", "install" and
// "download_and_install"; pending updates are kept per window under resource ids.
//
// Manifest (JSON): {"version": "1.2.3", "notes": "..." (optional), "platforms": {"linux-x86_64":
// {"url": "https://...", "signature": "<Base64 of the .sig file>"}}}.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/plugins/minisign.h"
#include "platform/plugins/semantic_version.h"
#include "platform/plugins/update_download.h"
#include "platform/plugins/updater_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"
#include "platform/webview/app.h"

namespace platform {

inline constexpr std::string_view kUpdaterPlatform = "linux-x86_64";
inline constexpr std::chrono::seconds kDefaultUpdateTimeout{30};
inline constexpr std::size_t kManifestLimit = 1u << 20;

inline constexpr std::string_view kUpdateBusy =
    "This update is already being downloaded or installed.";

// Starts an installer with an argument list, no shell in between.
using StartInstaller =
    std::function<Result<void>(const std::string& program, const std::vector<std::string>& args)>;
Result<void> start_program(const std::string& program, const std::vector<std::string>& args);

// The release rule: whether the offered release counts as an update for the running version.
using ReleaseRule =
    std::function<bool(const SemanticVersion& running, const SemanticVersion& offered)>;

struct UpdaterContext;  // settings, key, transport; shared by an updater and its pending updates

// What a window keeps of an offered update: only what its download and install need, so that
// offers kept by a page cost a few hundred bytes each, whatever the manifest's size. One download
// or install of it runs at a time.
class PendingUpdate : public std::enable_shared_from_this<PendingUpdate> {
 public:
  PendingUpdate(std::shared_ptr<const UpdaterContext> context, std::string version,
                Url download_url, std::string signature)
      : context_(std::move(context)),
        version_(std::move(version)),
        download_url_(std::move(download_url)),
        signature_(std::move(signature)) {}

  const UpdaterContext& context() const { return *context_; }
  const std::string& version() const { return version_; }
  const Url& download_url() const { return download_url_; }
  const std::string& signature() const { return signature_; }

  // The right to download or install it, held until dropped; it keeps the update alive.
  class Claim {
   public:
    explicit Claim(std::shared_ptr<PendingUpdate> update) : update_(std::move(update)) {}
    Claim(Claim&& other) noexcept = default;
    Claim& operator=(Claim&&) = delete;
    ~Claim();
    PendingUpdate& update() const { return *update_; }

   private:
    std::shared_ptr<PendingUpdate> update_;
  };
  // Nothing while another download or install of it holds the claim.
  std::optional<Claim> claim();

  // The verified package of the last successful download, if any; read and changed under a claim.
  std::unique_ptr<DownloadedPackage>& package(const Claim&) { return package_; }

 private:
  std::shared_ptr<const UpdaterContext> context_;  // of the updater that found it
  std::string version_;
  Url download_url_;
  std::string signature_;  // the text of the signature file
  std::mutex mutex_;
  bool claimed_ = false;
  std::unique_ptr<DownloadedPackage> package_;
};

// What a check found: the copies the page is answered with, and the pending update to keep.
struct UpdateOffer {
  std::string current_version;
  std::string version;
  std::optional<std::string> notes;
  Json raw_json;
  std::shared_ptr<PendingUpdate> pending;
};

class Updater {
 public:
  explicit Updater(std::shared_ptr<const UpdaterContext> context) : context_(std::move(context)) {}
  // Nothing when the manifest offers no update; an error when it cannot be read.
  Task<Result<std::optional<UpdateOffer>>> check() const;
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

// Downloads and verifies the claimed update's package into a new private download folder; an
// earlier download of it goes first. Progress as in `PackageDownload`.
Task<Result<void>> download_update(const PendingUpdate::Claim& claim,
                                   std::function<void(std::optional<std::uint64_t>)> on_started,
                                   std::function<void(std::uint64_t)> on_part);
// Starts the claimed update's verified installer with the configured install mode and asks the
// application to end with code 0.
Result<void> install_update(App& app, const PendingUpdate::Claim& claim);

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
