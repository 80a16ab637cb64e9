// The bound on the App's teardown: a teardown that outlasts it ends the process with the code
// already decided; one that ends in time lets the process end by itself.
#include "src/lib/teardown_bound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace teamloft {
namespace {

using namespace std::chrono_literals;

class TeardownBoundTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TeardownBoundTest, ATeardownPastTheBoundEndsTheProcessWithItsCode) {
  EXPECT_EXIT(
      {
        TeardownBound bound;
        bound.arm(7, 100ms);
        // A teardown that goes on far past the bound; were it not cut short, the process would
        // end with 0.
        std::this_thread::sleep_for(20s);
        std::exit(0);
      },
      ::testing::ExitedWithCode(7), "the teardown did not end within 100 ms");
}

TEST_F(TeardownBoundTest, ATeardownWithinTheBoundLetsTheProcessEndByItself) {
  EXPECT_EXIT(
      {
        {
          TeardownBound bound;
          bound.arm(7, 30s);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace teamloft
