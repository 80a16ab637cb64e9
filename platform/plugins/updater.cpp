/*
 * Connects a page's update commands to the release manifest, the package download and the start of
 * the installer. A check builds a fresh UpdaterContext from the plugin's settings, fetches the
 * manifest and keeps any offer as a PendingUpdate under the calling window's label; the page gets
 * just a numeric id for it. Download and install look that id up, take the update's claim, work on
 * the package slot it guards and free the claim before they answer. An install needs an earlier
 * successful download of the same pending update. The window table is shared by the commands and
 * the window handler, so it is used under its mutex, while shared pointers keep an update alive
 * for work that has already begun.
 */
#include "platform/plugins/updater.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/webview/app_tasks.h"
#include "platform/webview/builtin_support.h"

// POSIX leaves this declaration to the program; start_program() passes it on so that the installer
// gets this process's environment.
extern char** environ;

namespace platform {

// What one builder collects and its updater then reads. Pending updates hold a shared pointer to
// it, so it outlives the updater that found them and still supplies the key and transport for a
// later download.
struct UpdaterContext {
  std::vector<Url> endpoints;
  // Kept as text until finish() parses it, so a key that cannot be read is reported there and not
  // when the settings are read.
  std::string public_key_text;
  // Filled in by finish(); it holds no configured key before that.
  MinisignPublicKey key;
  std::string install_mode;
  Clock::duration timeout = kDefaultUpdateTimeout;
  std::string extra_ca_pem;
  // When empty, read_manifest() falls back to compare_versions().
  ReleaseRule rule;
  HttpGet transport;
  StartInstaller start_installer;
  std::string running_version;
};

namespace {

constexpr std::string_view kCouldNotInstall = "Could not install the update.";

// The pending updates of each window, by resource id.
struct WindowResources {
  // Guards both the counter and the map.
  std::mutex mutex;
  // One counter for all windows, and closing an update does not give its id back: if "main" gets 1
  // and another window gets 2, the next update of "main" is 3.
  std::uint32_t next_id = 1;
  // The outer key is the window label, so an id is looked up among the calling window's own
  // updates.
  std::map<std::string, std::map<std::uint32_t, std::shared_ptr<PendingUpdate>>, std::less<>>
      by_window;
};

// 204 lies in this range too, which is why check() must test for it first.
bool is_success(unsigned status) {
  return status >= 200 && status <= 299;
}

// A missing member and one of another type look the same to the caller: "notes": null reads as no
// notes, and "version": 2 as no version.
std::optional<std::string> text_member(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// The manifest's offer for this platform, when its version counts as an update.
Result<std::optional<UpdateOffer>> read_manifest(
    const std::shared_ptr<const UpdaterContext>& shared, std::string_view body) {
  // The version is judged before the package entry is read. A manifest that offers nothing newer
  // is therefore a plain "no update" even if it lacks this platform; the same gap in a newer one
  // is an error.
  const UpdaterContext& context = *shared;
  auto manifest = parse_json(body);
  if (!manifest || !manifest->is_object()) return error("the manifest is not a JSON object");
  const auto version_text = text_member(*manifest, "version");
  const auto offered = version_text ? parse_semantic_version(*version_text) : std::nullopt;
  const auto running = parse_semantic_version(context.running_version);
  if (!offered || !running) return error("the manifest's version cannot be read");
  // A custom rule replaces the comparison entirely and may accept an older version. Without one,
  // the offer must rank strictly higher: running 1.9.0 takes 1.10.0, running 1.2.0-beta takes
  // 1.2.0, and running 1.2.0 refuses both 1.2.0 and 1.2.0-beta. Build metadata breaks ties, so
  // 1.2.0+b counts as newer than 1.2.0+a.
  const bool update =
      context.rule ? context.rule(*running, *offered) : compare_versions(*offered, *running) > 0;
  if (!update) return std::optional<UpdateOffer>();

  const auto platforms = manifest->find("platforms");
  if (platforms == manifest->end() || !platforms->is_object()) return error("no platforms");
  const auto entry = platforms->find(std::string(kUpdaterPlatform));
  if (entry == platforms->end() || !entry->is_object()) return error("no package for here");
  const auto url_text = text_member(*entry, "url");
  auto url = url_text ? parse_url(*url_text) : std::nullopt;
  const auto signature_text = text_member(*entry, "signature");
  // Only the base64 layer is removed here. The signature itself is first examined by
  // download_package(), so a malformed one still yields an offer and fails at download.
  auto signature = signature_text ? decode_base64(*signature_text) : Result<std::string>(error(""));
  if (!url || url->scheme != "https" || !signature) return error("the package entry is unusable");

  UpdateOffer offer;
  offer.current_version = context.running_version;
  offer.version = *version_text;
  offer.notes = text_member(*manifest, "notes");
  // The pending update gets the manifest's own spelling of the version, which later names the
  // download folder and the installer.
  offer.pending = std::make_shared<PendingUpdate>(shared, *version_text, std::move(*url),
                                                  std::move(*signature));
  // Moved last, because the notes are read from the manifest and the iterators above point into
  // it.
  offer.raw_json = std::move(*manifest);
  return std::optional<UpdateOffer>(std::move(offer));
}

// Any mode other than these two, including none configured, adds no argument and leaves the
// installer to its own default.
std::vector<std::string> installer_arguments(std::string_view install_mode) {
  if (install_mode == "passive") return {"--passive"};
  if (install_mode == "quiet") return {"--quiet"};
  return {};
}

}  // namespace

// Returns once the child is started, without waiting for it to end. The program is taken as a
// path, with no search through PATH, and it also serves as argv[0]; {"--quiet"} thus gives the
// program, "--quiet" and the closing null pointer that the call requires. The pointers borrow from
// the parameters, which outlive the call.
Result<void> start_program(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn reports failure through its return value, an error number, and not through errno.
  if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return error("the installer could not be started");
  }
  return success();
}

// --- check --------------------------------------------------------------------------------

Task<Result<std::optional<UpdateOffer>>> Updater::check() const {
  // The coroutine's own reference: the context stays valid across the wait below even if this
  // Updater is gone by then.
  auto context = context_;
  for (const auto& endpoint : context->endpoints) {
    HttpGetRequest request;
    request.url = endpoint;
    request.timeout = context->timeout;
    request.body_limit = kManifestLimit;
    request.extra_ca_pem = context->extra_ca_pem;
    auto answer = co_await context->transport(std::move(request));
    if (!answer) co_return answer.error();
    // The service's way of saying there is no update: a success with an empty offer, and no body
    // to parse.
    if (answer->status == 204) co_return std::optional<UpdateOffer>();
    if (!is_success(answer->status)) co_return error("the manifest request failed");
    co_return read_manifest(context, answer->body);
  }
  co_return error("no endpoint");
}

UpdaterBuilder::UpdaterBuilder(std::shared_ptr<UpdaterContext> context)
    : context_(std::move(context)) {}

// All or nothing: the URLs are gathered in a local list first, so with one good and one http entry
// the call fails and the endpoints from the settings stay as they were. An empty list is refused
// as well.
Result<void> UpdaterBuilder::set_endpoints(const std::vector<std::string>& endpoints) {
  std::vector<Url> urls;
  for (const auto& text : endpoints) {
    auto url = parse_url(text);
    if (!url || url->scheme != "https") return error("an endpoint is not an https URL");
    urls.push_back(std::move(*url));
  }
  if (urls.empty()) return error("no endpoint");
  context_->endpoints = std::move(urls);
  return success();
}

void UpdaterBuilder::set_release_rule(ReleaseRule rule) {
  context_->rule = std::move(rule);
}
void UpdaterBuilder::set_timeout(Clock::duration timeout) {
  context_->timeout = timeout;
}
void UpdaterBuilder::set_extra_ca(std::string pem) {
  context_->extra_ca_pem = std::move(pem);
}

// The last step before an updater exists: it reports an unreadable key, a missing transport or an
// empty endpoint list here, before any request is made.
Result<Updater> UpdaterBuilder::finish() {
  auto key = parse_minisign_public_key(context_->public_key_text);
  if (!key) return key.error();
  if (!context_->transport || context_->endpoints.empty()) return error("incomplete updater");
  context_->key = *key;
  return Updater(context_);
}

Result<UpdaterBuilder> updater_for_app(App& app) {
  // A missing plugin and one of another type both end as null here, since dynamic_cast passes a
  // null pointer through.
  auto* plugin = dynamic_cast<UpdaterPlugin*>(app.find_plugin("updater"));
  if (!plugin) return error("no updater");
  return UpdaterBuilder(plugin->new_context(app));
}

// --- download and install -----------------------------------------------------------------

std::optional<PendingUpdate::Claim> PendingUpdate::claim() {
  // Test and set happen under one lock, so of two simultaneous callers just one gets the claim;
  // the other gets nothing and does not wait.
  std::lock_guard lock(mutex_);
  if (claimed_) return std::nullopt;
  claimed_ = true;
  // The claim shares ownership of the update, which must therefore already be held by a shared
  // pointer, as read_manifest() arranges.
  return std::optional<Claim>(std::in_place, shared_from_this());
}

PendingUpdate::Claim::~Claim() {
  // A claim that holds no update has nothing to free.
  if (!update_) return;
  // The lock ends with this body, before the claim's reference to the update is dropped, so the
  // mutex still exists when it is unlocked.
  std::lock_guard lock(update_->mutex_);
  update_->claimed_ = false;
}

Task<Result<void>> download_update(const PendingUpdate::Claim& claim,
                                   std::function<void(std::optional<std::uint64_t>)> on_started,
                                   std::function<void(std::uint64_t)> on_part) {
  // These references stay valid across the wait below because the claim holds the update and the
  // update holds its context. The claim comes by reference, so the caller must keep it until this
  // task ends.
  PendingUpdate& update = claim.update();
  const UpdaterContext& context = update.context();
  // A new download replaces the last one, whose folder goes now rather than beside the new one.
  update.package(claim).reset();
  PackageDownload download;
  download.url = update.download_url();
  download.version = update.version();
  download.signature_file = update.signature();
  download.key = context.key;
  download.transport = context.transport;
  download.extra_ca_pem = context.extra_ca_pem;
  download.on_started = std::move(on_started);
  download.on_part = std::move(on_part);
  auto package = co_await download_package(std::move(download));
  // The slot was emptied above, so after a failure an install is refused until another download
  // succeeds.
  if (!package) co_return package.error();
  update.package(claim) = std::move(*package);
  co_return success();
}

Result<void> install_update(App& app, const PendingUpdate::Claim& claim) {
  PendingUpdate& update = claim.update();
  const UpdaterContext& context = update.context();
  auto& package = update.package(claim);
  // Empty until a download of this update has succeeded.
  if (!package) return error(kCouldNotInstall);
  // If the start fails, the package stays in its slot and is not marked as kept: the page can try
  // the install again without a new download, and the folder still goes with the update.
  if (!context.start_installer(package->installer(), installer_arguments(context.install_mode))) {
    return error(kCouldNotInstall);
  }
  // The installer runs from the folder: it stays when the pending update goes with the process.
  package->keep();
  // Reached only once the installer has started, so a failed start leaves the application running.
  app.exit(0);
  return success();
}

// --- resources ----------------------------------------------------------------------------

std::uint32_t keep_window_resource(App& app, const std::string& label,
                                   std::shared_ptr<PendingUpdate> update) {
  auto& resources = managed_state<WindowResources>(app);
  std::lock_guard lock(resources.mutex);
  const std::uint32_t rid = resources.next_id++;
  resources.by_window[label][rid] = std::move(update);
  return rid;
}

// Hands out a shared pointer, so the caller's update survives a close of its id or the end of its
// window. An id that belongs to another window gives null, the same as an unknown one.
std::shared_ptr<PendingUpdate> window_resource(App& app, const std::string& label,
                                               std::uint32_t rid) {
  auto* resources = app.try_state<WindowResources>();
  if (!resources) return nullptr;
  std::lock_guard lock(resources->mutex);
  const auto window = resources->by_window.find(label);
  if (window == resources->by_window.end()) return nullptr;
  const auto found = window->second.find(rid);
  return found == window->second.end() ? nullptr : found->second;
}

// True just for the call that removes the entry; a second close of the same id gives false. Work
// under way keeps the update through its claim, and the update goes when that ends.
bool close_window_resource(App& app, const std::string& label, std::uint32_t rid) {
  auto* resources = app.try_state<WindowResources>();
  if (!resources) return false;
  std::lock_guard lock(resources->mutex);
  const auto window = resources->by_window.find(label);
  return window != resources->by_window.end() && window->second.erase(rid) == 1;
}

// --- the plugin ---------------------------------------------------------------------------

UpdaterPlugin::UpdaterPlugin(RecordJson settings, HttpGet transport, StartInstaller start_installer)
    : settings_(std::move(settings)),
      transport_(std::move(transport)),
      start_installer_(std::move(start_installer)) {}

// Makes a new context on each call, so what one builder changes does not reach another. A setting
// that is absent or of the wrong type is skipped without an error, and finish() then judges
// whether enough is there.
std::shared_ptr<UpdaterContext> UpdaterPlugin::new_context(const App& app) const {
  auto context = std::make_shared<UpdaterContext>();
  if (settings_.is_object()) {
    if (auto pubkey = settings_.find("pubkey"); pubkey != settings_.end() && pubkey->is_string()) {
      context->public_key_text = pubkey->get<std::string>();
    }
    if (auto windows = settings_.find("windows");
        windows != settings_.end() && windows->is_object()) {
      if (auto mode = windows->find("installMode"); mode != windows->end() && mode->is_string()) {
        context->install_mode = mode->get<std::string>();
      }
    }
    if (auto endpoints = settings_.find("endpoints");
        endpoints != settings_.end() && endpoints->is_array()) {
      for (const auto& endpoint : *endpoints) {
        auto url = endpoint.is_string() ? parse_url(endpoint.get<std::string>()) : std::nullopt;
        // An entry that does not parse is dropped while the others stay, in their order.
        if (url) context->endpoints.push_back(std::move(*url));
      }
    }
  }
  context->transport = transport_;
  context->start_installer = start_installer_;
  context->running_version = app.context().version;
  return context;
}

namespace {

// Null means the page has already had its refusal, so the caller just returns.
std::shared_ptr<PendingUpdate> read_pending(App& app, const CommandRequest& request) {
  auto rid = read_unsigned(request, "rid");
  if (refused(request, rid)) return nullptr;
  auto update = window_resource(app, request.webview_label, static_cast<std::uint32_t>(*rid));
  if (!update) request.reply.reject("Resource " + std::to_string(*rid) + " does not exist.");
  return update;
}

// The pending update's claim, or the page's refusal while another download or install of it runs.
std::optional<PendingUpdate::Claim> claim_pending(PendingUpdate& update,
                                                  const CommandRequest& request) {
  auto claim = update.claim();
  if (!claim) request.reply.reject(std::string(kUpdateBusy));
  return claim;
}

// A download's claimed update and the page's progress channel, or the page's refusal.
struct DownloadRequest {
  // Also keeps the update alive once read_download_request() has let go of its own pointer.
  std::optional<PendingUpdate::Claim> claim;
  ByteChannel channel;
};
// The claim is taken last, so a request with a bad id or channel never occupies the update. As
// with read_pending(), nothing returned means the page has been answered.
std::optional<DownloadRequest> read_download_request(App& app, const CommandRequest& request) {
  auto update = read_pending(app, request);
  if (!update) return std::nullopt;
  auto channel = read_channel(request, "onEvent");
  if (refused(request, channel)) return std::nullopt;
  auto claim = claim_pending(*update, request);
  if (!claim) return std::nullopt;
  return DownloadRequest{std::move(claim), *channel};
}

// Progress on the page's channel as JSON messages: Started once the answer's head has come
// (with the announced size or null), Progress (the size of each part as it arrives), Finished.
Task<Result<void>> download_with_progress(App& app, const PendingUpdate::Claim& claim,
                                          ByteChannel channel) {
  // The outcome of a send is dropped on purpose: a progress message that cannot be delivered does
  // not stop the download. Each callback below takes its own copy of this function.
  auto send = [&app, channel](const Json& message) {
    (void)app.send_channel_message(channel, write_json(message));
  };
  auto result = co_await download_update(
      claim,
      [send](std::optional<std::uint64_t> total) {
        send({{"event", "Started"},
              {"data", {{"contentLength", total ? Json(*total) : Json(nullptr)}}}});
      },
      [send](std::uint64_t bytes) {
        // The size of this part, not a running total: 1000 bytes arriving as 600 and 400 are
        // reported as 600, then 400, and the page adds them up.
        send({{"event", "Progress"}, {"data", {{"chunkLength", bytes}}}});
      });
  // Sent after the package has been verified, and before any install. A failed download sends no
  // such message; the page learns of it from the rejected call.
  if (result) send({{"event", "Finished"}});
  co_return result;
}

void answer_void(const CommandRequest& request, const Result<void>& result) {
  if (result) {
    request.reply.resolve(Json(nullptr));
  } else {
    request.reply.reject(result.error_text());
  }
}

}  // namespace

Result<void> UpdaterPlugin::initialize(App& app) {
  // Comes before the handlers below, which find the table through the app.
  app.manage(std::make_shared<WindowResources>());
  // A window's pending updates (a downloaded package among them) go with the window.
  app.add_window_event_handler([](const Window& window, const WindowEvent& event) {
    if (event.kind != WindowEventKind::Destroyed) return;
    auto& resources = managed_state<WindowResources>(window.app());
    std::lock_guard lock(resources.mutex);
    resources.by_window.erase(window.label());
  });
  // Pending updates are the only resources pages hold here, so the updater answers the resource
  // group's close (registered before the shell's own, which knows of no resources).
  app.register_builtin("plugin:resources|close", [](App& app, CommandRequest&& request) {
    auto rid = read_unsigned(request, "rid");
    if (refused(request, rid)) return;
    if (close_window_resource(app, request.webview_label, static_cast<std::uint32_t>(*rid))) {
      request.reply.resolve(Json(nullptr));
    } else {
      request.reply.reject("Resource " + std::to_string(*rid) + " does not exist.");
    }
  });
  app.register_builtin("plugin:updater|check", [](App& app, CommandRequest&& request) {
    // The request moves into the task because this handler returns long before the check is done.
    spawn_app_task(&app, [&app, request = std::move(request)]() -> Task<void> {
      auto builder = updater_for_app(app);
      auto updater = builder ? builder->finish() : Result<Updater>(builder.error());
      if (!updater) {
        // The page gets a fixed text here and for a failed check; the detailed error is not passed
        // on.
        request.reply.reject("Could not initialize updates.");
        co_return;
      }
      auto found = co_await updater->check();
      if (!found) {
        request.reply.reject("Could not check for updates.");
        co_return;
      }
      if (!*found) {
        request.reply.resolve(Json(nullptr));
        co_return;
      }
      auto& offer = **found;
      RecordJson answer;
      // The window's table now owns the update; the page has to send this id back to download,
      // install or close it.
      answer["rid"] = keep_window_resource(app, request.webview_label, std::move(offer.pending));
      answer["currentVersion"] = offer.current_version;
      answer["version"] = offer.version;
      answer["body"] = offer.notes ? RecordJson(*offer.notes) : RecordJson(nullptr);
      answer["rawJson"] = RecordJson(offer.raw_json);
      request.reply.resolve(answer);
    });
  });
  app.register_builtin("plugin:updater|download", [](App& app, CommandRequest&& request) {
    // The arguments are read and the claim taken before the task is spawned, so a second call
    // arriving right after this one already finds the update busy.
    auto download = read_download_request(app, request);
    if (!download) return;
    spawn_app_task(&app,
                   [&app, download = std::move(*download),
                    request = std::move(request)]() mutable -> Task<void> {
                     auto downloaded =
                         co_await download_with_progress(app, *download.claim, download.channel);
                     // Free before the page hears the outcome, so that its next call finds the
                     // update free.
                     download.claim.reset();
                     answer_void(request, downloaded);
                   });
  });
  app.register_builtin("plugin:updater|install", [](App& app, CommandRequest&& request) {
    auto update = read_pending(app, request);
    if (!update) return;
    auto claim = claim_pending(*update, request);
    if (!claim) return;
    // Runs within the handler, with no task of its own, as nothing here has to be awaited.
    auto installed = install_update(app, *claim);
    // Freed before the answer, as in the download command: after a failed install the page may
    // call again at once.
    claim.reset();
    answer_void(request, installed);
  });
  app.register_builtin("plugin:updater|download_and_install", [](App& app,
                                                                 CommandRequest&& request) {
    // One claim over both steps: nothing comes between the download and its install.
    auto download = read_download_request(app, request);
    if (!download) return;
    spawn_app_task(&app, [&app, download = std::move(*download),
                          request = std::move(request)]() mutable -> Task<void> {
      // The claim sits in a shared slot because both this task and the step on the main thread
      // hold it. Emptying the slot frees the claim for both, even if a copy of the pointer is
      // still around.
      auto claim = std::make_shared<std::optional<PendingUpdate::Claim>>(std::move(download.claim));
      auto outcome = co_await download_with_progress(app, **claim, download.channel);
      // Ending the process only asks the event loop to stop, so the answer still goes out.
      // The step holds the claim, so that it still holds the update should this task end.
      if (outcome) {
        // After a failed download this is skipped and the outcome still carries the download's
        // error; otherwise the install's result takes its place.
        outcome = co_await app.on_main([&app, claim] { return install_update(app, **claim); });
      }
      claim->reset();
      answer_void(request, outcome);
    });
  });
  return success();
}

}  // namespace platform
