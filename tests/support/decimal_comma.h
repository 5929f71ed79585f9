#pragma once
// A locale that writes numbers with a decimal comma and a point between the thousands, as
// many users' desktops do, for tests of what must not depend on it. The C++ locale is one of
// the test's own, so it holds on every machine; the C library's numbers follow too where such
// a locale is installed.

#include <clocale>
#include <locale>
#include <string>

namespace brm::test {

class DecimalCommaLocale {
 public:
  DecimalCommaLocale()
      : cpp_(std::locale::global(std::locale(std::locale::classic(), new CommaPoint))) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    c_ = before ? before : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) break;
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, c_.c_str());
    std::locale::global(cpp_);
  }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

 private:
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale cpp_;
  std::string c_;
};

}  // namespace brm::test
