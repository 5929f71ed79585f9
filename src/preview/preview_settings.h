#pragma once
// The preview's settings files in the user data folder and the arithmetic of its zoom and
// placement.
//
//   brmtxfont.txt     line 1 the viewing font's name, line 2 the zoom in percent
//   brm-viewsize.txt  Left, Top, Width and Height of the window in twips, one a line

#include <optional>
#include <string>

namespace brm {

inline constexpr const char* kViewFontFile = "brmtxfont.txt";
inline constexpr const char* kViewSizeFile = "brm-viewsize.txt";
inline constexpr const char* kDefaultViewFont = "Times New Roman";
inline constexpr int kDefaultViewZoom = 90;

struct ViewFont {
  std::string font;
  int zoom = kDefaultViewZoom;
};

// Both lines of brmtxfont.txt; nullopt when the file is missing, has fewer than two lines,
// or its second line is not a whole number. ("Arial", " 120 ") -> {"Arial", 120}.
std::optional<ViewFont> readViewFont(const std::string& userp);
// Replaces brmtxfont.txt by the two lines ("Times New Roman", "90"). False when it cannot.
bool writeViewFont(const std::string& userp, const ViewFont& view);

struct Placement {
  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool operator==(const Placement&) const = default;
};

// The four numbers of brm-viewsize.txt; nullopt unless its first four lines each hold one.
std::optional<Placement> readPlacement(const std::string& userp);
bool writePlacement(const std::string& userp, const Placement& placement);

// The placement without a settings file: the left top corner, 12000 twips wide and the
// screen's height less 500 high.
Placement defaultPlacement(int screenHeight);

// A placement that shows the window: a Left or Top below 0, or at or beyond the screen's
// width or height, becomes 0. Width and Height stay.
Placement keptOnScreen(Placement placement, int screenWidth, int screenHeight);

// The zoom one step in and out: by 10 up to 100, by 20 above it, the two tests in turn, so
// that 100 goes in to 130 and 110 out to 90. In stops at 390 (and at the control's limit of
// 400), out at 20: nullopt there.
std::optional<int> zoomedIn(int zoom);
std::optional<int> zoomedOut(int zoom);
inline constexpr int kMaxZoom = 400;

}  // namespace brm
