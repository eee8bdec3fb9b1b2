#include "terminal/curses_display.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "terminal/size_notice.h"
#include "text/letter_table.h"

namespace vantole {

namespace {

// The standard text palette in curses' numbering; the second eight are the first made bright.
constexpr short kCursesColors[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool IsBright(Color color) {
  return static_cast<int>(color) >= 8;
}

short CursesColorOf(Color color, bool default_colors, short fallback) {
  if (color == Color::kDefault) return default_colors ? -1 : fallback;
  const short base = kCursesColors[static_cast<int>(color) & 7];
  return IsBright(color) && COLORS >= 16 ? static_cast<short>(base + 8) : base;
}

// NO_COLOR set and not empty asks every program to draw without colours.
bool NoColorWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

}  // namespace

CursesDisplay::CursesDisplay() : colors_(has_colors() && !NoColorWanted()) {
  if (colors_) {
    start_color();
    // Curses' own colour pair is the window's cyan on black: what is typed and written in the
    // window then needs no colour changes at all, a few bytes a key over a slow link.
    default_colors_ = assume_default_colors(COLOR_CYAN, COLOR_BLACK) == OK;
  }
}

void CursesDisplay::Draw(const Screen& screen) {
  if (TooSmall()) {
    if (!notice_shown_) DrawNotice();
    return;
  }
  if (notice_shown_) {
    erase();
    notice_shown_ = false;
  }
  const Frame frame = FrameOf(screen);
  for (const CellPlace place : ChangedCells(drawn_, frame)) {
    DrawCell(place, frame[place.row - 1][place.column - 1]);
  }
  drawn_ = frame;
  move(screen.CursorRow() - 1, screen.CursorColumn() - 1);
  curs_set(1);
  refresh();
}

void CursesDisplay::Resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  erase();
  clearok(curscr, TRUE);
  drawn_.reset();
  notice_shown_ = false;
}

bool CursesDisplay::TooSmall() const {
  return COLS < kScreenColumns || LINES < kScreenRows;
}

void CursesDisplay::DrawNotice() {
  erase();
  attrset(A_NORMAL);
  int row = 0;
  for (const std::string& line : SizeNotice(COLS, LINES)) mvaddnstr(row++, 0, line.c_str(), COLS);
  curs_set(0);
  refresh();
  drawn_.reset();
  notice_shown_ = true;
}

void CursesDisplay::DrawCell(CellPlace place, const Cell& cell) {
  const std::optional<char32_t> letter = UnicodeOf(cell.code);
  const wchar_t text[2] = {letter ? static_cast<wchar_t>(*letter) : L' ', L'\0'};
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (colors_) {
    pair = PairOf(cell.colors);
    if (IsBright(cell.colors.text) && COLORS < 16) attributes |= A_BOLD;
  } else if (cell.colors.back != Color::kDefault && cell.colors.back != Color::kBlack) {
    attributes |= A_REVERSE;  // without colours a coloured background still stands out
  }
  cchar_t character;
  setcchar(&character, text, attributes, pair, nullptr);
  mvadd_wch(place.row - 1, place.column - 1, &character);
}

short CursesDisplay::PairOf(Colors colors) {
  const short text = CursesColorOf(colors.text, default_colors_, COLOR_WHITE);
  const short back = CursesColorOf(colors.back, default_colors_, COLOR_BLACK);
  if (default_colors_ && text == COLOR_CYAN && back == COLOR_BLACK) return 0;
  const auto [found, made] =
      pairs_.try_emplace({text, back}, static_cast<short>(pairs_.size() + 1));
  if (made && (found->second >= COLOR_PAIRS || init_pair(found->second, text, back) == ERR)) {
    found->second = 0;
  }
  return found->second;
}

}  // namespace vantole
