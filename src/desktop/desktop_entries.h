#pragma once
// The freedesktop desktop entries (".desktop" files) of the programs installed, read and
// written here alone: the folders they lie in, the entry's keys, its Exec line and the
// desktop's default program for a file type (mimeapps.list).
//
//   XDG_DATA_HOME, XDG_DATA_DIRS -> <folder>/applications/**/*.desktop -> applications()
//   XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_CURRENT_DESKTOP -> mimeapps.list -> defaultFor()
//   an entry's Exec and a file -> launchCommand() -> the program's argument vector

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace brm {

// An entry of a program that can be started: Type=Application, not Hidden, its TryExec and
// its program found.
struct DesktopEntry {
  std::string id;    // "libreoffice-writer.desktop"; a subfolder's name is part of it
  std::string file;  // where it was read
  std::string name;  // Name=
  std::string icon;  // Icon=, for %i
  // Exec= as an argument vector, quoting removed, field codes left in; the first one is the
  // program's path as found.
  std::vector<std::string> exec;
  std::vector<std::string> mimeTypes;
  bool noDisplay = false;
};

// The folders the desktop's data lies in, first the user's own: XDG_DATA_HOME (or
// ~/.local/share), then each of XDG_DATA_DIRS (or /usr/local/share and /usr/share).
std::vector<std::string> dataFolders(platform::System& system);
// The same for the configuration: XDG_CONFIG_HOME (or ~/.config), then XDG_CONFIG_DIRS
// (or /etc/xdg).
std::vector<std::string> configFolders(platform::System& system);

// Every entry of a program that can be started, by id; where one id lies in several folders
// the earlier folder's file stands (a Hidden one there hides the program).
std::vector<DesktopEntry> applications(platform::System& system);

// The desktop's default program for a file type from the mimeapps.list files (and the older
// defaults.list), the user's first; nullopt when the desktop names none that can be started.
std::optional<DesktopEntry> defaultFor(platform::System& system, const std::string& mimeType);

// Reads one entry; nullopt when it is no program that can be started.
std::optional<DesktopEntry> readDesktopEntry(platform::System& system, const std::string& file,
                                             const std::string& id);

// An Exec value as its argument vector: string escapes undone, then split at blanks, with
// double quotes (in which \" \` \$ \\ stand for the character), single quotes and backslashes
// as a shell reads them. nullopt when a quote is left open.
// "\"/opt/a b/app\" --new %U" -> {"/opt/a b/app", "--new", "%U"}.
std::optional<std::vector<std::string>> execArguments(const std::string& value);

// An argument as an Exec value holds it: quoted, so that execArguments gives it back.
std::string execQuoted(const std::string& argument);

// The argument vector that opens `path` with an entry's Exec arguments: %f %F %u %U become
// the path (one argument, however it is spelt), %i the icon, %c the name, %k the entry's
// file, %% a "%"; the codes no longer used are dropped. Without a code for a file the path is
// added at the end.
std::vector<std::string> launchCommand(const std::vector<std::string>& exec,
                                       const std::string& path, const std::string& name = "",
                                       const std::string& icon = "",
                                       const std::string& entryFile = "");

}  // namespace brm
