// The preview's rich-text control on an RTF file: loading it, laying it out on pages and
// painting the first, then saving it as RTF. Whatever the reader takes, the writer must
// write back so that it reads as the same document.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "describe.h"
#include "fuzz_support.h"
#include "richtext/text_control.h"

namespace {

// Where two documents differ, "" when they do not.
std::string difference(const richtext::Document& a, const richtext::Document& b) {
  if (a == b) return "";
  if (!(a.margins == b.margins)) return "the margins differ";
  if (a.paragraphs.size() != b.paragraphs.size())
    return std::to_string(a.paragraphs.size()) + " paragraphs became " +
           std::to_string(b.paragraphs.size());
  for (std::size_t i = 0; i < a.paragraphs.size(); ++i) {
    if (a.paragraphs[i] == b.paragraphs[i]) continue;
    richtext::Document one, other;
    one.paragraphs = {a.paragraphs[i]};
    other.paragraphs = {b.paragraphs[i]};
    return "paragraph " + std::to_string(i + 1) + " " + richtext::describe(one) + " became " +
           richtext::describe(other) +
           (a.paragraphs[i].mark == b.paragraphs[i].mark ? "" : " (its mark differs)");
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brm::test::TempDir folder;
  const std::string file = folder.str() + "document.rtf";
  brm::fuzz::writeFile(file, brm::fuzz::asBytes(data, size));
  richtext::TextControl control(nullptr);
  if (!control.loadRtf(file).ok) return 0;
  const int pages = control.pageCount();
  if (pages < 1) brm::fuzz::broken("a document of " + std::to_string(pages) + " pages");
  QImage page(306, 396, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    painter.scale(0.025, 0.025);  // twips to a quarter-size page
    control.paintPage(painter, 1);
  }
  control.text();

  const std::string saved = folder.str() + "saved.rtf";
  if (!control.saveRtf(saved).ok) brm::fuzz::broken("the document cannot be saved");
  richtext::TextControl again(nullptr);
  if (!again.loadRtf(saved).ok) brm::fuzz::broken("the saved document does not load");
  std::string what = difference(control.document(), again.document());
  if (!what.empty()) brm::fuzz::broken("saved and loaded again, " + what);
  return 0;
}
