/*
 * Reads and writes two small text files in the folder userp and works out zoom steps and window
 * positions. Both readers take their lines through one helper and their numbers through another,
 * and give nullopt as soon as a piece is missing, so a caller gets a complete value or none. The
 * writers put the fields down in the order the readers expect. The zoom and placement functions
 * touch no file and depend only on their arguments.
 */
#include "preview/preview_settings.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "common/text_value.h"

namespace brm {

namespace {

// Turns the exception of a failed read into nullopt, so the readers treat an unreadable file like
// one that is too short.
std::optional<std::vector<std::string>> lines(const std::string& path) {
  try {
    return common::readLines(path);
  } catch (const common::Error&) {
    return std::nullopt;
  }
}

// A line's number to the nearest whole one, a half away from zero; none where no int holds it.
std::optional<int> wholeNumber(const std::string& line) {
  std::optional<double> value = common::numberText(line);
  return value ? common::toInt(std::round(*value)) : std::nullopt;
}

}  // namespace

std::optional<ViewFont> readViewFont(const std::string& userp) {
  auto read = lines(userp + kViewFontFile);
  if (!read || read->size() < 2) return std::nullopt;
  std::optional<int> zoom = wholeNumber((*read)[1]);
  if (!zoom) return std::nullopt;
  return ViewFont{(*read)[0], *zoom};
}

bool writeViewFont(const std::string& userp, const ViewFont& view) {
  return common::writeSettingsLines(userp + kViewFontFile, {view.font, std::to_string(view.zoom)});
}

std::optional<Placement> readPlacement(const std::string& userp) {
  auto read = lines(userp + kViewSizeFile);
  if (!read || read->size() < 4) return std::nullopt;
  int values[4];
  for (int k = 0; k < 4; ++k) {
    std::optional<int> value = wholeNumber((*read)[k]);
    if (!value) return std::nullopt;
    values[k] = *value;
  }
  return Placement{values[0], values[1], values[2], values[3]};
}

bool writePlacement(const std::string& userp, const Placement& w) {
  return common::writeSettingsLines(userp + kViewSizeFile,
                                    {std::to_string(w.left), std::to_string(w.top),
                                     std::to_string(w.width), std::to_string(w.height)});
}

Placement defaultPlacement(int screenHeight) { return Placement{0, 0, 12000, screenHeight - 500}; }

Placement keptOnScreen(Placement w, int screenWidth, int screenHeight) {
  if (w.left < 0 || w.left >= screenWidth) w.left = 0;
  if (w.top < 0 || w.top >= screenHeight) w.top = 0;
  return w;
}

std::optional<int> zoomedIn(int zoom) {
  // The upper stop is tested before the steps and the cap comes after them: 385 becomes 405 and is
  // cut to 400, while 390 gives nullopt.
  if (zoom >= 390) return std::nullopt;
  if (zoom <= 100) zoom += 10;
  if (zoom > 100) zoom += 20;
  return std::min(zoom, kMaxZoom);
}

std::optional<int> zoomedOut(int zoom) {
  if (zoom <= 20) return std::nullopt;
  // Lowering cannot set off the second test, so a zoom of 100 or less moves by 10 alone.
  if (zoom <= 100) zoom -= 10;
  if (zoom > 100) zoom -= 20;
  return zoom;
}

}  // namespace brm
