// Running a shell command from a test: its standard output and its exit status.
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace teamloft::testing_support {

// Standard error is dropped unless `command` redirects it itself.
inline std::string run_command(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  const int code = pclose(pipe);
  if (status) *status = code;
  return output;
}

}  // namespace teamloft::testing_support
