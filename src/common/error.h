#pragma once
// One error type for the failures whose number the program's messages print
// ("Error code: 53, 557").

#include <stdexcept>
#include <string>

namespace common {

enum ErrorNumber : int {
  kInvalidCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kBadFileName = 52,
  kBadFileMode = 54,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kPermissionDenied = 70,
  kPathAccessError = 75,
  kPathNotFound = 76,
  kInvalidValue = 380,
};

class Error : public std::runtime_error {
 public:
  Error(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace common
