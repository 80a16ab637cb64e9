// The download of a release package: streamed from the service into a new file of a private
// folder in the temporary folder, hashed as it arrives and checked against its signature once
// complete. Only a verified package is made executable; a failure leaves nothing behind.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/plugins/minisign.h"
#include "platform/plugins/updater_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace platform {

// The connection and the answer's head; then each wait for more of the body. A package may take
// as long as it needs while bytes keep coming.
inline constexpr std::chrono::seconds kPackageConnectTimeout{30};
inline constexpr std::chrono::seconds kPackageSilenceLimit{30};
inline constexpr std::size_t kPackageLimit = 512u << 20;

inline constexpr std::string_view kCouldNotDownload = "Could not download the update.";
inline constexpr std::string_view kBadSignature = "The update's signature is not valid.";

// A verified package on disk: the folder "Teamloft-{version}-updater-{suffix}" holding the
// installer "Teamloft-{version}-installer.exe" and its signature file. The folder goes with this
// record, unless an installer was started from it.
class DownloadedPackage {
 public:
  DownloadedPackage(std::string folder, std::string installer)
      : folder_(std::move(folder)), installer_(std::move(installer)) {}
  ~DownloadedPackage();
  DownloadedPackage(const DownloadedPackage&) = delete;
  DownloadedPackage& operator=(const DownloadedPackage&) = delete;

  const std::string& folder() const { return folder_; }
  const std::string& installer() const { return installer_; }
  // The installer runs from the folder, so it outlives this record; the clean-up of update
  // downloads in a later run removes it.
  void keep() { kept_ = true; }

 private:
  std::string folder_;
  std::string installer_;
  bool kept_ = false;
};

struct PackageDownload {
  Url url;
  std::string version;         // a semantic version: it names the folder and the installer
  std::string signature_file;  // its text: checked first, and kept beside the installer
  MinisignPublicKey key;
  HttpGet transport;
  std::string extra_ca_pem;
  Clock::duration connect_timeout = kPackageConnectTimeout;
  Clock::duration silence = kPackageSilenceLimit;
  // After a successful head: the announced size, when known.
  std::function<void(std::optional<std::uint64_t> length)> on_started;
  // The size of each part of the body, once it is written.
  std::function<void(std::uint64_t bytes)> on_part;
};

// The verified package, or kCouldNotDownload (transport, status, silence, disk) or kBadSignature
// (a signature that is malformed, of the legacy form, by another key, or not over these bytes).
Task<Result<std::unique_ptr<DownloadedPackage>>> download_package(PackageDownload download);

}  // namespace platform
