#pragma once
// The web help: pages of the maker's and the product's web sites, opened in the user's web
// browser, and the web help window Form18, which shows the address that went there with its
// row of text buttons.
//
// Data flow: a help link -> openWebHelp(path) -> Form18.open(siteaddress + path) ->
// SidePrograms::openInBrowser (https addresses only) -> the desktop's launcher; Form18 then
// shows the address. Only https addresses leave the program this way: the site addresses are
// settings (brmsites.txt), and the launcher also opens local files.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

// Where an opening puts the web help window: at the screen's top left corner, as wide as the
// screen (or 200 twips less) and 500 twips less high; or where it was (the design place at the
// main screen's top left corner when it loads).
enum class WebPlace { Screen, ScreenLess200, Kept };

// Opens siteaddress + path (path like "/support/", "" for the home page) through the web help
// window. False when the page could not be handed to a browser.
bool openWebHelp(Program& p, const std::string& path, WebPlace place = WebPlace::Screen);

// Form18: the web help window. The page itself opens in the user's web browser; the window
// stands in for the browser it once held: it shows the address and keeps the buttons that
// still mean something (Start, Refresh, Help, Exit). Back and Forward are the browser's own
// now and stay greyed. Closed by its close box it unloads; the next opening loads it afresh
// at the main screen's top left corner.
struct Form18 : forms::Form {
  explicit Form18(Program& program);
  Program& p;

  forms::Frame Frame1{*this, "Frame1"};  // the button bar across the top
  forms::Label Label5{*this, "Label5"};  // " Start "
  forms::Label Label1{*this, "Label1"};  // "  Back  "
  forms::Label Label2{*this, "Label2"};  // "  Forward  "
  forms::Label Label3{*this, "Label3"};  // "  Refresh  "
  forms::Label Label6{*this, "Label6"};  // "  Help"
  forms::Label Label4{*this, "Label4"};  // "Exit"
  // In the browser's place: the address handed to the user's browser.
  forms::TextBox WebBrowser1{*this, "WebBrowser1"};

  // The page shown last; "" before the first.
  std::string address;

  // Open on a page: the address to the user's browser, then the window (loaded when needed)
  // shows it and comes to the front. False, and the window unchanged, when the browser could
  // not be given the address.
  bool open(const std::string& pageAddress, WebPlace place = WebPlace::Kept);

 private:
  // The geometry, captions and looks as each load starts them (web_help_layout.cpp).
  void layOut();
  // The browser's place and the bar's width follow the window's size; a size that would be
  // negative (a very small window) is skipped, each on its own.
  void arrange();
  void helpMessage();
};

}  // namespace brm
