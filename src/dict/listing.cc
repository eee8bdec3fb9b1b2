#include "dict/listing.h"

#include "console/console.h"
#include "dict/entry.h"
#include "dict/list_line.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

constexpr Code kBackspace = 8;

// What the walk and its printers share during one call.
struct ListingState {
  TextView word;
  const RhymeTable& rhymes;
  bool gloss_line_open = false;
  bool head_last_open = false;
  int column = kListIndent;
};

// Each listed syllable followed by a blank.
void WriteSyllables(const ListingState& state, const Entry& entry) {
  for (int i = 0; i < entry.Count(); ++i) {
    WriteText(DecodeSyllable(state.rhymes, entry.Listed(i)));
    WriteChar(' ');
  }
}

void PrintPhrase(ListingState& state, const Entry& entry) {
  WriteText(" - ");
  WriteSyllables(state, entry);
  WriteText(state.word);
  WriteLine();
}

void PrintGloss(ListingState& state, const Entry& entry) {
  WriteText(state.gloss_line_open ? ", " : " - ");
  WriteText(state.word);
  WriteText(" (");
  WriteSyllables(state, entry);
  WriteChar(kBackspace);
  WriteChar(')');
  state.gloss_line_open = true;
}

void PrintHeadFirst(ListingState& state, const Entry& entry) {
  WriteText(" - ");
  state.column = kListIndent;
  for (int i = 0; i < entry.Count(); ++i) {
    PlaceItem(CompoundItem(state.word, DecodeSyllable(state.rhymes, entry.Listed(i))),
              state.column);
  }
  if (entry.Count() == 0) {
    WriteText(state.word);
    WriteLine();
  } else {
    EndList();
  }
}

void PrintHeadLast(ListingState& state, const Entry& entry) {
  WriteText(" - ");
  state.column = kListIndent;
  for (int i = 0; i < entry.Count(); ++i) {
    PlaceItem(CompoundItem(DecodeSyllable(state.rhymes, entry.Listed(i)), state.word),
              state.column);
  }
  state.head_last_open = true;
}

// Another entry of the word follows its open list of compounds ending in it: that list is ended
// here, as a finished list, so that the next entry starts a line of its own.
void EndHeadLast(ListingState& state) {
  if (state.column > kListIndent) {
    EndList();
  } else {
    WriteLine();
  }
  state.head_last_open = false;
}

void PrintEntry(ListingState& state, const Entry& entry) {
  if (state.gloss_line_open && entry.kind != EntryKind::kGloss) {
    WriteLine();
    state.gloss_line_open = false;
  }
  if (state.head_last_open) EndHeadLast(state);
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

bool ListEntries(BlockTable& blocks, const RhymeTable& rhymes, TextView word, SyllableCode code,
                 int& column) {
  const Code first_letter = CodeAt(word, 0);
  const std::span<EntryBlock> searched = Blocks(blocks);
  // The last block is searched for every word.
  if (!searched.empty()) searched.back().key_letter = first_letter;
  ListingState state{word, rhymes};
  bool found = false;
  for (const EntryBlock& block : searched) {
    if (block.key_letter != first_letter) continue;
    ForEachEntry(block, [&](const Entry& entry) {
      if (entry.head != code) return;
      found = true;
      PrintEntry(state, entry);
    });
  }
  if (state.gloss_line_open) WriteLine();
  if (state.head_last_open) column = state.column;
  return found;
}

}  // namespace vantole
