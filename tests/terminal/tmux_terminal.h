// A real terminal for end-to-end tests: a tmux server of its own (private socket) running one
// command in a pane of a given size, typed at with send-keys and read with capture-pane.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vantole {

class TmuxTerminal {
 public:
  // Runs `command` through sh in `directory`, in a terminal of columns x rows.
  TmuxTerminal(const std::string& command, const std::string& directory, int columns = 80,
               int rows = 25);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Keys by tmux's names: "F1", "Enter", "C-c", "Up".
  void SendKeys(const std::vector<std::string>& keys);
  // Text as typed or pasted, byte for byte, in one write.
  void SendText(const std::string& text);
  void Resize(int columns, int rows);

  // The pane's text, one line per row, trailing blanks dropped.
  std::string Capture();
  // The same, after the lines that scrolled off the top.
  std::string CaptureWithHistory();
  // The pane's text with the escape sequences of its colours and attributes.
  std::string CaptureWithAttributes();
  // Waits until the pane shows `text`; false if it does not within the time.
  bool WaitForText(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(10));
  // The exit status of the pane's command once it has ended; nullopt if it does not in time, or
  // ends by a signal.
  std::optional<int> WaitForExit(std::chrono::seconds limit = std::chrono::seconds(10));
  // The signal that ended the pane's command, 0 when it exited; nullopt if it does not end in time.
  std::optional<int> WaitForEndSignal(std::chrono::seconds limit = std::chrono::seconds(10));

  // A tmux format for the pane, such as "#{alternate_on}".
  std::string Format(const std::string& format);
  // The process id of the pane's command, and of the first child it started.
  int PanePid();
  std::optional<int> ChildPid();

 private:
  std::string Tmux(const std::string& arguments);
  // The pane's `format` once its command has ended; nullopt if it does not in time.
  std::optional<std::string> WaitForEnd(const std::string& format, std::chrono::seconds limit);

  std::string socket_;
  std::string config_;
};

// The shell command that runs `program` with `arguments` (shell words, taken as they are),
// keeping the terminal's modes from before ("stty.before") and after ("stty.after") in the folder
// it runs in, and exits with the program's own status.
std::string RecordedCommand(const std::string& program, const std::string& arguments = "");

}  // namespace vantole
