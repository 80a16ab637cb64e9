// This library is the program's back end when the build links it.
#include "platform/webview/default_backend.h"

#include "platform/webview/qt/qt_backend.h"

namespace platform {

std::unique_ptr<Backend> make_default_backend(int& argc, char** argv, const AppContext& context) {
  return qt::make_qt_backend(argc, argv, context);
}

}  // namespace platform
