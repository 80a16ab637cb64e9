// The task runners live with the other fixtures.
#pragma once

#include "tests/fixtures/run_task.h"
