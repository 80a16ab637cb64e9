// One running instance per user: a later start hands its arguments and working folder to the
// running process over a local socket in the user's runtime folder (or, when that path is too long
// for a socket address, in Linux's abstract socket namespace), then ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"

namespace platform {

using SecondInstanceCallback = std::function<void(App& app, const std::vector<std::string>& args,
                                                  const std::string& working_folder)>;

class SingleInstancePlugin final : public Plugin {
 public:
  // `socket_name` names the socket inside the runtime folder (one per application identifier).
  SingleInstancePlugin(std::string socket_name, std::vector<std::string> args,
                       SecondInstanceCallback callback);
  ~SingleInstancePlugin() override;

  std::string name() const override { return "single-instance"; }
  Result<void> initialize(App& app) override;

  // True when another instance took this start's arguments: the process should end with 0.
  bool handed_off() const { return handed_off_; }
  // How long a second start may take to deliver its message before its connection is closed.
  void set_handshake_timeout(Clock::duration timeout) { handshake_timeout_ = timeout; }

 private:
  Result<void> take_role();
  void start_accepting(App& app);

  struct Listener;
  std::string socket_name_;
  std::vector<std::string> args_;
  SecondInstanceCallback callback_;
  bool handed_off_ = false;
  Clock::duration handshake_timeout_ = std::chrono::seconds(5);
  std::shared_ptr<Listener> listener_;
};

// The folder for the socket: $XDG_RUNTIME_DIR, else a private folder under the temporary folder.
Result<std::string> runtime_folder();

}  // namespace platform
