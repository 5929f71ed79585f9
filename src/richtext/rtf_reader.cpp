/*
 * Reads RTF in one pass into paragraphs of formatted runs. parse() sends braces, control words and
 * text to their handlers; an opening brace saves state_ and a closing one restores it, which is
 * how formatting ends with its group. Characters pass through literal() to the destination of the
 * moment: the font table, the colour table, or emit(), which adds them to current_ until
 * endParagraph() moves it into the document. Font and colour numbers are resolved as characters
 * are emitted, so the tables have to come before the text that uses them. Unknown words are
 * ignored.
 */
#include "richtext/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "common/code_page.h"
#include "common/utf8.h"

namespace richtext {

namespace {

// Bounds the stack of saved states: 512 groups may be open, and the next brace fails the reading.
constexpr int kMaxDepth = 512;

// Where literal() sends characters. It is part of the group's state, so closing a table or a
// skipped group returns to the destination around it.
enum class Dest { kText, kSkip, kFontTable, kColorTable };

// Settings that \pard resets. They gather here and reach a paragraph only when it ends.
struct ParaState {
  std::vector<TabStop> tabs;
  Align align = Align::kLeft;
  // Set by \tql, \tqr or \tqc for the one \tx that follows.
  TabKind nextTabKind = TabKind::kLeft;
  int spaceBefore = 0;
  int spaceAfter = 0;
  bool keepWithNext = false;
  bool keepTogether = false;
  bool widowControl = false;
  bool pageBreakBefore = false;  // \pagebb
};

// Holds table numbers, not names or colours, so that emit() can cheaply tell whether anything has
// changed.
struct CharState {
  int font = -1;  // -1: the default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;
  bool operator==(const CharState&) const = default;
};

struct GroupState {
  CharState chr;
  ParaState para;
  Dest dest = Dest::kText;
  int uc = 1;  // characters that stand in for each \uN
};

struct ColorEntry {
  std::uint32_t rgb = 0;
  // Stays true for an entry without components, such as the empty one that usually opens a colour
  // table.
  bool automatic = true;
};

// Destinations whose content is not document text.
bool isSkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 36> kWords = {
      "stylesheet", "info",         "pict",       "header",
      "headerl",    "headerr",      "headerf",    "footer",
      "footerl",    "footerr",      "footerf",    "footnote",
      "object",     "fldinst",      "themedata",  "colorschememapping",
      "datastore",  "latentstyles", "listtable",  "listoverridetable",
      "rsidtbl",    "generator",    "xmlnstbl",   "mmathPr",
      "pgdsctbl",   "revtbl",       "filetbl",    "bkmkstart",
      "bkmkend",    "annotation",   "atnid",      "atnauthor",
      "shp",        "shpinst",      "nonshppict", "userprops"};
  return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

// Good for one run, which moves the document out. It keeps a view of the bytes, so they must
// outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  ReadResult run() {
    ReadResult result;
    std::size_t start = 0;
    // A UTF-8 byte order mark and blanks before the header are tolerated; the line breaks among
    // them still count for messages.
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < in_.size() && isBlank(in_[start])) {
      if (in_[start] == '\n') ++line_;
      ++start;
    }
    if (in_.substr(start, 5) != "{\\rtf") {
      result.message =
          "line " + std::to_string(line_) + ": not an RTF file (no {\\rtf at the start)";
      return result;
    }
    // Starts at the brace itself, so the document's group goes on the stack like the others and
    // its closing can be noticed.
    pos_ = start;
    doc_.paragraphs.reserve(paragraphEnds());
    if (!parse(result.message)) return result;
    finishDocument();
    result.ok = true;
    result.document = std::move(doc_);
    return result;
  }

 private:
  // About how many paragraphs the text holds: its \\par and \\page words, so that the list of
  // paragraphs is sized once.
  std::size_t paragraphEnds() const {
    // Starts at one for a last paragraph without \par.
    std::size_t n = 1;
    for (std::size_t at = in_.find('\\'); at != std::string_view::npos;
         at = in_.find('\\', at + 1)) {
      for (std::string_view word : {std::string_view("par"), std::string_view("page")}) {
        // The letter check keeps \pard and \pagebb out of the count. An escaped backslash before
        // such a word may be counted too, which does no harm to a size estimate.
        if (in_.compare(at + 1, word.size(), word) == 0 &&
            (at + 1 + word.size() >= in_.size() || !isLetter(in_[at + 1 + word.size()]))) {
          ++n;
        }
      }
    }
    return n;
  }

  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool parse(std::string& error) {
    while (pos_ < in_.size()) {
      char c = in_[pos_++];
      switch (c) {
        case '{':
          if (stack_.size() >= kMaxDepth) {
            error = "line " + std::to_string(line_) + ": groups nested too deeply";
            return false;
          }
          // A group opened directly inside the font table is a new entry; deeper groups belong to
          // the entry around them.
          if (state_.dest == Dest::kFontTable && stack_.size() == fontTableDepth_) {
            startFontEntry();
          }
          stack_.push_back(state_);
          skipCount_ = 0;
          break;
        case '}':
          if (stack_.empty()) break;  // a stray closing brace: nothing to close
          endGroup();
          // Whatever follows the document's group is not read.
          if (stack_.empty()) return true;  // the document's own group is closed
          break;
        case '\\':
          controlWord();
          break;
        // Line breaks in the file only wrap its source; paragraphs come from \par.
        case '\n':
          ++line_;
          break;
        case '\r':
          break;
        default:
          text(static_cast<unsigned char>(c));
          break;
      }
    }
    return true;  // a cut-off file shows what was read
  }

  void endGroup() {
    // Closing an entry of the font table, or the table itself, ends a pending entry.
    if (state_.dest == Dest::kFontTable && stack_.size() <= fontTableDepth_ + 1) {
      // Has to happen before the state is restored, while the destination is still the font table.
      // It catches a name that lacks its closing semicolon.
      finishFontEntry();
    }
    state_ = stack_.back();
    stack_.pop_back();
    skipCount_ = 0;
  }

  void controlWord() {
    if (pos_ >= in_.size()) return;
    char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    std::size_t begin = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - begin < 32) ++pos_;
    std::string_view word = in_.substr(begin, pos_ - begin);
    std::optional<long long> param;
    bool negative = false;
    // A minus sign belongs to the word only if a digit follows; otherwise it is text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < in_.size() && isDigit(in_[pos_])) {
      long long value = 0;
      int digits = 0;
      while (pos_ < in_.size() && isDigit(in_[pos_])) {
        // Digits after the tenth are consumed but not added, so a long number cannot overflow.
        if (digits++ < 10) value = value * 10 + (in_[pos_] - '0');
        ++pos_;
      }
      // A missing number stays distinct from 0, because \b switches on and \b0 switches off.
      param = negative ? -value : value;
    }
    // The space rule: one blank ends the word and belongs to it.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    handleWord(word, param);
  }

  void controlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        text(static_cast<unsigned char>(c));
        break;
      case '~':
        literal(U'\u00A0');
        break;
      case '_':
        literal(U'\u2011');
        break;
      case '\'': {
        // An escape cut off by the end of the file finishes the reading.
        if (pos_ + 2 > in_.size()) {
          pos_ = in_.size();
          return;
        }
        int hi = hexValue(in_[pos_]);
        int lo = hexValue(in_[pos_ + 1]);
        pos_ += 2;
        if (hi < 0 || lo < 0) return;
        if (skipCount_ > 0) {
          --skipCount_;
          return;
        }
        literal(common::cp1252Char(static_cast<unsigned char>(hi * 16 + lo)));
        break;
      }
      case '*':
        state_.dest = Dest::kSkip;  // no optional destination is ours
        break;
      case '\n':
        ++line_;
        [[fallthrough]];
      case '\r':
        // A backslash before a line break means the same as \par.
        handleWord("par", std::nullopt);
        break;
      default:
        break;  // \- (optional hyphen), \| and the rest draw nothing
    }
  }

  static int clampInt(long long v, long long lo, long long hi) {
    return static_cast<int>(std::clamp(v, lo, hi));
  }

  // The order of the tests matters: binary data and destinations come first, then everything in a
  // skipped group is dropped, then each table takes its own words, and what is left formats the
  // text.
  void handleWord(std::string_view w, std::optional<long long> param) {
    if (w != "u") skipCount_ = 0;
    const long long p = param.value_or(0);
    const bool on = !param || *param != 0;
    if (w == "bin") {
      // Binary data follows: skip it whatever the destination.
      std::size_t n = static_cast<std::size_t>(std::max(0LL, p));
      // The blank after the number is already consumed, so the data starts here. Its bytes may
      // look like braces and must not be parsed; a length beyond the end stops at the end.
      pos_ = std::min(in_.size(), pos_ + n);
      return;
    }
    if (w == "fonttbl") {
      state_.dest = Dest::kFontTable;
      // The depth lets parse() and endGroup() tell the table's own entries from groups nested
      // deeper.
      fontTableDepth_ = stack_.size();
      startFontEntry();
      return;
    }
    if (w == "colortbl") {
      state_.dest = Dest::kColorTable;
      colorPending_ = ColorEntry{};
      return;
    }
    if (isSkippedDestination(w)) {
      state_.dest = Dest::kSkip;
      return;
    }
    if (state_.dest == Dest::kSkip) return;
    // Characters count alike in the text and in the font table's names.
    if (w == "uc") {
      state_.uc = clampInt(p, 0, 16);
      return;
    }
    if (w == "u") {
      if (!param) return;  // no character without its number
      long long v = p;
      // RTF writes the number as signed 16 bits: -3913 is 65536 - 3913 = 61623, or U+F0B7.
      if (v < 0) v += 65536;
      unicode(static_cast<char32_t>(std::clamp(v, 0LL, 0xFFFFLL)));
      skipCount_ = state_.uc;
      return;
    }
    if (state_.dest == Dest::kFontTable) {
      if (w == "f" && param) fontNumber_ = clampInt(p, 0, 1 << 20);
      return;
    }
    if (state_.dest == Dest::kColorTable) {
      const auto part = static_cast<std::uint32_t>(clampInt(p, 0, 255));
      // Each word replaces its own channel and leaves the others: 255, 128 and 0 build up
      // 0xFF8000.
      if (w == "red") colorPending_.rgb = (colorPending_.rgb & 0x00FFFF) | (part << 16);
      if (w == "green") colorPending_.rgb = (colorPending_.rgb & 0xFF00FF) | (part << 8);
      if (w == "blue") colorPending_.rgb = (colorPending_.rgb & 0xFFFF00) | part;
      if (w == "red" || w == "green" || w == "blue") colorPending_.automatic = false;
      return;
    }

    CharState& chr = state_.chr;
    ParaState& para = state_.para;
    if (w == "par") {
      endParagraph();
    } else if (w == "page") {
      // As word processors read it: the text so far ends its paragraph, and the break opens
      // the next page with an empty paragraph of its own, in the formatting of the moment.
      if (!current_.runs.empty()) endParagraph();
      // endParagraph() uses this up at once, so the paragraph opening the page carries the break
      // and the next does not.
      pageBreakPending_ = true;
      endParagraph();
    } else if (w == "tab") {
      emit(U'\t');
    } else if (w == "line") {
      emit(U'\n');
    } else if (w == "pard") {
      para = ParaState{};
      para.widowControl = widowControl_;
    } else if (w == "sb") {
      para.spaceBefore = clampInt(p, 0, kPageHeight);
    } else if (w == "sa") {
      para.spaceAfter = clampInt(p, 0, kPageHeight);
    } else if (w == "keepn") {
      para.keepWithNext = true;  // a number after it changes nothing, as word processors read it
    } else if (w == "keep") {
      para.keepTogether = true;
    } else if (w == "widctlpar") {
      para.widowControl = true;
    } else if (w == "nowidctlpar") {
      para.widowControl = false;
    } else if (w == "widowctrl") {
      widowControl_ = true;  // the default of every paragraph from here on
      para.widowControl = true;
    } else if (w == "pagebb") {
      para.pageBreakBefore = on;
    } else if (w == "lquote") {
      literal(U'\u2018');
    } else if (w == "rquote") {
      literal(U'\u2019');
    } else if (w == "ldblquote") {
      literal(U'\u201C');
    } else if (w == "rdblquote") {
      literal(U'\u201D');
    } else if (w == "ql") {
      para.align = Align::kLeft;
    } else if (w == "qc") {
      para.align = Align::kCenter;
    } else if (w == "tql") {
      para.nextTabKind = TabKind::kLeft;
    } else if (w == "tqr") {
      para.nextTabKind = TabKind::kRight;
    } else if (w == "tqc") {
      para.nextTabKind = TabKind::kCenter;
    } else if (w == "tx") {
      TabStop stop{clampInt(p, 0, 1 << 20), para.nextTabKind};
      // Keeps the stops sorted: with stops at 1440 and 4320, one at 2880 goes between them. A
      // repeated position replaces the earlier stop.
      auto at = std::find_if(para.tabs.begin(), para.tabs.end(),
                             [&](const TabStop& t) { return t.position >= stop.position; });
      if (at != para.tabs.end() && at->position == stop.position) {
        *at = stop;
      } else {
        para.tabs.insert(at, stop);
      }
      para.nextTabKind = TabKind::kLeft;
    } else if (w == "plain") {
      chr = CharState{};
    } else if (w == "b") {
      chr.bold = on;
    } else if (w == "i") {
      chr.italic = on;
    } else if (w == "ul") {
      chr.underline = on;
    } else if (w == "ulnone") {
      chr.underline = false;
    } else if (w == "fs") {
      // A missing, zero or negative size leaves the current one in place.
      if (param && p > 0) chr.halfPoints = clampInt(p, 1, 3276);
    } else if (w == "f") {
      if (param) chr.font = clampInt(p, 0, 1 << 20);
    } else if (w == "cf") {
      chr.color = clampInt(p, 0, 1 << 20);
    } else if (w == "deff") {
      defaultFont_ = clampInt(p, 0, 1 << 20);
      // The cached format may have been resolved through the old default font.
      formatFor_.reset();
    } else if (w == "margl") {
      doc_.margins.left = clampInt(p, 0, kPageWidth);
    } else if (w == "margr") {
      doc_.margins.right = clampInt(p, 0, kPageWidth);
    } else if (w == "margt") {
      doc_.margins.top = clampInt(p, 0, kPageHeight);
    } else if (w == "margb") {
      doc_.margins.bottom = clampInt(p, 0, kPageHeight);
    }
  }

  void unicode(char32_t c) {
    if (c >= 0xD800 && c <= 0xDBFF) {
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. A second half without a first is
      // dropped.
      if (highSurrogate_ != 0) literal(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
      highSurrogate_ = 0;
      return;
    }
    highSurrogate_ = 0;
    literal(c);
  }

  // A byte of text as written in the file.
  void text(unsigned char byte) {
    if (skipCount_ > 0) {
      --skipCount_;
      return;
    }
    if (byte == '\t') {
      if (state_.dest == Dest::kText) emit(U'\t');
      return;
    }
    if (byte < 0x20) return;
    literal(common::cp1252Char(byte));
  }

  // A character of the document. Control characters have no meaning in it, whichever way
  // they were written; a tab or a line break counts only in the text.
  void literal(char32_t c) {
    if (c < 0x20 && ((c != U'\t' && c != U'\n') || state_.dest != Dest::kText)) return;
    switch (state_.dest) {
      case Dest::kText:
        emit(c);
        break;
      case Dest::kFontTable:
        if (c == U';') {
          finishFontEntry();
          startFontEntry();
        } else {
          fontName_ += c;
        }
        break;
      case Dest::kColorTable:
        if (c == U';') {
          // The position in the list is the number \cf uses, so even an entry without components
          // must be added.
          colors_.push_back(colorPending_);
          formatFor_.reset();
          colorPending_ = ColorEntry{};
        }
        break;
      case Dest::kSkip:
        break;
    }
  }

  void startFontEntry() {
    fontNumber_ = -1;
    fontName_.clear();
  }

  void finishFontEntry() {
    std::u32string name = fontName_;
    auto notBlank = [](char32_t c) { return c != U' '; };
    name.erase(name.begin(), std::find_if(name.begin(), name.end(), notBlank));
    name.erase(std::find_if(name.rbegin(), name.rend(), notBlank).base(), name.end());
    // An empty name adds nothing, so the closing brace after a semicolon can call this again
    // without creating an entry.
    if (!name.empty()) {
      // An entry without a number takes the count of fonts so far. For a number given twice,
      // emplace() keeps the first name.
      int number = fontNumber_ >= 0 ? fontNumber_ : static_cast<int>(fonts_.size());
      fonts_.emplace(number, common::toUtf8(name));
      formatFor_.reset();
    }
    startFontEntry();
  }

  // A font number missing from the table takes the default font, then font 0.
  std::string fontName(int number) const {
    for (int n : {number < 0 ? defaultFont_ : number, defaultFont_, 0}) {
      auto it = fonts_.find(n);
      if (it != fonts_.end()) return it->second;
    }
    // As a last resort it takes the lowest-numbered font, or a fixed name when the table is empty.
    return fonts_.empty() ? std::string("Times New Roman") : fonts_.begin()->second;
  }

  CharFormat format() const {
    const CharState& s = state_.chr;
    CharFormat f;
    f.font = fontName(s.font);
    f.halfPoints = s.halfPoints;
    f.bold = s.bold;
    f.italic = s.italic;
    f.underline = s.underline;
    // Number 0, a number beyond the table and an automatic entry all leave the colour unset.
    if (s.color > 0 && s.color < static_cast<int>(colors_.size()) && !colors_[s.color].automatic) {
      f.color = colors_[s.color].rgb;
      f.hasColor = true;
    }
    return f;
  }

  void emit(char32_t c) {
    if (state_.dest != Dest::kText) return;
    // The format is made anew only when the characters' state has changed.
    if (!formatFor_ || !(*formatFor_ == state_.chr)) {
      format_ = format();
      formatFor_ = state_.chr;
    }
    // Compares resolved formats, not states, so switching bold on and off again, or naming the
    // same font by another number, does not split a run.
    if (current_.runs.empty() || !(current_.runs.back().format == format_)) {
      current_.runs.push_back(Run{{}, format_});
    }
    current_.runs.back().text += c;
  }

  // The paragraph takes the paragraph settings in force at its end, so a tab stop written
  // after some of its text still applies to all of it.
  void endParagraph() {
    const ParaState& para = state_.para;
    current_.tabs = para.tabs;
    current_.align = para.align;
    current_.pageBreakBefore = pageBreakPending_ || para.pageBreakBefore;
    current_.spaceBefore = para.spaceBefore;
    current_.spaceAfter = para.spaceAfter;
    current_.keepWithNext = para.keepWithNext;
    current_.keepTogether = para.keepTogether;
    current_.widowControl = para.widowControl;
    // Taken from the state at the end and not from the last character, so an empty paragraph has a
    // format too.
    current_.mark = format();
    for (Run& r : current_.runs) r.text.shrink_to_fit();
    pageBreakPending_ = false;
    doc_.paragraphs.push_back(std::move(current_));
    current_ = Paragraph{};
  }

  void finishDocument() {
    // Text without a closing \par still becomes a paragraph, while a final \par adds no empty one.
    // A file without text gets a single empty paragraph, so back() below has something to return.
    if (!current_.runs.empty() || doc_.paragraphs.empty()) endParagraph();
    // Word processors size an empty last paragraph in the document's default font, whatever
    // was in force at its end.
    Paragraph& last = doc_.paragraphs.back();
    if (last.runs.empty()) {
      last.mark = CharFormat{};
      last.mark.font = fontName(-1);
    }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  int line_ = 1;
  // The innermost open group's state; stack_ holds those to return to.
  GroupState state_;
  std::vector<GroupState> stack_;
  int skipCount_ = 0;
  // First half of a surrogate pair, or 0 when none is waiting.
  char32_t highSurrogate_ = 0;

  std::map<int, std::string> fonts_;
  std::size_t fontTableDepth_ = 0;
  int fontNumber_ = -1;
  std::u32string fontName_;
  int defaultFont_ = 0;
  std::vector<ColorEntry> colors_;
  ColorEntry colorPending_;

  Document doc_;
  Paragraph current_;
  CharFormat format_;                   // of the characters last emitted
  std::optional<CharState> formatFor_;  // the state it was made for
  bool pageBreakPending_ = false;
  bool widowControl_ = false;  // \widowctrl: paragraphs keep widow control after \pard
};

}  // namespace

ReadResult readRtf(std::string_view bytes) { return Reader(bytes).run(); }

}  // namespace richtext
