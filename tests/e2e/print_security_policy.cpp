// Prints the content security policy the client puts in its pages, so the end-to-end test
// compares the document against the program's own text instead of a copy of it.
#include <cstdio>

#include "config/security/security_policy.h"

int main() {
  std::fputs(teamloft::config::content_security_policy().c_str(), stdout);
  return 0;
}
