/*
 * Drives a private tmux server by running the tmux client once per request and reading what it
 * prints. The constructor writes the configuration and starts one detached session, the later
 * calls reach it through the same socket name, and the destructor kills the server. Waiting is
 * polling: for text it searches fresh captures, for an end it reads the pane's dead flag, which
 * remain-on-exit keeps available after the command is gone.
 */
#include "terminal/tmux_terminal.h"

#include "support/run_program.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vantole {

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The state letter of a process from /proc, or '?' when it is gone.
char ProcessState(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return '?';
  // The command name stands in parentheses and may hold spaces or a ')' itself, so the last one
  // counts: "42 (a) b) S 1" gives S.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

}  // namespace

std::string RecordedCommand(const std::string& program, const std::string& arguments) {
  // The status is saved at once, since the second stty would replace $?. A program ended by signal
  // 15 leaves 143 there, and the shell exits with it.
  return "stty -g > stty.before; " + ShellQuote(program) + " " + arguments +
         "; status=$?; stty -g > stty.after; exit $status";
}

TmuxTerminal::TmuxTerminal(const std::string& command, const std::string& directory, int columns,
                           int rows) {
  static std::atomic<int> count = 0;
  // The process id keeps apart test processes that run side by side, the counter the terminals
  // within one process.
  socket_ = "vantole-test-" + std::to_string(getpid()) + "-" + std::to_string(count++);
  config_ = directory + "/tmux.conf";
  // Read before the pane starts, so that even a command that ends at once leaves its status. The
  // notice of a dead pane scrolls the screen: the history keeps what it pushes out.
  std::ofstream(config_) << "set -g remain-on-exit on\nset -g history-limit 1000\n";
  Tmux("new-session -d -s test -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
       " -c " + ShellQuote(directory) + " " + ShellQuote(command));
}

TmuxTerminal::~TmuxTerminal() {
  Tmux("kill-server");
}

std::string TmuxTerminal::Tmux(const std::string& arguments) {
  return RunProgram("tmux -u -L " + socket_ + " -f " + ShellQuote(config_) + " " + arguments).out;
}

void TmuxTerminal::SendKeys(const std::vector<std::string>& keys) {
  std::string arguments = "send-keys -t test";
  for (const std::string& key : keys) arguments += " " + ShellQuote(key);
  Tmux(arguments);
}

void TmuxTerminal::SendText(const std::string& text) {
  // Without -l, a text such as "Enter" would be sent as the key of that name.
  Tmux("send-keys -t test -l " + ShellQuote(text));
}

void TmuxTerminal::Resize(int columns, int rows) {
  Tmux("resize-window -t test -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxTerminal::Capture() {
  return Tmux("capture-pane -p -t test");
}

std::string TmuxTerminal::CaptureWithHistory() {
  return Tmux("capture-pane -p -S - -t test");
}

std::string TmuxTerminal::CaptureWithAttributes() {
  return Tmux("capture-pane -p -e -t test");
}

bool TmuxTerminal::WaitForText(const std::string& text, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (Capture().find(text) == std::string::npos) {
    // The time is checked after a look at the screen, so even a limit of zero gets one capture.
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::optional<std::string> TmuxTerminal::WaitForEnd(const std::string& format,
                                                    std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The pane's process is a child of the tmux server, so state Z below means that it has ended but
  // tmux has not collected it yet.
  const int pane = PanePid();
  while (std::chrono::steady_clock::now() < end) {
    const std::string state = Format("#{pane_dead} " + format);
    // A dead pane whose value is 143 reads "1 143", and the first two characters are cut off.
    if (state.starts_with("1 ")) return state.substr(2);
    // tmux may miss the exit of its pane's process: a nudge makes it look again.
    if (ProcessState(pane) == 'Z') kill(std::stoi(Format("#{pid}")), SIGCHLD);
    std::this_thread::sleep_for(kPollInterval);
  }
  return std::nullopt;
}

std::optional<int> TmuxTerminal::WaitForExit(std::chrono::seconds limit) {
  const std::optional<std::string> status = WaitForEnd("#{pane_dead_status}", limit);
  if (!status || status->empty()) return std::nullopt;
  return std::stoi(*status);
}

std::optional<int> TmuxTerminal::WaitForEndSignal(std::chrono::seconds limit) {
  const std::optional<std::string> signal = WaitForEnd("#{pane_dead_signal}", limit);
  if (!signal) return std::nullopt;
  return signal->empty() ? 0 : std::stoi(*signal);
}

std::string TmuxTerminal::Format(const std::string& format) {
  return Trimmed(Tmux("display-message -p -t test " + ShellQuote(format)));
}

int TmuxTerminal::PanePid() {
  // std::stoi throws when the answer holds no number.
  return std::stoi(Format("#{pane_pid}"));
}

std::optional<int> TmuxTerminal::ChildPid() {
  const std::string pane = std::to_string(PanePid());
  // The path names the shell's main thread, whose id equals the process id. Under RecordedCommand,
  // ask only once the program has shown something: earlier, the first child may still be stty.
  std::ifstream children("/proc/" + pane + "/task/" + pane + "/children");
  int child = 0;
  if (children >> child) return child;
  return std::nullopt;
}

}  // namespace vantole
