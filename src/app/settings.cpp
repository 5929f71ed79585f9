#include "app/settings.h"

#include <algorithm>
#include <filesystem>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "caseinfo/lawyer_list.h"
#include "common/error.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "common/trim.h"
#include "desktop/word_processor.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

namespace brm {

std::array<common::Variant*, kRememberedFields> rememberedFields(common::ResultsRecord& r) {
  return {&r.county,    &r.lawyername,     &r.firmname,  &r.firmstreet,  &r.firmcity,
          &r.firmstate, &r.firmzip,        &r.firmphone, &r.days2answer, &r.courtcity,
          &r.courtzip,  &r.adaphonenumber, &r.lawyerpin, &r.firmfax};
}

std::optional<int> readRemembered(Program& p) {
  std::optional<int> taken;
  try {
    std::vector<std::string> lines = common::readLines(p.userp + kRememberedFile);
    auto fields = rememberedFields(p.Form5);
    taken = std::min<int>(kRememberedFields, static_cast<int>(lines.size()));
    for (int i = 0; i < *taken; ++i) *fields[i] = lines[i];
  } catch (const common::Error&) {
  }
  // The user's firm name, when there is one, stands over a firm line remembered before it
  // was last changed.
  takeFirmSetting(p);
  return taken;
}

void readOrCreateRemembered(Program& p) {
  if (readRemembered(p)) return;
  std::error_code ec;
  if (std::filesystem::exists(p.userp + kRememberedFile, ec)) return;
  // Blank lines: lost in a power cut, or left empty, the file reads as these do.
  common::writeSettingsLines(p.userp + kRememberedFile, std::vector<std::string>(15, "  "),
                             common::Durability::NoWait);
}

bool remember(Program& p) {
  std::vector<std::string> lines;
  for (common::Variant* field : rememberedFields(p.Form5)) lines.push_back(field->str());
  return common::writeSettingsLines(p.userp + kRememberedFile, lines);
}

std::optional<std::string> readFirmName(const std::string& userp) {
  try {
    auto lines = common::readLines(userp + kFirmNameFile);
    return lines.empty() ? std::string() : lines[0];
  } catch (const common::Error& e) {
    if (e.number() == common::kFileNotFound) return std::nullopt;
    throw;
  }
}

bool writeFirmName(const std::string& userp, const std::string& name,
                   common::Durability durability) {
  return common::writeSettingsLines(userp + kFirmNameFile, {name}, durability);
}

void readFirmSetting(Program& p) {
  std::optional<std::string> stored;
  try {
    stored = readFirmName(p.userp);
  } catch (const common::Error&) {
    // There, but unreadable: kept as it is, and the program runs without a firm name.
    return;
  }
  if (!stored) {
    const std::string remembered = p.Form5.firmname.str();
    stored = common::trimmed(remembered).empty() ? "" : remembered;
    // A firm taken over must last; a blank one, lost in a power cut, is written again as
    // blank at the next start.
    writeFirmName(p.userp, *stored,
                  stored->empty() ? common::Durability::NoWait : common::Durability::WaitForDisk);
  }
  p.Form1.firmname = *stored;
  takeFirmSetting(p);
}

void takeFirmSetting(Program& p) {
  const std::string firm = p.Form1.firmname.str();
  if (!common::trimmed(firm).empty()) p.Form5.firmname = firm;
}

std::optional<forms::Color> custodialColour(const std::string& userp) {
  auto line = common::settingsFirstLine(userp + kColourFile);
  if (!line) return std::nullopt;
  return common::colourFromSetting(*line);
}

bool paintCustodial(const std::string& userp, std::initializer_list<forms::Control*> boxes) {
  auto colour = custodialColour(userp);
  if (!colour) return false;
  for (forms::Control* box : boxes) box->backColor = *colour;
  return true;
}

void ccolors(Program& p) {
  Form1& f = p.Form1;
  Form2& a = p.Form2;
  // The custodial cash medical box keeps the grey of a computed amount, as the noncustodial's.
  paintCustodial(p.userp,
                 {&f.Text2,   &f.Text4,   &f.Text6,  &f.Text8,  &f.Text10, &f.Text19, &f.Text20,
                  &f.Text21,  &f.Text23,  &f.Text24, &f.Text25, &f.Text26, &f.Text33, &f.Text34,
                  &f.Text35,  &f.Text36,  &f.Combo2, &f.Combo5, &f.Combo6, &f.Combo8, &f.Combo10,
                  &f.Combo12, &f.Combo17, &a.Text20, &a.Text21, &a.Text22, &a.Text23, &a.Text24});
}

std::optional<int> readPasswordOption(const std::string& userp) {
  auto value = common::settingsFirstValue(userp + kPasswordOptionFile);
  if (!value) return std::nullopt;
  return *value == 1 ? 1 : 0;
}

void writePasswordOption(const std::string& userp, int value, common::Durability durability) {
  // The option ticked at start-up from the file is written back as it stands: no write.
  if (readPasswordOption(userp) == value) return;
  common::writeSettingsNumber(userp + kPasswordOptionFile, value, durability);
}

std::optional<std::string> readLastFolder(const std::string& userp) {
  auto line = common::settingsFirstLine(userp + kLastFolderFile);
  if (!line || line->empty()) return std::nullopt;
  return line;
}

void writeLastFolder(const std::string& userp, const std::string& folder) {
  // The start-up shows the remembered folder, which writes it back: no write. A file that
  // names no folder that is there holds nothing a power cut could lose, so its replacement
  // need not wait for the disk.
  const std::optional<std::string> last = readLastFolder(userp);
  if (last == folder) return;
  std::error_code ec;
  const bool worthKeeping = last && std::filesystem::is_directory(*last, ec);
  common::writeSettingsLines(
      userp + kLastFolderFile, {folder},
      worthKeeping ? common::Durability::WaitForDisk : common::Durability::NoWait);
}

std::vector<std::string> readSchoolDistricts(Program& p) {
  try {
    return common::readLines(schoolDistrictFile(p, false));
  } catch (const common::Error&) {
    return {};
  }
}

std::vector<std::string> userSettingsFiles() {
  return {"brmmem.txt",        kFirmNameFile,      "brm2009f.ini",       "brm-ccolor.txt",
          "brm-passcheck.txt", "brm-weekly.txt",   "brm-medpercent.txt", "brm-autoupdateconfig.txt",
          "brmtxfont.txt",     "brm-viewsize.txt", "brmpr.txt",          kPositionalPinsFile,
          kLawyersFile,        kLawyerPinsFile,    kWordProcessorFile};
}

}  // namespace brm
