#include "platform/plugins/update_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/files/files.h"
#include "platform/files/linux/descriptor.h"
#include "platform/plugins/semantic_version.h"

namespace platform {
namespace {

bool is_success(unsigned status) {
  return status >= 200 && status <= 299;
}

std::string signature_path(const std::string& installer) {
  return installer + ".sig";
}

// Removes what a download put into its folder, then the folder. Nothing else can be in it: the
// folder was made private to this user by mkdtemp.
void remove_download_folder(const std::string& folder, const std::string& installer) {
  ::unlink(installer.c_str());
  ::unlink(signature_path(installer).c_str());
  ::rmdir(folder.c_str());
}

// The package as it arrives: a new file in a new private folder, and the digest of what was
// written. Both go unless `finish` hands them on.
class PackageWriter {
 public:
  ~PackageWriter() {
    close_file();
    if (!folder_.empty()) remove_download_folder(folder_, installer_);
  }

  Result<void> open(const std::string& version) {
    auto folder = make_unique_folder(system_temp_folder(), "Teamloft-" + version + "-updater-");
    if (!folder) return folder.error();
    folder_ = std::move(*folder);
    installer_ = folder_ + "/Teamloft-" + version + "-installer.exe";
    // Not executable, and nothing in its place followed, until it has been verified.
    file_.emplace(
        ::open(installer_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file_->get() < 0) return files::last_system_error();
    return success();
  }

  Result<void> write(std::string_view part) {
    hasher_.update(part);
    return files::write_all(*file_, part);
  }

  MinisignDigest digest() { return hasher_.finish(); }

  // The verified package: executable by this user, its signature file beside it.
  Result<std::unique_ptr<DownloadedPackage>> finish(std::string_view signature_file) {
    if (::fchmod(file_->get(), 0700) != 0) return files::last_system_error();
    // Closed before anything may start it: a file open for writing cannot be executed.
    if (!close_file()) return error("close failed");
    if (auto written =
            write_new_file(signature_path(installer_), signature_file, FileMode::Private);
        !written) {
      return written.error();
    }
    auto package = std::make_unique<DownloadedPackage>(std::exchange(folder_, {}), installer_);
    return package;
  }

 private:
  bool close_file() {
    if (!file_ || file_->get() < 0) return true;
    return file_->close();
  }

  std::string folder_;
  std::string installer_;
  std::optional<files::Descriptor> file_;
  MinisignHasher hasher_;
};

}  // namespace

DownloadedPackage::~DownloadedPackage() {
  if (!kept_) remove_download_folder(folder_, installer_);
}

Task<Result<std::unique_ptr<DownloadedPackage>>> download_package(PackageDownload download) {
  // The version is a semantic version (letters, digits, ".", "-", "+"), so the names made from it
  // cannot leave the temporary folder.
  if (!parse_semantic_version(download.version)) co_return error(kCouldNotDownload);
  // Checked before a byte is fetched: a package that could never verify is not downloaded.
  const auto signature = read_minisign_signature(download.signature_file, download.key);
  if (!signature) co_return error(kBadSignature);

  PackageWriter writer;
  StreamedBody body;
  body.silence = download.silence;
  body.on_head = [&](unsigned status, std::optional<std::uint64_t> length) -> Result<void> {
    if (!is_success(status)) return error("the package request failed");
    if (auto opened = writer.open(download.version); !opened) return opened;
    if (download.on_started) download.on_started(length);
    return success();
  };
  body.on_part = [&](std::string_view part) -> Result<void> {
    if (auto written = writer.write(part); !written) return written;
    if (download.on_part) download.on_part(part.size());
    return success();
  };
  HttpGetRequest request;
  request.url = download.url;
  request.timeout = download.connect_timeout;
  request.body_limit = kPackageLimit;
  request.extra_ca_pem = download.extra_ca_pem;
  request.streamed = std::move(body);
  auto answer = co_await download.transport(std::move(request));
  if (!answer || !is_success(answer->status)) co_return error(kCouldNotDownload);
  if (!verify_minisign_digest(*signature, writer.digest(), download.key)) {
    co_return error(kBadSignature);
  }
  auto package = writer.finish(download.signature_file);
  if (!package) co_return error(kCouldNotDownload);
  co_return std::move(*package);
}

}  // namespace platform
