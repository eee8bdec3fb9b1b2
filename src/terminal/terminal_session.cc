#include "terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantole {

namespace {

// DECSCUSR shape 3: a blinking underline, the PC's text cursor.
constexpr int kUnderlineCursor = 3;

// A string capability of the terminal, or nullptr when it has none.
const char* Capability(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

std::string TerminalName() {
  const char* name = std::getenv("TERM");
  return name != nullptr ? name : "";
}

void UseUtf8() {
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalSession::TerminalSession() {
  try {
    SetUp();
  } catch (...) {
    Undo();
    throw;
  }
}

TerminalSession::~TerminalSession() {
  Undo();
}

void TerminalSession::SetUp() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("vantole: must be run in a terminal");
  }
  UseUtf8();
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) {
    throw std::runtime_error("vantole: cannot read the terminal's settings");
  }
  undo_.push_back([modes] { tcsetattr(STDIN_FILENO, TCSADRAIN, &modes); });

  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    throw std::runtime_error("vantole: unknown terminal type \"" + TerminalName() + "\"");
  }
  undo_.push_back([screen] {
    endwin();
    delscreen(screen);
  });
  if (Capability("cup") == nullptr) {
    throw std::runtime_error("vantole: the terminal \"" + TerminalName() +
                             "\" cannot move the cursor");
  }
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);  // the program decodes the keys' sequences itself
  intrflush(stdscr, FALSE);
  typeahead(-1);  // a key typed during a redraw must not cut the redraw short

  std::string restore;
  if (const char* shape = Capability("Ss"); shape != nullptr) {
    // putp goes through stdout's own buffer, apart from curses' output: flushed at once.
    putp(tiparm(shape, kUnderlineCursor));
    std::fflush(stdout);
    if (const char* reset = Capability("Se"); reset != nullptr) {
      restore += reset;
      undo_.push_back([reset] {
        putp(reset);
        std::fflush(stdout);
      });
    }
  }
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    if (const char* bytes = Capability(name)) restore += bytes;
  }
  SetEmergencyRestore(STDOUT_FILENO, restore, modes);
}

void TerminalSession::Undo() {
  while (!undo_.empty()) {
    undo_.back()();
    undo_.pop_back();
  }
  std::fflush(stdout);
}

}  // namespace vantole
