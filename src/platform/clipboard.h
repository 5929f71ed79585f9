#pragma once

#include <string>

namespace platform {

// The system clipboard.
struct Clipboard {
  virtual ~Clipboard() = default;
  // Puts the same content as rich text and as plain text.
  virtual void setRtf(const std::string& rtf, const std::string& plain) = 0;
  virtual void setText(const std::string& text) = 0;
  virtual void clear() = 0;
};

}  // namespace platform
