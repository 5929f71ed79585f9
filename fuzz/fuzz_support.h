#pragma once
// What the fuzz targets share. Each input gets a fresh program with scripted services and
// folders of its own (test::ProgramFixture), so a finding replays from its input alone.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fakes.h"

namespace brm::fuzz {

inline std::string asBytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes bytes as they are.
void writeFile(const std::string& path, const std::string& bytes);

// A finding that is no crash: a reader and a writer of the program disagree. Prints what
// and aborts, so libFuzzer keeps the input.
[[noreturn]] void broken(const std::string& what);

}  // namespace brm::fuzz
