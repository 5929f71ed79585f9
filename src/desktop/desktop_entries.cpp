/*
 * Finds the installed programs' desktop entries and turns them into commands. The folder functions
 * set the search order, entryFiles() maps a folder's files to ids, and readDesktopEntry() reads
 * one file through groupKeys() and execArguments(), refusing what cannot be started.
 * applications() and defaultFor() both end in that reader. Field codes stay in the stored
 * arguments until launchCommand() fills them in for one file, while execQuoted() goes the other
 * way and writes an argument for an Exec line. Nothing is kept between calls, so each one reads
 * the environment and the files again.
 */
#include "desktop/desktop_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "common/letter_case.h"
#include "common/trim.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

// The values of a colon-separated list of folders; a relative one is no folder.
std::vector<std::string> folderList(const std::string& value) {
  std::vector<std::string> folders;
  std::size_t from = 0;
  // The bound is <= because from ends up one past the size: the last folder has no colon after it,
  // and end is then the size. "/a::b:/c" gives "/a" and "/c"; the empty part and the relative "b"
  // are dropped.
  while (from <= value.size()) {
    std::size_t end = std::min(value.find(':', from), value.size());
    std::string folder = value.substr(from, end - from);
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder);
    from = end + 1;
  }
  return folders;
}

// One folder variable, or `fallback` below the home folder when it is unset, empty or
// relative.
std::optional<std::string> homeVariable(platform::System& system, const char* variable,
                                        const char* fallback) {
  if (auto set = system.environment(variable); set && !set->empty() && set->front() == '/')
    return *set;
  // Without a home folder there is no fallback either, and the callers then leave the user's own
  // folder out of their lists.
  auto home = system.homeFolder();
  if (!home) return std::nullopt;
  return (fs::path(*home) / fallback).string();
}

std::vector<std::string> listVariable(platform::System& system, const char* variable,
                                      const char* fallback) {
  std::vector<std::string> folders = folderList(system.environment(variable).value_or(""));
  // The test is on the folders kept, not on the variable, so a list holding nothing but relative
  // folders also gives way to the fallback.
  return folders.empty() ? folderList(fallback) : folders;
}

// The keys of one group of a key file ("[Desktop Entry]"), first one of a name standing.
// Localised keys ("Name[de]") are kept under their whole name.
std::map<std::string, std::string> groupKeys(const std::string& file, std::string_view group) {
  std::map<std::string, std::string> keys;
  // A file that cannot be opened yields no lines and so an empty map; defaultFor() counts on this,
  // as it tries lists that need not exist.
  std::ifstream in(file, std::ios::binary);
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      inGroup = line == "[" + std::string(group) + "]";
      continue;
    }
    // Only the first "=" divides the line, so a value may hold more of them: "Exec=app --x=1" has
    // the value "app --x=1".
    std::size_t equals = line.find('=');
    if (!inGroup || equals == std::string::npos) continue;
    keys.emplace(common::trimmed(std::string_view(line).substr(0, equals)),
                 common::trimmed(std::string_view(line).substr(equals + 1)));
  }
  return keys;
}

// A string value with its escapes undone: \s \n \t \r \\.
std::string unescaped(const std::string& value) {
  std::string out;
  for (std::size_t k = 0; k < value.size(); ++k) {
    // A backslash that ends the value has nothing to escape and is kept.
    if (value[k] != '\\' || k + 1 == value.size()) {
      out += value[k];
      continue;
    }
    switch (value[++k]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        // An unknown escape keeps its backslash, because in an Exec value it may belong to the
        // quoting that execArguments() undoes next.
        out += '\\';
        out += value[k];
    }
  }
  return out;
}

// The items of a list value ("a;b;"), empty ones left out.
std::vector<std::string> listItems(const std::string& value) {
  std::vector<std::string> items;
  std::string item;
  // The loop takes one step past the last character so that a final item without a ";" is stored
  // too.
  for (std::size_t k = 0; k <= value.size(); ++k) {
    if (k == value.size() || value[k] == ';') {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else if (value[k] == '\\' && k + 1 < value.size() && value[k + 1] == ';') {
      // An escaped separator belongs to the item: "a\;b;c" gives "a;b" and "c". Other backslashes
      // are copied as they are.
      item += value[++k];
    } else {
      item += value[k];
    }
  }
  return items;
}

// Only the exact text "true" counts; a missing key, "True" or "1" reads as false.
bool isTrue(const std::map<std::string, std::string>& keys, const char* key) {
  auto it = keys.find(key);
  return it != keys.end() && it->second == "true";
}

// A missing key and an empty one both read as "", so callers cannot tell them apart.
std::string value(const std::map<std::string, std::string>& keys, const char* key) {
  auto it = keys.find(key);
  return it == keys.end() ? "" : it->second;
}

// The path of a program as an entry names it: an absolute path that can be run, or a name
// found on the search path.
std::optional<std::string> programPath(platform::System& system, const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.front() == '/') {
    struct stat st {};
    // stat follows links, so a link to a program passes. The regular-file test is needed because a
    // folder can also carry the execute permission.
    if (::stat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::access(program.c_str(), X_OK) != 0)
      return std::nullopt;
    return program;
  }
  // A relative path with a slash is neither absolute nor a plain name; what it meant would depend
  // on the working folder.
  if (program.find('/') != std::string::npos) return std::nullopt;
  return system.findProgram(program);
}

// The entry files below an applications folder, by id, in the order of their ids.
std::map<std::string, std::string> entryFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // With an error code in place of exceptions, a missing folder just skips the loop and gives an
  // empty map.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& file = it->path();
    if (file.extension() != ".desktop" || !it->is_regular_file(ec)) continue;
    std::string id = file.lexically_relative(folder).string();
    // The id is the path below the folder with dashes for slashes: "kde/view.desktop" becomes
    // "kde-view.desktop". If a file directly in the folder bears that same name, the one walked
    // first stands.
    std::replace(id.begin(), id.end(), '/', '-');
    files.emplace(id, file.string());
  }
  return files;
}

// The desktops named in XDG_CURRENT_DESKTOP, in lower case: "GNOME:Unity" -> {"gnome",
// "unity"}.
std::vector<std::string> currentDesktops(platform::System& system) {
  std::vector<std::string> names;
  std::string value = system.environment("XDG_CURRENT_DESKTOP").value_or("");
  std::size_t from = 0;
  while (from <= value.size()) {
    std::size_t end = std::min(value.find(':', from), value.size());
    if (end > from) names.push_back(common::lower(value.substr(from, end - from)));
    from = end + 1;
  }
  return names;
}

// Where an entry's id lies, in the order the data folders take precedence.
std::optional<std::string> entryFile(platform::System& system, const std::string& id) {
  for (const std::string& folder : dataFolders(system)) {
    fs::path applications = fs::path(folder) / "applications";
    std::map<std::string, std::string> files = entryFiles(applications);
    // The search ends at the first folder that has the id, even if its entry later proves
    // unusable, so a user's Hidden entry is not bypassed by the system's copy.
    if (auto it = files.find(id); it != files.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace

// The order is a rule for the callers: applications() and entryFile() take the first folder that
// holds an id, so the user's folder has to come before the shared ones.
std::vector<std::string> dataFolders(platform::System& system) {
  std::vector<std::string> folders;
  if (auto home = homeVariable(system, "XDG_DATA_HOME", ".local/share")) folders.push_back(*home);
  for (const std::string& folder :
       listVariable(system, "XDG_DATA_DIRS", "/usr/local/share/:/usr/share/"))
    folders.push_back(folder);
  return folders;
}

std::vector<std::string> configFolders(platform::System& system) {
  std::vector<std::string> folders;
  if (auto home = homeVariable(system, "XDG_CONFIG_HOME", ".config")) folders.push_back(*home);
  for (const std::string& folder : listVariable(system, "XDG_CONFIG_DIRS", "/etc/xdg"))
    folders.push_back(folder);
  return folders;
}

std::optional<DesktopEntry> readDesktopEntry(platform::System& system, const std::string& file,
                                             const std::string& id) {
  std::map<std::string, std::string> keys = groupKeys(file, "Desktop Entry");
  if (value(keys, "Type") != "Application" || isTrue(keys, "Hidden")) return std::nullopt;
  // An entry without TryExec passes; one that names a program not found is refused before its Exec
  // is looked at.
  if (std::string tryExec = unescaped(value(keys, "TryExec"));
      !tryExec.empty() && !programPath(system, tryExec))
    return std::nullopt;
  // Exec goes in raw, because execArguments() undoes the string escapes itself; undoing them here
  // as well would strip a second layer of backslashes.
  std::optional<std::vector<std::string>> exec = execArguments(value(keys, "Exec"));
  if (!exec || exec->empty()) return std::nullopt;
  // The program's own name holds no field code but a "%" spelt "%%".
  std::string& named = exec->front();
  // launchCommand() copies the first argument without looking for codes, so "%%" has to be undone
  // here. Searching on from at + 1 steps over the "%" just kept: "a%%%%b" becomes "a%%b".
  for (std::size_t at = named.find("%%"); at != std::string::npos; at = named.find("%%", at + 1))
    named.erase(at, 1);
  std::optional<std::string> program = programPath(system, named);
  if (!program) return std::nullopt;
  // From here on the first argument is the path as found, so starting the program needs no further
  // search.
  exec->front() = *program;
  DesktopEntry entry;
  entry.id = id;
  entry.file = file;
  entry.name = unescaped(value(keys, "Name"));
  entry.icon = unescaped(value(keys, "Icon"));
  entry.exec = std::move(*exec);
  entry.mimeTypes = listItems(value(keys, "MimeType"));
  entry.noDisplay = isTrue(keys, "NoDisplay");
  return entry;
}

std::vector<DesktopEntry> applications(platform::System& system) {
  std::vector<DesktopEntry> entries;
  std::set<std::string> seen;
  for (const std::string& folder : dataFolders(system)) {
    for (const auto& [id, file] : entryFiles(fs::path(folder) / "applications")) {
      // The id is marked as seen before the entry is read. An entry refused below therefore still
      // blocks the same id in later folders.
      if (!seen.insert(id).second) continue;
      if (auto entry = readDesktopEntry(system, file, id)) entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

std::optional<DesktopEntry> defaultFor(platform::System& system, const std::string& mimeType) {
  std::vector<std::string> desktops = currentDesktops(system);
  // The lists in the order they take precedence: each configuration folder, then (as older
  // desktops kept them) each data folder's applications folder; a desktop's own list before
  // the common one.
  std::vector<std::string> lists;
  // With the desktop "gnome" a folder adds gnome-mimeapps.list, then mimeapps.list, and a data
  // folder adds defaults.list last.
  auto addFolder = [&](const fs::path& folder, bool older) {
    for (const std::string& desktop : desktops)
      lists.push_back((folder / (desktop + "-mimeapps.list")).string());
    lists.push_back((folder / "mimeapps.list").string());
    if (older) lists.push_back((folder / "defaults.list").string());
  };
  for (const std::string& folder : configFolders(system)) addFolder(folder, false);
  for (const std::string& folder : dataFolders(system))
    addFolder(fs::path(folder) / "applications", true);
  for (const std::string& list : lists) {
    std::map<std::string, std::string> keys = groupKeys(list, "Default Applications");
    auto it = keys.find(mimeType);
    // A list settles the matter only by an id that can be started. If it does not name the type,
    // or all its ids fail, the next list is tried.
    if (it == keys.end()) continue;
    for (const std::string& id : listItems(it->second)) {
      std::optional<std::string> file = entryFile(system, id);
      if (!file) continue;
      if (auto entry = readDesktopEntry(system, *file, id)) return entry;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> execArguments(const std::string& value) {
  // Two layers are undone in turn: first the string escapes of the key file, then the quoting. A
  // quoted a\\$b in the file becomes a\$b here and a$b in the loop below.
  const std::string text = unescaped(value);
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char c = text[k];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
      continue;
    }
    // This is tracked apart from the text so that a pair of quotes with nothing between them still
    // makes an argument, an empty one. Quoted parts also join their neighbours: a"b c"d is the
    // single argument "ab cd".
    inArgument = true;
    if (c == '"') {
      for (++k; k < text.size() && text[k] != '"'; ++k) {
        // Inside double quotes a backslash is dropped only before one of these four characters;
        // before any other it stays in the argument.
        if (text[k] == '\\' && k + 1 < text.size() &&
            std::string_view("\"`$\\").find(text[k + 1]) != std::string_view::npos)
          ++k;
        current += text[k];
      }
      // Reaching the end of the text means that the closing quote never came.
      if (k == text.size()) return std::nullopt;
    } else if (c == '\'') {
      std::size_t end = text.find('\'', k + 1);
      if (end == std::string::npos) return std::nullopt;
      // Between single quotes nothing is an escape, so the text is taken over whole.
      current += text.substr(k + 1, end - k - 1);
      k = end;
    } else if (c == '\\' && k + 1 < text.size()) {
      current += text[++k];
    } else {
      current += c;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

// A "$" is written as \\$ and a backslash as four of them; execArguments() takes these back to one
// character in its two passes. The doubled "%" outlasts it and is undone by readDesktopEntry() in
// the program's name and by launchCommand() in the other arguments.
std::string execQuoted(const std::string& argument) {
  // Inside the quotes the reserved characters take a backslash; as the value is a string
  // of the entry, each backslash is doubled again, and a "%" is a field code's.
  std::string out = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += "\\\\";
    if (c == '\\')
      out += "\\\\";
    else if (c == '%')
      out += "%%";
    else
      out += c;
  }
  return out + "\"";
}

std::vector<std::string> launchCommand(const std::vector<std::string>& exec,
                                       const std::string& path, const std::string& name,
                                       const std::string& icon, const std::string& entryFile) {
  std::vector<std::string> command;
  if (exec.empty()) return command;
  command.push_back(exec.front());
  bool fileGiven = false;
  for (std::size_t a = 1; a < exec.size(); ++a) {
    const std::string& argument = exec[a];
    // The icon code makes two arguments, so it is handled only where it stands alone. Within a
    // longer argument it falls to the default case below and is dropped.
    if (argument == "%i") {
      if (!icon.empty()) command.insert(command.end(), {"--icon", icon});
      continue;
    }
    std::string out;
    // For example "%m" alone adds nothing to the command, while "--x=%m" still gives "--x=".
    bool codesOnly = true;  // an argument of dropped codes alone is no argument
    for (std::size_t k = 0; k < argument.size(); ++k) {
      // A "%" at the very end has no letter after it and is copied as it stands.
      if (argument[k] != '%' || k + 1 == argument.size()) {
        out += argument[k];
        codesOnly = false;
        continue;
      }
      switch (argument[++k]) {
        case 'f':
        case 'F':
        case 'u':
        case 'U':
          // The path goes into the finished argument and is not scanned again, so a "%" or a blank
          // in a file name stays as it is.
          out += path;
          fileGiven = true;
          codesOnly = false;
          break;
        case 'c':
          out += name;
          codesOnly = false;
          break;
        case 'k':
          out += entryFile;
          codesOnly = false;
          break;
        case '%':
          out += '%';
          codesOnly = false;
          break;
        default:
          break;
      }
    }
    if (!codesOnly) command.push_back(out);
  }
  // A program whose Exec has no file code would otherwise start without the document: {"/bin/x",
  // "--new"} becomes {"/bin/x", "--new", path}.
  if (!fileGiven) command.push_back(path);
  return command;
}

}  // namespace brm
