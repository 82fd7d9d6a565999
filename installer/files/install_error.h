#pragma once

#include <stdexcept>
#include <string>

namespace installer {

// An installation step failed; what() is the message the user sees.
class InstallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace installer
