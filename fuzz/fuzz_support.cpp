/*
 * Puts input bytes on disk unchanged and turns a broken round trip into an abort that names it.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace brm::fuzz {

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void broken(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace brm::fuzz
