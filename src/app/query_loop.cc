/*
 * Runs the editor as a cycle: clear the window, draw the prompt with the current word, wait for
 * one key, act on it. The word lives in the caller's buffer, so it survives a visit to the
 * information pages and is cleared as a whole only after a lookup. F10 leaves through ShutDown,
 * which does not return; the loop itself has no exit.
 */
#include "app/query_loop.h"

#include "app/keys_read.h"
#include "app/pages.h"
#include "app/result_scroll.h"
#include "app/show_lookup.h"
#include "app/start_up.h"
#include "console/console.h"
#include "console/keys.h"
#include "text/control_codes.h"
#include "text/display_literal.h"
#include "text/letters.h"
#include "text/word_entry.h"

namespace vantole {

namespace {

void HandleExtended(Code scan_code) {
  if (scan_code == scan::kF1) ShowHelpPage();
  if (scan_code == scan::kF2) ShowPublisherPage();
  if (scan_code == scan::kF10) ShutDown();
}

void LookUp(Dictionary& dictionary, Text& word_buffer) {
  // Has to precede ShowLookup: it forgets the rows scrolled out earlier, so the wait below brings
  // back this lookup's rows alone.
  StartResultScroll();
  ShowLookup(dictionary, word_buffer);
  WriteLine();
  WriteText(" Nhấn bất cứ nút nào để tiếp tục ... "_dc);
  WaitForKeyScrollingResults();
  word_buffer.clear();
}

void HandlePlain(Code key, Dictionary& dictionary, Text& word_buffer) {
  key = FoldCase(key);
  if (key == kBackspace) {
    // With no letter left, pop_back would be undefined and the echo would eat into the prompt.
    if (word_buffer.empty()) return;
    word_buffer.pop_back();
    WriteChar(kBackspace);
    WriteChar(' ');
    WriteChar(kBackspace);
  } else if (key == kEnter) {
    LookUp(dictionary, word_buffer);
  } else {
    const WordEdit edit = EnterKey(word_buffer, key);
    // The cursor stands after the old letter; stepping back lets ả overwrite the a when ? follows
    // "ma".
    if (edit == WordEdit::kComposed) WriteChar(kBackspace);
    if (edit != WordEdit::kIgnored) WriteChar(CodeAt(word_buffer, word_buffer.size() - 1));
  }
}

}  // namespace

void QueryLoop(Dictionary& dictionary, Text& word_buffer) {
  for (;;) {
    ClearWindow();
    MoveCursor(1, 2);
    WriteText("Tìm chữ: "_dc);
    WriteText(word_buffer);
    const Key key = ReadKey();
    if (key.extended) {
      HandleExtended(key.code);
    } else if (key.code != kEscape) {
      HandlePlain(key.code, dictionary, word_buffer);
    }
  }
}

}  // namespace vantole
