// Documents printed to PDF as whole processes, our rtf2pdf beside LibreOffice (where it is
// installed): the four-page Worksheet Form 1, an affidavit of about a thousand pages, the
// 4,300 pages of one line each that once broke the layout, and the affidavit with every list
// full. Each reports its pages, the time a page and the process's peak memory.
//
//   bench/print_bench [--benchmark_filter=Worksheet]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "affidavit/list_store.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "worksheet1_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  bool ok = false;
  double seconds = 0;
  long peakKilobytes = 0;
};

// Runs the program with its arguments, waits for it and measures it.
Run run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Run result;
  if (posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      result.peakKilobytes = usage.ru_maxrss;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

// The pages of one of our PDF files: its page tree's count.
int pdfPages(const fs::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::size_t at = bytes.rfind("/Type /Pages ");
  const std::size_t count = bytes.find("/Count ", at == std::string::npos ? 0 : at);
  return count == std::string::npos ? 0 : std::atoi(bytes.c_str() + count + 7);
}

struct Folder {
  Folder() : path(fs::temp_directory_path() / ("print_bench_" + std::to_string(getpid()))) {
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

Folder& folder() {
  static Folder f;
  return f;
}

// The document the program shows after `make`, as the file it wrote. It is made in a
// process of its own: a program started from this one counts this one's peak memory as its
// own (the memory it had before it began the program), so this one stays small.
template <class Make>
fs::path document(const std::string& name, Make make) {
  const fs::path file = folder().path / (name + ".rtf");
  if (fs::exists(file)) return file;
  const pid_t pid = fork();
  if (pid == 0) {
    brm::test::WorksheetFixture f;
    f.prepareMainScreen();
    f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture(50, 20000));
    f.fillVisitationBands();
    f.twoParentCase();
    f.m.show();
    make(f);
    const std::string shown =
        f.program.Form8.caption.substr(std::string(brm::Form8::kCaptionPrefix).size());
    std::error_code error;
    fs::copy_file(f.program.userp + shown, file, error);
    _exit(error ? 1 : 0);
  }
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return file;
}

// The program `name` as the shell would find it on PATH, "" when it is not installed.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (std::size_t at = 0; at <= folders.size();) {
    std::size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    const fs::path candidate = fs::path(folders.substr(at, end - at)) / name;
    if (end > at && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = end + 1;
  }
  return "";
}

fs::path worksheet() {
  return document("worksheet",
                  [](brm::test::WorksheetFixture& f) { f.program.Form1.List4.setListIndex(0); });
}

// The full affidavit with `items` lines in each of its 22 lists.
fs::path affidavit(int items) {
  return document("affidavit-" + std::to_string(items), [items](brm::test::WorksheetFixture& f) {
    brm::AffidavitLists& lists = f.program.Form2.lists;
    std::vector<std::string> assets, expenses, installments;
    for (int i = 0; i < items; ++i) {
      assets.push_back(
          brm::assetline("Asset " + std::to_string(i + 1), "Joint", "1200.00", "300.00"));
      expenses.push_back(brm::expenseline("Expense " + std::to_string(i + 1), "75"));
      installments.push_back(
          brm::installmentline("Creditor " + std::to_string(i + 1), "40.00", "900.00"));
    }
    for (auto& list : lists.assetlists) list.store(assets);
    for (auto& list : lists.expenselists) list.store(expenses);
    lists.installmentlist.store(installments);
    f.program.Form1.List4.setListIndex(3);
  });
}

// One line a page, a \page between them, as the file that once printed 58 of its pages.
fs::path pages(int count) {
  const fs::path file = folder().path / ("pages" + std::to_string(count) + ".rtf");
  if (fs::exists(file)) return file;
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 Page "
      "1";
  for (int page = 2; page <= count; ++page) rtf += "\\page Page " + std::to_string(page);
  std::ofstream(file, std::ios::binary) << rtf << "\\par}";
  return file;
}

void reportRun(benchmark::State& state, const std::vector<Run>& runs, int pageCount) {
  long peak = 0;
  for (const Run& r : runs) peak = std::max(peak, r.peakKilobytes);
  state.counters["pages"] = pageCount;
  state.counters["peak_MB"] = peak / 1024.0;
  double total = 0;
  for (const Run& r : runs) total += r.seconds;
  if (!runs.empty() && pageCount > 0)
    state.counters["ms_per_page"] = 1000 * total / static_cast<double>(runs.size()) / pageCount;
}

void rtf2pdf(benchmark::State& state, const fs::path& rtf) {
  const fs::path pdf = folder().path / (rtf.stem().string() + ".pdf");
  std::vector<Run> runs;
  for (auto _ : state) {
    Run r = run({BRM_RTF2PDF, rtf.string(), pdf.string()});
    if (!r.ok) state.SkipWithError("rtf2pdf failed");
    state.SetIterationTime(r.seconds);
    runs.push_back(r);
  }
  reportRun(state, runs, pdfPages(pdf));
}

void libreOffice(benchmark::State& state, const fs::path& rtf) {
  const std::string soffice = onPath("soffice");
  if (soffice.empty()) {
    for (auto _ : state) state.SkipWithError("LibreOffice is not installed");
    return;
  }
  const fs::path out = folder().path / "libreoffice";
  const std::vector<std::string> command{
      soffice,      "-env:UserInstallation=file://" + (out / "profile").string(),
      "--headless", "--convert-to",
      "pdf",        "--outdir",
      out.string(), rtf.string()};
  run(command);  // the first run makes LibreOffice's profile
  std::vector<Run> runs;
  for (auto _ : state) {
    Run r = run(command);
    if (!r.ok) state.SkipWithError("LibreOffice failed");
    state.SetIterationTime(r.seconds);
    runs.push_back(r);
  }
  // LibreOffice's page count is the same as ours: the document tests compare them.
  const fs::path ours = folder().path / (rtf.stem().string() + ".ours.pdf");
  run({BRM_RTF2PDF, rtf.string(), ours.string()});
  reportRun(state, runs, pdfPages(ours));
}

void BM_Rtf2PdfWorksheetForm1(benchmark::State& state) { rtf2pdf(state, worksheet()); }
void BM_LibreOfficeWorksheetForm1(benchmark::State& state) { libreOffice(state, worksheet()); }
void BM_Rtf2PdfAffidavitOfAThousandPages(benchmark::State& state) {
  rtf2pdf(state, affidavit(2950));
}
void BM_LibreOfficeAffidavitOfAThousandPages(benchmark::State& state) {
  libreOffice(state, affidavit(2950));
}
void BM_Rtf2PdfPages4300(benchmark::State& state) { rtf2pdf(state, pages(4300)); }
// Every item of every list on the pages: the lines of the PDF's text that are items.
void BM_Rtf2PdfAffidavitWithEveryListFull(benchmark::State& state) {
  const fs::path rtf = affidavit(brm::kMaxListLines);
  rtf2pdf(state, rtf);
  const fs::path pdf = folder().path / (rtf.stem().string() + ".pdf");
  const fs::path text = folder().path / "items.txt";
  run({"pdftotext", pdf.string(), text.string()});
  std::ifstream in(text);
  long items = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '\f') line.erase(0, 1);  // a page's first line
    for (const char* kind : {"Asset ", "Expense ", "Creditor "})
      if (line.rfind(kind, 0) == 0) ++items;
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["items_in_lists"] = 22.0 * brm::kMaxListLines;
}

BENCHMARK(BM_Rtf2PdfWorksheetForm1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LibreOfficeWorksheetForm1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_Rtf2PdfAffidavitOfAThousandPages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LibreOfficeAffidavitOfAThousandPages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Rtf2PdfPages4300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Rtf2PdfAffidavitWithEveryListFull)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
