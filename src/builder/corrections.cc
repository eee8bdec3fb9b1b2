/*
 * Reads correction lines into records and applies them in place to the words and the definitions.
 * A line is split at its first colon into change and reason, then the change at its first blank
 * into verb and operand. Changes run in list order and see the results of earlier ones: after
 * "replace A -> B", a "drop B" removes what was A as well.
 */
#include "builder/corrections.h"

#include <algorithm>

#include "builder/source_error.h"
#include "builder/source_file.h"
#include "text/trim_blanks.h"

namespace vantole {

namespace {

bool Contains(const std::vector<std::string>& words, std::string_view word) {
  return std::ranges::find(words, word) != words.end();
}

bool Defines(const std::vector<DefinedWord>& definitions, std::string_view word) {
  return std::ranges::find(definitions, word, &DefinedWord::word) != definitions.end();
}

}  // namespace

std::vector<Correction> ParseCorrections(std::string_view text, const std::string& name) {
  std::vector<Correction> out;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimBlanks(text.substr(0, end));
    // A last line without a newline is taken whole, and the emptied text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and remarks are passed over, so that the number matches the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // This throws, so the code after a failed check is not reached and may rely on what was
    // checked.
    const auto fail = [&](const std::string& what) {
      throw SourceError(name + ": line " + std::to_string(number) + ": " + what);
    };
    // The first colon decides: a reason may hold further colons, a word cannot.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || TrimBlanks(line.substr(colon + 1)).empty()) {
      fail("a change needs its reason after a colon");
    }
    Correction correction{
        CorrectionKind::kDrop, {}, {}, std::string(TrimBlanks(line.substr(colon + 1))), number};
    std::string_view change = line.substr(0, colon);
    // Without a blank the whole change is the verb and the operand is empty: "drop: reason" gets
    // as far as the check for a missing word.
    const std::size_t blank = change.find(' ');
    const std::string_view verb = change.substr(0, blank);
    change =
        blank == std::string_view::npos ? std::string_view() : TrimBlanks(change.substr(blank));
    if (verb == "drop" || verb == "add") {
      correction.kind = verb == "drop" ? CorrectionKind::kDrop : CorrectionKind::kAdd;
      correction.word = change;
    } else if (verb == "replace") {
      correction.kind = CorrectionKind::kReplace;
      const std::size_t arrow = change.find("->");
      if (arrow == std::string_view::npos) fail("replace needs \"WORD -> WORD\"");
      // "a -> b" gives the word "a" and the replacement "b", the blanks around the arrow trimmed.
      correction.word = TrimBlanks(change.substr(0, arrow));
      correction.replacement = TrimBlanks(change.substr(arrow + 2));
      if (correction.replacement.empty()) fail("replace needs a word after \"->\"");
    } else {
      fail("unknown change \"" + std::string(verb) + "\" (drop, add or replace)");
    }
    if (correction.word.empty()) fail("a change needs its word");
    out.push_back(std::move(correction));
  }
  return out;
}

std::vector<Correction> ReadCorrections(const std::string& path) {
  return ParseCorrections(ReadSourceFile(path, kMaxTextSourceBytes), path);
}

bool ChangesSomething(const Correction& correction, const std::vector<std::string>& words,
                      const std::vector<DefinedWord>& definitions) {
  // Looks at the lists as they are passed, so the answer can differ once earlier corrections have
  // been applied.
  const bool present = Contains(words, correction.word) || Defines(definitions, correction.word);
  return correction.kind == CorrectionKind::kAdd ? !present : present;
}

void ApplyCorrections(const std::vector<Correction>& corrections, std::vector<std::string>& words,
                      std::vector<DefinedWord>& definitions) {
  for (const Correction& correction : corrections) {
    switch (correction.kind) {
      case CorrectionKind::kAdd:
        // Goes to the word list alone, without a search for the same word; SelectContent reduces
        // repeats to one.
        words.push_back(correction.word);
        break;
      case CorrectionKind::kDrop:
        std::erase(words, correction.word);
        std::erase_if(definitions,
                      [&](const DefinedWord& defined) { return defined.word == correction.word; });
        break;
      case CorrectionKind::kReplace:
        // The definitions stay and change only their headword. If the replacement was listed
        // already, it is now there twice.
        std::ranges::replace(words, correction.word, correction.replacement);
        for (DefinedWord& defined : definitions) {
          if (defined.word == correction.word) defined.word = correction.replacement;
        }
        break;
    }
  }
}

}  // namespace vantole
