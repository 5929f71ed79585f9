// Start-up of the program against a bare Qt window on the same X display: the time from exec
// to the first window of the started process mapped, and each process's peak memory, in one
// interleaved run, with the ratios. Not a test: it prints figures and gates nothing.
//
//   startup_bench [--rounds N] [--cpu N] [--wm] [--settle MS] [--display :N]
//                 [--program PATH] [--bare PATH]
//
// Without --display it starts an Xvfb of its own (and with --wm openbox on it). Each process
// runs with a home folder and a runtime folder of the run's own; the first round of each is a
// warm-up (the program's first start makes its settings files) and is not counted. A window
// counts as the process's when its _NET_WM_PID is the process's; "mapped" is its MapNotify, heard
// through the root window (no window manager) or through the window itself (one that reparents).
// After the map each process runs --settle milliseconds more (its first paint), then ends with
// SIGTERM; its peak memory is the kernel's maximum resident set.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
  std::exit(2);
}

struct Options {
  int rounds = 15;
  int cpu = -1;
  bool wm = false;
  int settleMs = 400;
  std::string display;
  std::string program, bare;
};

// Starts `argv` with `env`, pinned to `cpu` when it is not -1.
pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int cpu,
            int keepFd = -1) {
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) fail("cannot fork");
  if (pid == 0) {
    if (cpu >= 0) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(cpu, &set);
      sched_setaffinity(0, sizeof set, &set);
    }
    if (keepFd < 0) {
      int null = open("/dev/null", O_RDWR);
      dup2(null, 1);
      dup2(null, 2);
    }
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// The environment with `changes` ("NAME=value") put over it.
std::vector<std::string> environment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& c : changes)
      if (entry.compare(0, c.find('=') + 1, c, 0, c.find('=') + 1) == 0) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), changes.begin(), changes.end());
  return env;
}

class Display {
 public:
  explicit Display(const std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      c_ = xcb_connect(name.c_str(), nullptr);
      if (!xcb_connection_has_error(c_)) break;
      xcb_disconnect(c_);
      c_ = nullptr;
      usleep(50000);
    }
    if (!c_) fail("cannot connect to the display " + name);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = atom("_NET_WM_PID");
    xcb_flush(c_);
  }
  ~Display() { xcb_disconnect(c_); }

  xcb_atom_t atom(const char* name) {
    auto* reply =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr);
    if (!reply) fail(std::string("no atom ") + name);
    xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
  }

  // Whether a window manager holds the screen.
  bool managed() {
    xcb_atom_t wm = atom("WM_S0");
    auto* reply = xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, wm), nullptr);
    bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
  }

  // Waits until a window of process `pid` is mapped, or the process ends (false).
  bool waitForMap(pid_t pid, int timeoutMs) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        bool mapped = handle(event, pid);
        std::free(event);
        if (mapped) return true;
      }
      if (xcb_connection_has_error(c_)) fail("the display went away");
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        ended_ = true;
        return false;
      }
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&p, 1, 20);
    }
    return false;
  }

  // Reads and drops events for `ms` milliseconds.
  void drain(int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) std::free(event);
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&p, 1, 10);
    }
    owners_.clear();
  }

  bool ended() const { return ended_; }
  void reset() { ended_ = false; }

 private:
  bool handle(xcb_generic_event_t* event, pid_t pid) {
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (e->parent != root_) return false;
        // A window manager reparents the window before it maps it: the map is heard on the
        // window itself. One mapped before this selection took hold counts now.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, e->window, XCB_CW_EVENT_MASK, &mask);
        auto* attributes =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, e->window), nullptr);
        bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(attributes);
        return mapped && ownerOf(e->window) == pid;
      }
      case XCB_MAP_NOTIFY: {
        auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        return ownerOf(e->window) == pid;
      }
      default:
        return false;
    }
  }

  pid_t ownerOf(xcb_window_t window) {
    auto known = owners_.find(window);
    if (known != owners_.end()) return known->second;
    pid_t owner = 0;
    auto* reply = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (reply && xcb_get_property_value_length(reply) == 4)
      owner = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    // A window without the property may get it later: only a known owner is kept.
    if (owner) owners_[window] = owner;
    return owner;
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = 0;
  std::map<xcb_window_t, pid_t> owners_;
  bool ended_ = false;
};

struct Sample {
  double ms;
  long peakKiB;
};

Sample runOnce(Display& display, const std::string& path, const std::vector<std::string>& env,
               const Options& o) {
  display.reset();
  const auto t0 = Clock::now();
  pid_t pid = start({path}, env, o.cpu);
  if (!display.waitForMap(pid, 30000)) {
    if (!display.ended()) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    fail(path + " ended, or showed no window within 30 seconds");
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  display.drain(o.settleMs);
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) fail("lost the process of " + path);
  display.drain(50);
  return {ms, usage.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Options parse(int argc, char** argv) {
  Options o;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  o.program = (here / "brindlemark").string();
  o.bare = (here / "bare_qt_window").string();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) fail(a + " needs a value");
      return argv[++i];
    };
    if (a == "--rounds")
      o.rounds = std::max(1, std::atoi(next().c_str()));
    else if (a == "--cpu")
      o.cpu = std::atoi(next().c_str());
    else if (a == "--wm")
      o.wm = true;
    else if (a == "--settle")
      o.settleMs = std::max(0, std::atoi(next().c_str()));
    else if (a == "--display")
      o.display = next();
    else if (a == "--program")
      o.program = next();
    else if (a == "--bare")
      o.bare = next();
    else
      fail("unknown option " + a +
           " (--rounds N, --cpu N, --wm, --settle MS, --display :N, --program PATH, --bare PATH)");
  }
  return o;
}

// An Xvfb of the run's own; its display name.
std::string startXvfb(pid_t& server) {
  int fds[2];
  if (pipe(fds) != 0) fail("no pipe");
  server = start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                  "-nolisten", "tcp"},
                 environment({}), -1, fds[1]);
  close(fds[1]);
  std::string number;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (number.empty()) fail("Xvfb did not start (is it installed?)");
  return ":" + number;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
#ifdef BRM_BUILD_TYPE
  if (std::string(BRM_BUILD_TYPE) != "Release")
    std::fprintf(stderr, "warning: a %s build; the figures are meant for a Release build\n",
                 BRM_BUILD_TYPE);
#endif
  for (const std::string& p : {o.program, o.bare})
    if (access(p.c_str(), X_OK) != 0) fail("no program " + p);

  pid_t server = 0, manager = 0;
  std::string name = o.display;
  if (name.empty()) name = startXvfb(server);
  Display display(name);

  char scratch[] = "/tmp/brm-startup-XXXXXX";
  if (!mkdtemp(scratch)) fail("no temporary folder");
  const fs::path home = fs::path(scratch) / "home", runtime = fs::path(scratch) / "run";
  fs::create_directories(home);
  fs::create_directories(runtime);
  chmod(runtime.c_str(), 0700);
  const std::vector<std::string> env =
      environment({"DISPLAY=" + name, "HOME=" + home.string(),
                   "XDG_RUNTIME_DIR=" + runtime.string(), "QT_QPA_PLATFORM=xcb"});
  if (o.wm) {
    manager = start({"openbox"}, env, -1);
    for (int k = 0; k < 100 && !display.managed(); ++k) usleep(50000);
    if (!display.managed()) fail("openbox did not take the display");
  }

  std::printf("display %s%s, %d rounds, %s\n", name.c_str(), o.wm ? " with openbox" : "", o.rounds,
              o.cpu >= 0 ? ("pinned to cpu " + std::to_string(o.cpu)).c_str() : "unpinned");
  std::vector<double> programMs, bareMs, programKiB, bareKiB;
  for (int round = 0; round <= o.rounds; ++round) {
    // Interleaved, in alternating order, so that a drift of the machine falls on both.
    const bool programFirst = round % 2 == 0;
    Sample a = runOnce(display, programFirst ? o.program : o.bare, env, o);
    Sample b = runOnce(display, programFirst ? o.bare : o.program, env, o);
    const Sample& p = programFirst ? a : b;
    const Sample& q = programFirst ? b : a;
    if (round == 0) continue;  // warm-up
    programMs.push_back(p.ms);
    bareMs.push_back(q.ms);
    programKiB.push_back(static_cast<double>(p.peakKiB));
    bareKiB.push_back(static_cast<double>(q.peakKiB));
    std::printf("round %2d  program %7.1f ms %7.1f MiB   bare %7.1f ms %7.1f MiB\n", round, p.ms,
                p.peakKiB / 1024.0, q.ms, q.peakKiB / 1024.0);
    std::fflush(stdout);
  }
  const double pm = median(programMs), bm = median(bareMs);
  const double pk = median(programKiB), bk = median(bareKiB);
  std::printf("\nexec to mapped (median): program %.1f ms, bare Qt window %.1f ms: %.2fx\n", pm, bm,
              pm / bm);
  std::printf("  fastest: program %.1f ms, bare %.1f ms\n",
              *std::min_element(programMs.begin(), programMs.end()),
              *std::min_element(bareMs.begin(), bareMs.end()));
  std::printf("peak memory (median): program %.1f MiB, bare Qt window %.1f MiB: %.2fx\n", pk / 1024,
              bk / 1024, pk / bk);

  if (manager) kill(manager, SIGTERM), waitpid(manager, nullptr, 0);
  if (server) kill(server, SIGTERM), waitpid(server, nullptr, 0);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return 0;
}
