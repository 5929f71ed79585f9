/*
 * Hands a page address to the user's browser first, and loads, places and shows the window only
 * once that has succeeded. Start goes through the same open call, while Refresh resends the
 * address that the last successful open stored.
 */
#include "help/web_help.h"

#include "app/program.h"
#include "input/main_screen.h"

namespace brm {

bool openWebHelp(Program& p, const std::string& path, WebPlace place) {
  return p.Form18.open(p.siteaddress + path, place);
}

Form18::Form18(Program& program) : forms::Form(program.desktop, "Form18"), p(program) {
  Load = [this] {
    layOut();
    left = p.Form1.left;
    top = p.Form1.top;
  };
  Resize = [this] { arrange(); };
  Label5.Click = [this] { open(p.siteaddress + "/support/"); };
  // Leaves the window as it is; before the first successful open the address is empty and a click
  // does nothing.
  Label3.Click = [this] {
    if (!address.empty()) p.sidePrograms.openInBrowser(address);
  };
  Label6.Click = [this] { helpMessage(); };
  Label4.Click = [this] {
    p.Form1.show();
    hide();
  };
}

bool Form18::open(const std::string& pageAddress, WebPlace place) {
  if (!p.sidePrograms.openInBrowser(pageAddress)) return false;
  // Loading must precede the move: the Load handler sets left and top from the main screen and
  // would otherwise override the requested place.
  load();
  if (place != WebPlace::Kept) {
    const int screenWidth = p.svc.screen.width();
    move(0, 0, place == WebPlace::Screen ? screenWidth : screenWidth - 200,
         p.svc.screen.height() - 500);
  }
  address = pageAddress;
  WebBrowser1.setText("This page is open in your web browser:\r\n\r\n" + address);
  show();
  return true;
}

void Form18::arrange() {
  WebBrowser1.left = 150;
  // A width of 300 would give -100, so the box keeps its former width; exactly 400 gives 0, which
  // is applied.
  if (width - 400 >= 0) WebBrowser1.width = width - 400;
  WebBrowser1.top = 330;
  if (height - 1000 >= 0) WebBrowser1.height = height - 1000;
  Frame1.width = width;
}

void Form18::helpMessage() {
  p.msgbox(
      "Welcome to the help pages for the Brindlemark 2009\r\n\r\n"
      "You must be online to view all of these pages.  This information is expanded and "
      "updated regularly during the year.\r\n\r\n"
      "You will be connected only to our server.  In addition, these exact same help pages can "
      "be accessed by going to " +
          p.siteaddress + "/support/" +
          "\r\n\r\n"
          "If your employer does not ordinarily allow you to access the internet, in this case "
          "they may want to reconsider.",
      platform::Buttons::OK, "Brindlemark 2009 - Help on viewing the help features...");
}

}  // namespace brm
