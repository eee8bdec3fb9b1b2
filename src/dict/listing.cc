#include "dict/listing.h"

#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/spelling_entries.h"
#include "dict/syllable.h"
#include "text/control_codes.h"

namespace vantole {

namespace {

// What the walk and its printers share during one call.
struct ListingState {
  SyllableLetters word;
  const RhymeTable& rhymes;
  ConsoleLine& lines;
  bool gloss_line_open = false;
  bool head_last_open = false;
  int column = kListIndent;
};

// Each listed syllable followed by a blank.
void WriteSyllables(const ListingState& state, const Entry& entry) {
  for (int i = 0; i < entry.Count(); ++i) {
    WriteSyllable(state.lines, DecodeSyllableLetters(state.rhymes, entry.Listed(i)));
    state.lines.Write(' ');
  }
}

void PrintPhrase(ListingState& state, const Entry& entry) {
  state.lines.Write(" - ");
  WriteSyllables(state, entry);
  WriteSyllable(state.lines, state.word);
  state.lines.EndLine();
}

void PrintGloss(ListingState& state, const Entry& entry) {
  state.lines.Write(state.gloss_line_open ? ", " : " - ");
  WriteSyllable(state.lines, state.word);
  // A gloss without syllables shows the word alone: its backspace would put the ")" over "(".
  if (entry.Count() > 0) {
    state.lines.Write(" (");
    WriteSyllables(state, entry);
    state.lines.Write(kBackspace);
    state.lines.Write(')');
  }
  state.gloss_line_open = true;
}

// " - " and the entry's compounds on the list line, each the word and a listed syllable in the
// order of the entry's kind. A list without compounds shows the word alone and ends its line, so
// that no list is left open with nothing on it. True when compounds were placed.
bool PrintCompounds(ListingState& state, const Entry& entry) {
  state.lines.Write(" - ");
  state.column = kListIndent;
  if (entry.Count() == 0) {
    WriteSyllable(state.lines, state.word);
    state.lines.EndLine();
    return false;
  }
  for (int i = 0; i < entry.Count(); ++i) {
    const SyllableLetters syllable = DecodeSyllableLetters(state.rhymes, entry.Listed(i));
    if (entry.kind == EntryKind::kHeadFirst) {
      PlaceCompound(state.lines, state.word, syllable, state.column);
    } else {
      PlaceCompound(state.lines, syllable, state.word, state.column);
    }
  }
  return true;
}

void PrintHeadFirst(ListingState& state, const Entry& entry) {
  if (PrintCompounds(state, entry)) EndList(state.lines);
}

// The list is left open for the compounds found under other syllables.
void PrintHeadLast(ListingState& state, const Entry& entry) {
  state.head_last_open = PrintCompounds(state, entry);
}

void PrintEntry(ListingState& state, const Entry& entry) {
  if (state.gloss_line_open && entry.kind != EntryKind::kGloss) {
    state.lines.EndLine();
    state.gloss_line_open = false;
  }
  // Another entry of the word follows its open list of compounds ending in it: that list is
  // ended here, as a finished list, so that the next entry starts a line of its own.
  if (state.head_last_open) {
    EndList(state.lines);
    state.head_last_open = false;
  }
  switch (entry.kind) {
    case EntryKind::kPhrase:
      PrintPhrase(state, entry);
      break;
    case EntryKind::kGloss:
      PrintGloss(state, entry);
      break;
    case EntryKind::kHeadFirst:
      PrintHeadFirst(state, entry);
      break;
    case EntryKind::kHeadLast:
      PrintHeadLast(state, entry);
      break;
  }
}

}  // namespace

bool ListEntries(const Dictionary& dictionary, TextView word, SyllableCode code, int& column,
                 ConsoleLine& lines) {
  ListingState state{{TextView(), word}, dictionary.rhymes, lines};
  bool found = false;
  ForEachOwnEntry(dictionary, CodeAt(word, 0), code, [&](const Entry& entry) {
    found = true;
    PrintEntry(state, entry);
  });
  if (state.gloss_line_open) lines.EndLine();
  if (state.head_last_open) column = state.column;
  return found;
}

}  // namespace vantole
