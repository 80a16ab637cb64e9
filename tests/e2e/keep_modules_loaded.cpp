// Preloaded into the end-to-end tests' processes under the sanitizers: libraries stay loaded to
// the end of the process. LeakSanitizer scans the data of loaded libraries only, so memory held
// by a library that Qt or Chromium unloads at exit would otherwise be reported as leaked.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
