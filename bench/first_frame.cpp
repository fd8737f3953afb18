// Measures how long a program takes to show its first frame: starts the command under the display
// in DISPLAY, watches every new top-level window through the X DAMAGE extension, and after each
// damage to a window of the started process reads the window's top left pixel back; the time from
// exec to the arrival of the first damage after which it is not black is one run. Prints the median and range of
// the runs; tests nothing. The X server's root must be black (Xvfb -br): Qt's windows have no
// background of their own, so before their first paint they show what lies under them.
// Several commands, separated by "--", take turns run by run; each is given as a ratio to the first.
//
//   first-frame RUNS COMMAND [ARGUMENT...] [-- COMMAND [ARGUMENT...]]...
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto runTimeout = std::chrono::seconds(10);

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

struct Display {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  std::uint8_t damageEvent = 0;  // the first event code of the extension
  xcb_atom_t pidAtom = 0;
};

std::optional<Display> openDisplay() {
  Display display;
  display.connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(display.connection)) return std::nullopt;
  display.root = xcb_setup_roots_iterator(xcb_get_setup(display.connection)).data->root;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(display.connection, &xcb_damage_id);
  if (!damage || !damage->present) return std::nullopt;
  display.damageEvent = damage->first_event;
  own(xcb_damage_query_version_reply(display.connection, xcb_damage_query_version(display.connection, 1, 1), nullptr));
  const char name[] = "_NET_WM_PID";
  auto atom = own(xcb_intern_atom_reply(display.connection,
                                        xcb_intern_atom(display.connection, 0, sizeof name - 1, name), nullptr));
  if (!atom) return std::nullopt;
  display.pidAtom = atom->atom;
  // New top-level windows are reported as they are created, before they can be drawn into.
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(display.connection);
  return display;
}

// The process that made the window, as the toolkit sets it; 0 when it is not set (yet).
pid_t windowPid(const Display& display, xcb_window_t window) {
  auto reply = own(xcb_get_property_reply(
      display.connection,
      xcb_get_property(display.connection, 0, window, display.pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Whether the client area's top left pixel is not black. Not "any pixel": a window manager's frame
// leaves its own pixels (a piece of the title bar) in a client area not yet painted, as a window
// of Qt has no background of its own; but the program and the reference both start their first
// frame with a white band at the top. False also while the window cannot be read: not yet mapped.
bool showsFrame(const Display& display, xcb_window_t window) {
  auto image = own(xcb_get_image_reply(
      display.connection, xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, 1, 1, ~0u),
      nullptr));
  if (!image || xcb_get_image_data_length(image.get()) < 4) return false;
  // 32 bits per pixel at depths 24 and 32: the fourth byte is padding or alpha, not colour.
  const std::uint8_t* pixel = xcb_get_image_data(image.get());
  return pixel[0] | pixel[1] | pixel[2];
}

pid_t startCommand(char** command) {
  const pid_t child = fork();
  if (child != 0) return child;
  std::freopen("/dev/null", "w", stdout);
  execvp(command[0], command);
  std::fprintf(stderr, "first-frame: cannot run %s: %s\n", command[0], std::strerror(errno));
  std::_Exit(127);
}

// Killed: the run is over, and a program that waits for something on its way out must not hold
// up the next.
void endCommand(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// One run: the milliseconds from exec to the first frame; nothing, and why on standard error, when
// the program ended first or showed none in time.
std::optional<double> measureRun(Display& display, char** command) {
  std::map<xcb_window_t, xcb_damage_damage_t> watched;
  std::map<xcb_window_t, bool> ours;
  const Clock::time_point started = Clock::now();
  const pid_t child = startCommand(command);
  std::optional<double> shown;
  bool ended = false;  // by itself, before it showed a frame
  const auto showsOurFrame = [&](xcb_window_t window) {
    bool& mine = ours[window];  // the process id may be set only after the window is made
    if (!mine) mine = windowPid(display, window) == child;
    return mine && showsFrame(display, window);
  };
  const int socket = xcb_get_file_descriptor(display.connection);
  while (!shown && !ended && Clock::now() - started < runTimeout) {
    xcb_generic_event_t* event = xcb_poll_for_event(display.connection);
    if (!event) {
      if (xcb_connection_has_error(display.connection)) break;
      ended = waitpid(child, nullptr, WNOHANG) == child;
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(socket, &readable);
      timeval tick{0, 10000};
      select(socket + 1, &readable, nullptr, nullptr, &tick);
      continue;
    }
    const Clock::time_point arrived = Clock::now();
    const int type = event->response_type & 0x7F;
    xcb_window_t changed = XCB_WINDOW_NONE;
    if (type == XCB_CREATE_NOTIFY) {
      // Under load the program may have drawn into the window before the damage is watched: the
      // window is looked at once as soon as it is.
      changed = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
      const xcb_damage_damage_t damage = xcb_generate_id(display.connection);
      xcb_damage_create(display.connection, damage, changed, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      watched[changed] = damage;
    } else if (type == display.damageEvent + XCB_DAMAGE_NOTIFY) {
      changed = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
    }
    if (changed != XCB_WINDOW_NONE && showsOurFrame(changed))
      shown = std::chrono::duration<double, std::milli>(arrived - started).count();
    std::free(event);
  }
  if (!ended) endCommand(child);
  for (const auto& [window, damage] : watched) xcb_damage_destroy(display.connection, damage);
  // A round trip: the destroys are done, and every event of this run has arrived.
  own(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection), nullptr));
  // Events of windows that are gone belong to no later run.
  while (xcb_generic_event_t* stale = xcb_poll_for_event(display.connection)) std::free(stale);
  if (!shown && ended) std::fprintf(stderr, "first-frame: %s ended before it showed a frame\n", command[0]);
  if (!shown && !ended)
    std::fprintf(stderr, "first-frame: %s showed no frame within %lld s\n", command[0],
                 static_cast<long long>(runTimeout.count()));
  return shown;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// The commands between the "--" that separate them.
std::vector<char**> splitCommands(int argc, char** argv) {
  std::vector<char**> commands;
  char** start = argv;
  for (char** word = argv; word != argv + argc; ++word) {
    if (std::strcmp(*word, "--") != 0) continue;
    *word = nullptr;
    if (word != start) commands.push_back(start);
    start = word + 1;
  }
  if (start != argv + argc) commands.push_back(start);
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: first-frame RUNS COMMAND [ARGUMENT...] [-- COMMAND [ARGUMENT...]]...\n");
    return 2;
  }
  const std::vector<char**> commands = splitCommands(argc - 2, argv + 2);
  std::optional<Display> display = openDisplay();
  if (!display) {
    std::fprintf(stderr, "first-frame: cannot open the display in DISPLAY, or it has no DAMAGE extension\n");
    return 1;
  }
  // Each command once first, not counted: it brings its files into the page cache. Then the
  // commands take turns, so that a change in the machine's load falls on all of them alike.
  for (char** command : commands)
    if (!measureRun(*display, command)) return 1;
  std::vector<std::vector<double>> times(commands.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < commands.size(); ++which) {
      const std::optional<double> shown = measureRun(*display, commands[which]);
      if (!shown) return 1;
      times[which].push_back(*shown);
    }
  }
  const double reference = median(times[0]);
  for (std::size_t which = 0; which < commands.size(); ++which) {
    const auto [fastest, slowest] = std::minmax_element(times[which].begin(), times[which].end());
    std::printf("%-40s median %7.1f ms  (%.1f to %.1f)  %.2fx the first\n", commands[which][0], median(times[which]),
                *fastest, *slowest, median(times[which]) / reference);
  }
  return 0;
}
