#include "help/web_help.h"

#include <string_view>

#include "app/program.h"
#include "common/letter_case.h"

namespace brm {

namespace {

constexpr std::string_view kScheme = "https://";

bool hostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

// A character a path, query or anchor may hold as it stands: printable ASCII, no blank, none
// that a browser or a desktop would read apart from the address.
bool pathCharacter(char c) {
  auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// Where the host and port end: at the first "/", "?" or "#" after the scheme.
std::size_t authorityEnd(const std::string& address, std::size_t from) {
  std::size_t end = address.find_first_of("/?#", from);
  return end == std::string::npos ? address.size() : end;
}

}  // namespace

bool isWebAddress(const std::string& address) {
  if (common::lower(address.substr(0, kScheme.size())) != kScheme) return false;
  const std::size_t from = kScheme.size(), end = authorityEnd(address, from);
  std::string_view authority(address.data() + from, end - from);
  std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!hostCharacter(c)) return false;
  if (host.size() < authority.size()) {
    std::string_view port = authority.substr(host.size() + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  for (std::size_t i = end; i < address.size(); ++i)
    if (!pathCharacter(address[i])) return false;
  return true;
}

std::string hostName(const std::string& address) {
  std::size_t scheme = address.find("://");
  std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  std::string authority = address.substr(from, authorityEnd(address, from) - from);
  return authority.substr(0, authority.find(':'));
}

bool openInBrowser(Program& p, const std::string& address) {
  return isWebAddress(address) && p.svc.launcher.openUrl(address);
}

bool openWebHelp(Program& p, const std::string& path) {
  return p.Form18.open(p.siteaddress + path);
}

Form18::Form18(Program& program) : forms::Form(program.desktop, "Form18"), p(program) {
  Load = [this] {
    layout();
    left = p.Form1.left;
    top = p.Form1.top;
  };
  Resize = [this] { arrange(); };
  Label5.Click = [this] { open(p.siteaddress + "/support/"); };
  Label3.Click = [this] {
    if (!address.empty()) openInBrowser(p, address);
  };
  Label6.Click = [this] { helpMessage(); };
  Label4.Click = [this] {
    p.Form1.show();
    hide();
  };
}

bool Form18::open(const std::string& pageAddress) {
  if (!openInBrowser(p, pageAddress)) return false;
  load();
  address = pageAddress;
  WebBrowser1.setText("This page is open in your web browser:\r\n\r\n" + address);
  show();
  return true;
}

void Form18::arrange() {
  WebBrowser1.left = 150;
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
