// The word processors a desktop has, the chooser that offers them and the hand-off that
// starts the one chosen, on desktops of the tests' own: entries in the fixture's XDG folders
// and programs on a search path of its own.
#include "desktop/word_processor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/text_file.h"
#include "desktop/desktop_entries.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm {
namespace {

namespace fs = std::filesystem;

// A document path that a shell or a URL would split or read apart.
const std::string kDocument = "/home/a b/#1 50%?/~form1 \xC3\xBC.rtf";

// A desktop of the fixture's own. The fixture's XDG_DATA_DIRS is <home>/share, its
// configuration the home folder's .config; XDG_DATA_HOME is <home>/.local/share.
struct FakeDesktop : test::ProgramFixture {
  // The home folder belongs to the base class, which is fully built before these members are, so
  // the paths can be derived from it here.
  fs::path share = homeDir.path / "share";
  fs::path userShare = homeDir.path / ".local/share";
  fs::path bin = homeDir.path / "bin";
  // A reference to the program's own chooser, so that a choice made through it is the one the
  // hand-off of the same program sees.
  WordProcessorChooser& chooser = program.WordProcessorChooser;

  // A program that can be run, found on the search path under `name`.
  std::string install(const std::string& name) {
    // A program needs both halves: an executable file on disk and its name in the fake system's
    // search path. The full path is returned because that is the form in which started commands
    // are compared.
    fs::create_directories(bin);
    fs::path file = bin / name;
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, fs::perms::owner_all);
    return system.programs[name] = file.string();
  }
  // A name on the search path that links to a program elsewhere, as /usr/bin/soffice does.
  std::string linked(const std::string& name, const std::string& target) {
    fs::path real = homeDir.path / "lib" / target;
    fs::create_directories(real.parent_path());
    // The target is made by the first link to it. A later link with the same target shares that
    // file, which is how two names come to stand for one program.
    if (!fs::exists(real)) {
      std::ofstream(real) << "#!/bin/sh\n";
      fs::permissions(real, fs::perms::owner_all);
    }
    fs::create_directories(bin);
    fs::create_symlink(real, bin / name);
    // The link's own path is registered, not the target's, so a started command names the link.
    return system.programs[name] = (bin / name).string();
  }
  // Without a folder the entry goes to the system's share. An id may contain a slash, as
  // "kde/writer.desktop" does, so the folders above the file are created too. The keys follow the
  // main group's heading and may open a further group themselves.
  void entry(const std::string& id, const std::string& keys, const fs::path& folder = {}) {
    fs::path file = (folder.empty() ? share : folder) / "applications" / id;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Desktop Entry]\n" << keys;
  }
  // A word processor's entry: its name, Exec line and file types.
  void writer(const std::string& id, const std::string& name, const std::string& exec,
              const std::string& types = "application/rtf;", const fs::path& folder = {}) {
    entry(id, "Type=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + types + "\n",
          folder);
  }
  // The first group names a program that no test provides. A reader that took the first line for
  // RTF without regard to its group would end up with other.desktop and miss the default.
  void mimeapps(const fs::path& file, const std::string& ids) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Added Associations]\napplication/rtf=other.desktop;\n"
                        << "[Default Applications]\napplication/rtf=" << ids << "\n";
  }
  // The chooser is unloaded first so that each call opens it afresh on the desktop as it is now.
  // It stays open afterwards, and tests that pick a row rely on that.
  std::vector<std::string> listed() {
    chooser.unload();
    chooser.open(program.Form1);
    return chooser.List1.rows();
  }
  // What the hand-off starts for kDocument: the program, then its arguments.
  std::vector<std::string> handedTo() {
    // Earlier starts are forgotten first, so that the count below covers this hand-off alone. The
    // result is empty when the hand-off reports anything but a start, or when it started more or
    // fewer than one program.
    launcher.starts.clear();
    if (program.sidePrograms.openInWordProcessor(kDocument) != SidePrograms::HandOff::Started ||
        launcher.starts.size() != 1)
      return {};
    std::vector<std::string> command{launcher.starts[0].program};
    for (const std::string& a : launcher.starts[0].arguments) command.push_back(a);
    return command;
  }
};

// Each row sets up a desktop, then compares the chooser's rows and the command that is started
// when nothing has been chosen, which is the first program listed. Programs known from entries
// come before those found as commands on the search path.
TEST(WordProcessors, EachOneInstalledIsListedOnceAndTheHandOffReachesIt) {
  struct Row {
    const char* name;
    std::function<void(FakeDesktop&)> install;
    std::vector<std::string> listed;
    // The hand-off's command, the document's path put in as kDocument; empty: none.
    std::function<std::vector<std::string>(FakeDesktop&)> command;
  };
  const Row rows[] = {
      {"LibreOffice as a minimal install leaves it: soffice and libreoffice, no entry",
       [](FakeDesktop& d) {
         // Both names lead to one file and must give one row. The soffice command needs --writer
         // to open the word processor, an argument that lowriter in the next case does without.
         d.linked("soffice", "libreoffice/program/soffice");
         d.linked("libreoffice", "libreoffice/program/soffice");
       },
       {"LibreOffice Writer"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "soffice").string(), "--writer", kDocument};
       }},
      {"lowriter stands for LibreOffice before soffice",
       [](FakeDesktop& d) {
         d.install("lowriter");
         d.linked("soffice", "libreoffice/program/soffice");
       },
       {"LibreOffice Writer"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "lowriter").string(), kDocument};
       }},
      {"an entry that starts LibreOffice leaves out its commands on the search path",
       [](FakeDesktop& d) {
         // Here lowriter is a file of its own and not a link to the entry's program, yet it is
         // left out as well: the entry stands for LibreOffice as a whole. The command comes from
         // the entry's Exec line, with the document in place of %U.
         d.install("lowriter");
         d.linked("soffice", "libreoffice/program/soffice");
         d.linked("libreoffice", "libreoffice/program/soffice");
         d.writer("libreoffice-writer.desktop", "LibreOffice Writer", "libreoffice --writer %U",
                  "application/vnd.oasis.opendocument.text;application/rtf;");
       },
       {"LibreOffice Writer"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "libreoffice").string(), "--writer", kDocument};
       }},
      {"an entry whose program is another name of a command's program",
       [](FakeDesktop& d) {
         // The names differ, but both links end at soffice.bin. The entry therefore covers the
         // soffice command too, and no separate LibreOffice row appears.
         d.linked("soffice", "lo/soffice.bin");
         d.linked("office7", "lo/soffice.bin");
         d.writer("office7-writer.desktop", "Office 7 Writer", "office7 --writer %F");
       },
       {"Office 7 Writer"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "office7").string(), "--writer", kDocument};
       }},
      {"the user's entry stands for the system's of the same id, then the commands",
       [](FakeDesktop& d) {
         // The same id lies in both share folders, and the user's version replaces the system's,
         // name and command included. Its OpenDocument type is enough to make it a word processor.
         // AbiWord has no entry and follows as a command.
         d.install("fakewriter");
         d.install("abiword");
         d.writer("kde/writer.desktop", "Old Writer", "fakewriter %f");
         d.writer("kde/writer.desktop", "Fake Writer", "\"fakewriter\" --new-window %u",
                  "application/vnd.oasis.opendocument.text;", d.userShare);
       },
       {"Fake Writer", "AbiWord"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "fakewriter").string(), "--new-window",
                                         kDocument};
       }},
      {"two entries that start the same command are one program",
       [](FakeDesktop& d) {
         // One entry gives the program by name and the other by its full path. They count as the
         // same once the name has been looked up, and the row kept is that of a.desktop.
         std::string path = d.install("fakewriter");
         d.writer("a.desktop", "Fake Writer", "fakewriter %f");
         d.writer("b.desktop", "Fake Writer (copy)", path + " %f");
       },
       {"Fake Writer"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "fakewriter").string(), kDocument};
       }},
      {"entries that are no word processor to start",
       [](FakeDesktop& d) {
         // The program is installed so that the entries using it are turned down for their own
         // reason and not because it is missing.
         d.install("fakewriter");
         d.entry("hidden.desktop",
                 "Type=Application\nName=H\nExec=fakewriter\nMimeType=application/rtf\n"
                 "Hidden=true\n");
         d.entry("nodisplay.desktop",
                 "Type=Application\nName=N\nExec=fakewriter\nMimeType=text/rtf\n"
                 "NoDisplay=true\n");
         // Exec alone would start here; the entry is left out because the program named by TryExec
         // is not found.
         d.entry("tryexec.desktop",
                 "Type=Application\nName=T\nTryExec=missing-writer\nExec=fakewriter %f\n"
                 "MimeType=application/rtf\n");
         d.entry("link.desktop", "Type=Link\nName=L\nURL=https://x.example\n");
         d.entry("editor.desktop",
                 "Type=Application\nName=E\nExec=fakewriter\nMimeType=text/plain\n");
         d.entry("gone.desktop",
                 "Type=Application\nName=G\nExec=/nowhere/writer %f\nMimeType=application/rtf\n");
         // The quote is never closed, so the Exec line cannot be split into arguments and the
         // whole entry is dropped.
         d.entry("open-quote.desktop",
                 "Type=Application\nName=Q\nExec=\"fakewriter %f\nMimeType=application/rtf\n");
         // Keys after a new heading belong to that group. The main group is left with a type and a
         // name, but no command and no file types.
         d.entry("other-group.desktop",
                 "Type=Application\nName=O\n[Desktop Action New]\nExec=fakewriter\n"
                 "MimeType=application/rtf\n");
         // The user's Hidden entry removes the system's AbiWord entry; the program on the
         // search path still stands for it.
         d.install("abiword");
         d.writer("abiword.desktop", "AbiWord", "abiword %U");
         d.entry("abiword.desktop", "Type=Application\nName=AbiWord\nHidden=true\n", d.userShare);
       },
       {"AbiWord"},
       [](FakeDesktop& d) {
         return std::vector<std::string>{(d.bin / "abiword").string(), kDocument};
       }},
      {"nothing installed", [](FakeDesktop&) {}, {}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new desktop for each row keeps programs, entries and a remembered choice from reaching the
    // next one.
    FakeDesktop d;
    r.install(d);
    EXPECT_EQ(d.listed(), r.listed);
    // A row without a command expects the empty list, which is what handedTo gives when nothing
    // was started.
    EXPECT_EQ(d.handedTo(), r.command ? r.command(d) : std::vector<std::string>{});
  }
}

// The steps build on one another: a choice is made, kept through a cancelled change, and then lost
// when its program disappears. Their order matters, since each hand-off depends on what was saved
// before it.
TEST(WordProcessors, TheChoiceIsRememberedAndTheHandOffGoesToIt) {
  FakeDesktop d;
  d.install("fakewriter");
  std::string abiword = d.install("abiword");
  d.writer("fakewriter.desktop", "Fake Writer", "fakewriter --new-window %U");
  ASSERT_EQ(d.listed(), (std::vector<std::string>{"Fake Writer", "AbiWord"}));
  EXPECT_EQ(d.chooser.List1.listIndex(), 0) << "nothing chosen: the first one is used";
  // Picking a row changes the selection alone. Pressing Command1 writes it to the user's folder
  // and closes the chooser, while Command2 further down leaves the file as it was.
  d.chooser.userPick(d.chooser.List1, 1);
  d.chooser.Command1.press();
  EXPECT_FALSE(d.chooser.loaded());
  // What is remembered for AbiWord is the path of its program, not its row number, so the choice
  // does not depend on the order of the list.
  EXPECT_EQ(common::readLines(d.program.userp + kWordProcessorFile),
            std::vector<std::string>{abiword});
  EXPECT_EQ(d.handedTo(), (std::vector<std::string>{abiword, kDocument}));
  // Called for its effect: Command1 closed the chooser, and it must be open again for its
  // selection to be read.
  d.listed();
  EXPECT_EQ(d.chooser.List1.listIndex(), 1) << "the chooser shows the choice";
  // Cancel keeps the choice.
  d.chooser.userPick(d.chooser.List1, 0);
  d.chooser.Command2.press();
  EXPECT_EQ(d.handedTo(), (std::vector<std::string>{abiword, kDocument}));
  // A chosen word processor that is gone: the hand-off takes the one still there.
  fs::remove(abiword);
  // The name goes together with the file, since install provided both. The saved path now leads
  // nowhere, and the hand-off falls back to the entry that remains, with that entry's own
  // arguments.
  d.system.programs.erase("abiword");
  EXPECT_EQ(d.handedTo(),
            (std::vector<std::string>{(d.bin / "fakewriter").string(), "--new-window", kDocument}));
}

// The default appears as an extra row after the word processors, and when nothing has been chosen
// it is preferred to them. It is offered only if one of the desktop's lists names an entry that
// can really be started.
TEST(WordProcessors, TheDesktopsDefaultIsOfferedOnlyWhenTheDesktopHasOne) {
  // The name in brackets comes from the default's own entry, so a wrongly chosen default would
  // show in the label as well as in the command.
  const std::string kDefault = "The desktop's default program for RTF documents (Fake Writer)";
  struct Row {
    const char* name;
    std::function<void(FakeDesktop&)> set;
    bool offered;
  };
  const Row rows[] = {
      {"no list names one", [](FakeDesktop&) {}, false},
      {"the user's mimeapps.list",
       [](FakeDesktop& d) {
         // The first id has no entry on this desktop, so the next one in the list is taken.
         d.mimeapps(d.homeDir.path / ".config/mimeapps.list", "gone.desktop;fakewriter.desktop;");
       },
       true},
      {"the desktop's own list before the common one",
       [](FakeDesktop& d) {
         // The variable holds desktop names parted by colons, and each in lower case gives the
         // name of a list. There is no list for X-Test, so Openbox's is used. Had the common list
         // been read first, AbiWord would be the default and the expected label would not match.
         d.system.variables["XDG_CURRENT_DESKTOP"] = "X-Test:Openbox";
         d.mimeapps(d.homeDir.path / ".config/openbox-mimeapps.list", "fakewriter.desktop");
         d.mimeapps(d.homeDir.path / ".config/mimeapps.list", "abiword.desktop");
       },
       true},
      {"a system's defaults.list",
       [](FakeDesktop& d) {
         // This list lies beside the entries in the system's share, not in the user's
         // configuration folder.
         d.mimeapps(d.share / "applications/defaults.list", "fakewriter.desktop");
       },
       true},
      {"a default that cannot start",
       [](FakeDesktop& d) {
         // The entry exists and is named as the default, but its program does not. No extra row is
         // offered, and the hand-off goes to AbiWord.
         d.entry("broken.desktop", "Type=Application\nName=B\nExec=/nowhere/b %f\n");
         d.mimeapps(d.homeDir.path / ".config/mimeapps.list", "broken.desktop");
       },
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FakeDesktop d;
    std::string abiword = d.install("abiword");
    d.install("fakewriter");
    // An entry for the default that is not among the word processors.
    d.entry("fakewriter.desktop", "Type=Application\nName=Fake Writer\nExec=fakewriter %f\n");
    d.writer("abiword.desktop", "AbiWord", "abiword %f");
    r.set(d);
    // This name hides the table of the outer scope. The loop is not affected, because it took hold
    // of the table before its first round.
    std::vector<std::string> rows{"AbiWord"};
    if (r.offered) rows.push_back(kDefault);
    EXPECT_EQ(d.listed(), rows);
    // Nothing chosen: the desktop's default when it has one, and the chooser shows it.
    EXPECT_EQ(d.chooser.List1.listIndex(), r.offered ? 1 : 0);
    // With a default, its program is the one expected even though AbiWord stands first in the
    // list.
    const std::string used = r.offered ? (d.bin / "fakewriter").string() : abiword;
    EXPECT_EQ(d.handedTo(), (std::vector<std::string>{used, kDocument}));
  }
}

TEST(WordProcessors, WithNoneInstalledTheChooserSaysWhatToInstall) {
  FakeDesktop d;
  EXPECT_TRUE(d.listed().empty());
  EXPECT_EQ(d.chooser.Label1.caption(), kNoWordProcessor);
  EXPECT_NE(std::string(kNoWordProcessor).find("apt install libreoffice-writer"),
            std::string::npos);
  // With an empty list the button neither closes the chooser nor raises a message; the label
  // already says what is needed.
  d.chooser.Command1.press();
  EXPECT_TRUE(d.chooser.loaded()) << "nothing to choose";
  EXPECT_TRUE(d.dialogs.messages.empty());
  // The missing word processor has a result of its own, so a caller can tell it from a hand-off
  // that started.
  EXPECT_EQ(d.program.sidePrograms.openInWordProcessor(kDocument),
            SidePrograms::HandOff::NoWordProcessor);
  EXPECT_TRUE(d.launcher.starts.empty());
}

// A command is made in two steps: execArguments splits and unquotes the Exec line, and
// launchCommand then fills in the field codes. A document whose place is not marked by a code is
// added at the end, so it is never lost.
TEST(ExecLines, ArgumentsAndFieldCodes) {
  struct Row {
    const char* name;
    std::string exec;
    std::vector<std::string> command;  // empty: refused
  };
  // In the row of escapes the string's are undone first, then the quotes': four backslashes become
  // two and then one. Outside quotes, two backslashes and a blank become an escaped blank, which
  // keeps "e f" together, while \s becomes a plain blank that parts "g" from it. The code %i
  // yields two arguments, --icon and the icon's name.
  const Row rows[] = {
      {"a quoted program, a file list",
       "\"/opt/a b/app\" --new %U",
       {"/opt/a b/app", "--new", kDocument}},
      {"the file where its code stands", "app %f --last", {"app", kDocument, "--last"}},
      {"no code for a file: the file goes last", "app --x", {"app", "--x", kDocument}},
      {"a code inside an argument", "app --file=%u", {"app", "--file=" + kDocument}},
      {"icon, name, entry file and a percent",
       "app %i %c %k 100%%",
       {"app", "--icon", "writer-icon", "Writer", "/e/app.desktop", "100%", kDocument}},
      {"codes no longer used are dropped", "app %d %D %n %N %v %m %F", {"app", kDocument}},
      {"quotes' escapes and the string's",
       R"(app "a \\"b\\" \\$HOME \\\\x" 'c d' e\\ f\sg)",
       {"app", R"(a "b" $HOME \x)", "c d", "e f", "g", kDocument}},
      {"tabs and runs of blanks part arguments", "app \t  --x", {"app", "--x", kDocument}},
      {"a quote left open", "app \"--x %f", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::optional<std::vector<std::string>> exec = execArguments(r.exec);
    // An expected command that is empty means the line must be refused, which is told by a missing
    // value and not by an empty list.
    ASSERT_EQ(exec.has_value(), !r.command.empty());
    if (!exec) continue;
    // The last three arguments supply %c, %i and %k, in that order.
    EXPECT_EQ(launchCommand(*exec, kDocument, "Writer", "writer-icon", "/e/app.desktop"),
              r.command);
  }
  // An argument quoted for an entry reads back as it was.
  for (const std::string& path : {std::string("/opt/a b/$x`\"\\50%/brindlemark"), kDocument}) {
    // The path passes through both steps as an ordinary argument. Its percent sign must survive
    // the filling in of codes: in "50%?" it would otherwise begin one. The separate %f shows that
    // the document still reaches its own place.
    EXPECT_EQ(launchCommand(execArguments("app " + execQuoted(path) + " %f").value(), "doc"),
              (std::vector<std::string>{"app", path, "doc"}))
        << path;
  }
}

}  // namespace
}  // namespace brm
