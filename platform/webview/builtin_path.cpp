// The path group: the application's and the user's folders, and lexical work on path texts.
// Nothing here touches the file system beyond reading the user-dirs file and the working
// folder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/webview/app.h"
#include "platform/webview/base_directories.h"
#include "platform/webview/builtin_commands.h"
#include "platform/webview/builtin_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "a/b/" and "a/b" name the same entry; the root stays "/".
std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Works on the text alone: "a/./b/../c" becomes "a/c" and "a/.." becomes ".". A trailing slash
// survives, so "a/b/" stays as it is.
std::string normalized(const std::string& path) {
  if (path.empty()) return ".";
  std::string text = fs::path(path).lexically_normal().string();
  return text.empty() ? "." : text;
}

// Joins like a shell would: later absolute parts do not discard earlier ones.
std::string joined(const std::vector<std::string>& parts) {
  std::string path;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    // The slash goes in only after earlier text, so {"", "b"} gives "b" and not "/b", while {"/a",
    // "/b"} gives "/a//b", which normalizing turns into "/a/b".
    if (!path.empty()) path += '/';
    path += part;
  }
  return normalized(path);
}

// Starts from the working folder and applies the parts from left to right: {"a", "/b", "c"} gives
// "/b/c", and an empty list gives the working folder itself.
Result<std::string> resolved(const std::vector<std::string>& parts) {
  std::error_code failed;
  // The overload with an error code does not throw when the working folder cannot be read, for
  // instance because it was removed.
  fs::path path = fs::current_path(failed);
  if (failed) return error("The working folder is not available.");
  for (const auto& part : parts) {
    if (part.empty()) continue;
    path /= part;  // an absolute part starts over, as resolving should
  }
  // Normalizing can leave a slash at the end: in "/w", the parts {"a", ".."} give "/w/a/..", then
  // "/w/", and the trim makes it "/w".
  return without_trailing_slashes(path.lexically_normal().string());
}

void answer(const CommandRequest& request, const Result<std::string>& result) {
  if (result) {
    request.reply.resolve(Json(*result));
  } else {
    request.reply.reject(result.error_text());
  }
}

Result<std::string> dirname_of(const std::string& path) {
  // Without the trim, the parent of "a/b/" would come out as "a/b" instead of "a". A bare "file"
  // has an empty parent and is an error, while "/" is its own parent.
  const fs::path parent = fs::path(without_trailing_slashes(path)).parent_path();
  if (parent.empty()) return error("The path has no parent folder.");
  return parent.string();
}

Result<std::string> extname_of(const std::string& path) {
  const std::string extension = fs::path(without_trailing_slashes(path)).extension().string();
  // An extension comes with its dot, so a size below 2 means none or only the dot: "a." and
  // ".bashrc" are errors, while "a.tar.gz" gives "gz".
  if (extension.size() < 2) return error("The path has no extension.");
  return extension.substr(1);
}

Result<std::string> basename_of(const std::string& path, const std::optional<std::string>& ext) {
  std::string name = fs::path(without_trailing_slashes(path)).filename().string();
  if (name.empty() || name == "/") return error("The path has no file name.");
  if (ext && !ext->empty()) {
    // `ext` may come with or without its dot: "txt" and ".txt" both turn "b.txt" into "b", while
    // "btxt" stays whole.
    const std::string suffix = ext->front() == '.' ? *ext : "." + *ext;
    // The name must be longer than the suffix, so ".txt" is not cut to nothing; this also keeps
    // the unsigned subtraction below from wrapping.
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      name.resize(name.size() - suffix.size());
    }
  }
  return name;
}

// A command that reads the text `path` and answers with a text.
template <class Work>
void offer_on_path(App& app, const std::string& key, Work work) {
  // `work` is captured by copy because the handler runs long after this function has returned.
  builtin::offer(app, key, [work](App&, CommandRequest&& request) {
    auto path = read_text(request, "path");
    if (refused(request, path)) return;
    answer(request, work(*path));
  });
}

}  // namespace

void register_path_commands(App& app) {
  builtin::offer(app, "plugin:path|resolve_directory", [](App& app, CommandRequest&& request) {
    auto directory = read_unsigned(request, "directory");
    if (refused(request, directory)) return;
    auto path = read_optional_text(request, "path");
    if (refused(request, path)) return;
    auto base = resolve_base_directory(*directory, app.context().identifier);
    // Without a sub-path the folder is the answer, and a failed lookup is passed on here as its
    // error.
    if (!base || !*path || (*path)->empty()) return answer(request, base);
    // Joined, not resolved, so an absolute `path` is appended to the folder instead of replacing
    // it: "/x" under "/home/u/.cache" gives "/home/u/.cache/x".
    answer(request, joined({*base, **path}));
  });
  builtin::offer(app, "plugin:path|resolve", [](App&, CommandRequest&& request) {
    auto paths = read_texts(request, "paths");
    if (refused(request, paths)) return;
    answer(request, resolved(*paths));
  });
  builtin::offer(app, "plugin:path|join", [](App&, CommandRequest&& request) {
    auto paths = read_texts(request, "paths");
    if (refused(request, paths)) return;
    answer(request, joined(*paths));
  });
  offer_on_path(app, "plugin:path|normalize",
                [](const std::string& path) -> Result<std::string> { return normalized(path); });
  offer_on_path(app, "plugin:path|dirname", dirname_of);
  offer_on_path(app, "plugin:path|extname", extname_of);
  builtin::offer(app, "plugin:path|basename", [](App&, CommandRequest&& request) {
    auto path = read_text(request, "path");
    if (refused(request, path)) return;
    auto ext = read_optional_text(request, "ext");
    if (refused(request, ext)) return;
    answer(request, basename_of(*path, *ext));
  });
  builtin::offer(app, "plugin:path|is_absolute", [](App&, CommandRequest&& request) {
    auto path = read_text(request, "path");
    if (refused(request, path)) return;
    // Only the first character counts, so "~/a" and an empty path are both relative.
    request.reply.resolve(Json(!path->empty() && path->front() == '/'));
  });
}

}  // namespace platform
