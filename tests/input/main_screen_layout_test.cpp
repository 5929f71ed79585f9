// The main screen laid out in every section with every notice it can show at once: no two
// controls in view lie over each other, and each lies inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_screen_fixture.h"

namespace brm {
namespace {

struct Box {
  int left, top, right, bottom;
};

// Where a control stands on the window, in twips: its place inside each frame around it.
Box onWindow(const forms::Control& c) {
  Box b{c.left, c.top, c.left + c.width, c.top + c.height};
  for (const forms::Control* frame = c.container; frame; frame = frame->container) {
    b.left += frame->left, b.right += frame->left;
    b.top += frame->top, b.bottom += frame->top;
  }
  return b;
}

bool inside(const forms::Control& c, const forms::Control& frame) {
  for (const forms::Control* f = c.container; f; f = f->container)
    if (f == &frame) return true;
  return false;
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool covers(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

struct MainScreenLayout : ::testing::Test, test::MainScreen {
  void showNotices() {
    showEveryNotice();
    ASSERT_TRUE(f.Label40.visible) << "the income is beyond the guidelines";
    ASSERT_FALSE(f.Label47.caption().empty()) << "the health insurance is beyond a reasonable cost";
    ASSERT_TRUE(f.Label8.visible) << "split custody names who owes";
  }

  // The controls in view that lie over each other or outside the window, one line each.
  std::vector<std::string> faults() {
    std::vector<std::string> out;
    std::vector<forms::Control*> shown;
    for (forms::Control* c : f.controls())
      if (c->effectivelyVisible()) shown.push_back(c);
    const Box window{0, 0, f.width, f.height};
    for (size_t i = 0; i < shown.size(); ++i) {
      const forms::Control& a = *shown[i];
      if (!covers(window, onWindow(a))) out.push_back(a.name() + " lies outside the window");
      for (size_t k = i + 1; k < shown.size(); ++k) {
        const forms::Control& b = *shown[k];
        if (inside(a, b) || inside(b, a) || !overlap(onWindow(a), onWindow(b))) continue;
        // The case-file panel opens over the welcome page's pictures, and hides them whole.
        auto panelOver = [this](const forms::Control& panel, const forms::Control& picture) {
          return (&panel == &f.Frame13 || inside(panel, f.Frame13)) &&
                 (&picture == &f.Image4 || &picture == &f.Picture1) &&
                 covers(onWindow(f.Frame13), onWindow(picture));
        };
        if (panelOver(a, b) || panelOver(b, a)) continue;
        out.push_back(a.name() + " lies over " + b.name());
      }
    }
    return out;
  }
};

TEST_F(MainScreenLayout, NoTwoControlsInViewLieOverEachOther) {
  showNotices();
  for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    f.List1.setListIndex(row);
    EXPECT_EQ(faults(), std::vector<std::string>{}) << "navigator row " << row;
  }
  for (int row : {0, 2}) {
    f.List1.setListIndex(row);
    f.files.showPanel();
    EXPECT_EQ(faults(), std::vector<std::string>{}) << "the case-file panel over row " << row;
  }
}

}  // namespace
}  // namespace brm
