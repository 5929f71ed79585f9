#pragma once
// The settings files of the user data folder that the main screen and the case files use:
// the remembered court, lawyer and firm details (brmmem.txt), the user's law firm name
// (brm-firmname.txt), the custodial colour
// (brm-ccolor.txt), the password-all-files option (brm-passcheck.txt), the last case folder
// (brm2009f.ini), and the shipped school district list (brmsrtx.txt).
//
// Data flow: start-up, clear and Start Over read brmmem.txt into the results record; the
// case information window and the list of lawyers write it back through remember. The firm
// name is the user's, entered in the configuration window: start-up reads it into
// Form1.firmname, and the worksheets, the Law Firm page and the configuration window copy it
// into the case's Form5.firmname (takeFirmSetting), never a blank one. Every
// window that shows both parents calls paintCustodial with its custodial boxes on activation;
// ccolors does it for the main screen and the affidavit window.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/results_record.h"
#include "common/text_file.h"
#include "forms/forms.h"

namespace brm {

class Program;

inline constexpr const char* kRememberedFile = "brmmem.txt";
inline constexpr const char* kFirmNameFile = "brm-firmname.txt";
inline constexpr const char* kColourFile = "brm-ccolor.txt";
inline constexpr const char* kPasswordOptionFile = "brm-passcheck.txt";
inline constexpr const char* kLastFolderFile = "brm2009f.ini";
inline constexpr const char* kSchoolDistrictFile = "brmsrtx.txt";
inline constexpr int kRememberedFields = 14;

// The fields of brmmem.txt in file order: county, lawyername, firmname, ... lawyerpin,
// firmfax.
std::array<common::Variant*, kRememberedFields> rememberedFields(common::ResultsRecord& r);

// Reads brmmem.txt into its fields in order; at a missing file or the first missing line
// the reading stops and the remaining fields keep what they held. Lines after the
// fourteenth are ignored. Then the case's firm takes the user's (takeFirmSetting). Returns the
// number of lines taken, or nullopt when the file is missing or unreadable.
std::optional<int> readRemembered(Program& p);

// Start-up: reads brmmem.txt, creating it with fifteen lines of two blanks when missing.
void readOrCreateRemembered(Program& p);

// Replaces brmmem.txt by the fourteen fields, each as text. False when it cannot be written
// (the file is then as it was).
bool remember(Program& p);

// brm-firmname.txt: its first line, "" for an empty file; nullopt when the file is missing.
// Throws common::Error when it exists and cannot be read.
std::optional<std::string> readFirmName(const std::string& userp);
// Replaces brm-firmname.txt by the one line. False when it cannot be written.
bool writeFirmName(const std::string& userp, const std::string& name,
                   common::Durability durability = common::Durability::WaitForDisk);

// Start-up, after brmmem.txt: Form1.firmname from brm-firmname.txt, then takeFirmSetting.
// The first start without the file takes the remembered firm line (Form5.firmname) when it
// is not blank, and writes the file, so that this happens once.
void readFirmSetting(Program& p);

// The case's firm (Form5.firmname) becomes the user's firm name, unless that is blank: a
// blank setting never empties the firm the case or brmmem.txt holds. Start-up, clearing a
// case, the worksheets, the Law Firm page and the configuration window call it.
void takeFirmSetting(Program& p);

// The custodial colour of brm-ccolor.txt as 0xRRGGBB; nullopt when the file is missing,
// empty or its first line is not a colour.
std::optional<forms::Color> custodialColour(const std::string& userp);

// Paints `boxes` with the custodial colour, in order; nothing when there is none. Returns
// whether a colour was applied. Every window that shows both parents calls it.
bool paintCustodial(const std::string& userp, std::initializer_list<forms::Control*> boxes);

// The main screen's ccolors: the custodial inputs of the main screen, then the custodial
// deduction boxes Form2.Text20..Text24 of the affidavit window.
void ccolors(Program& p);

// brm-passcheck.txt: 1 when its first value is 1, 0 when it is another number, nullopt
// when the file is missing or its value is not a number (" 1 " -> 1, "yes" -> nullopt).
std::optional<int> readPasswordOption(const std::string& userp);
// Writes the option in the number form unless the file already holds it; failures are
// ignored.
void writePasswordOption(const std::string& userp, int value,
                         common::Durability durability = common::Durability::WaitForDisk);

// brm2009f.ini: the whole first line, the folder last shown in the case-file browser;
// nullopt when the file is missing or empty.
std::optional<std::string> readLastFolder(const std::string& userp);
// Failures are ignored.
void writeLastFolder(const std::string& userp, const std::string& folder);

// The lines of the school district list in use (the shipped one, or the user's own copy
// when the program folder is read-only), each a row of the two surtax lists; empty when the
// file is missing.
std::vector<std::string> readSchoolDistricts(Program& p);

// The settings files that make up a user's configuration, as an earlier version's folder
// holds them.
std::vector<std::string> userSettingsFiles();

}  // namespace brm
