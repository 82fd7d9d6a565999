#include <gtest/gtest.h>

#include <cstring>

#include "hammer.h"

int main(int argc, char** argv) {
  // The concurrency test starts this executable again as a second process calling the library.
  if (argc >= 2 && std::strcmp(argv[1], "--hammer") == 0) return HammerMain(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
