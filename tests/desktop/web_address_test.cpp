/*
 * Checks which addresses may be passed to the browser and how a host name is cut out of an
 * address. The first check accepts or refuses an address as a whole, while the second also takes
 * one that has no scheme.
 */
#include "desktop/web_address.h"

#include <gtest/gtest.h>

namespace brm::test {
namespace {

// The scheme is compared without regard to case. A user name is refused because the real host
// stands after the @, not before it. A backslash is refused because readers of addresses differ:
// some end the host there, others read on to the @ and take what follows as the host.
TEST(WebAddress, OnlyHttpsAddressesOfAPlainHostGoToTheBrowser) {
  struct Row {
    const char* name;
    const char* address;
    bool web;
  } rows[] = {
      {"a host", "https://www.brindlemark.example", true},
      {"a path with an anchor", "https://www.brindlemark.example/support/july1/july1.html#qad",
       true},
      {"a query", "https://www.brindlemark.example/support/newsletter?source=software", true},
      {"a port", "https://localhost:8443/support/", true},
      {"the scheme in capitals", "HTTPS://WWW.BRINDLEMARK.EXAMPLE/", true},
      {"plain http", "http://www.brindlemark.example/support/", false},
      {"a local file", "file:///etc/passwd", false},
      {"a path alone", "/usr/bin/xterm", false},
      {"a script", "javascript:alert(1)", false},
      {"no host", "https:///etc/passwd", false},
      {"a user before the host", "https://user@evil.example/", false},
      {"a host beginning with a dash", "https://-x.example/", false},
      {"an empty port", "https://www.brindlemark.example:/", false},
      {"a port that is no number", "https://www.brindlemark.example:80a/", false},
      {"a blank in the path", "https://www.brindlemark.example/a b", false},
      {"a line break", "https://www.brindlemark.example/\r\nx", false},
      {"a backslash", "https://www.brindlemark.example\\@evil.example/", false},
      {"a quote", "https://www.brindlemark.example/\"x", false},
      {"a character beyond ASCII", "https://www.brindlemark.example/\xC3\xBC", false},
      {"empty", "", false},
  };
  for (const Row& row : rows) EXPECT_EQ(isWebAddress(row.address), row.web) << row.name;
}

// The port is what follows the colon after the host, so the digits at the front of
// 2009.brindlemark.example stay in the name.
TEST(WebAddress, TheHostNameIsTheAddressWithoutSchemePortAndPath) {
  EXPECT_EQ(hostName("https://www.brindlemark.example"), "www.brindlemark.example");
  EXPECT_EQ(hostName("https://2009.brindlemark.example:8443/x#y"), "2009.brindlemark.example");
  EXPECT_EQ(hostName("www.brindlemark.example/support/"), "www.brindlemark.example");
}

}  // namespace
}  // namespace brm::test
