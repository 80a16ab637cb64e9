// The Qt application object that a test of Qt objects needs, with arguments that outlive it.
#pragma once

#include <QCoreApplication>

namespace platform::qt {

struct TestApplication {
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  QCoreApplication application{argc, argv};
};

}  // namespace platform::qt
