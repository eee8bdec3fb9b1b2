// The lookup that Enter starts, as the window shows it: for the query loop, vantole-lookup and
// the tests alike.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "console/machine.h"
#include "console/quiet_host.h"
#include "dict/dictionary.h"
#include "text/text.h"

namespace vantole {

// The spellings whose entries the lookup of `form` lists: the form itself and, with
// `both_placements`, the other placement of its tone where the two rules place it apart (hỏa,
// hoả).
std::vector<Text> LookedUpSpellings(TextView form, bool both_placements);

// What Enter does: from window row 4 on, the word's entries and compounds, then its twin's, or
// the message with a beep for a word without a hỏi or ngã vowel. Leaves the cursor on a fresh
// line. With `both_placements`, both placements of a form's tone are listed together.
void ShowLookup(Dictionary& dictionary, TextView word, bool both_placements = false);

// Lookups one after another on a quiet machine of their own, in the window that start-up sets.
// Each form's part starts from a cleared window with no rows scrolled off, as on a fresh machine:
// one machine serves a run of thousands of words, and a form met again, as the twin of a word
// looked up before is, is not shown again.
class LookupWindow {
 public:
  // With `both_placements`, as ShowLookup. The dictionary is not changed while the window lives.
  LookupWindow(Dictionary& dictionary, bool both_placements);

  // What the lookup leaves in the window: the rows that scrolled off, then the window's rows, in
  // UTF-8, each without its trailing blanks and ended by "\n"; empty rows at the start and the end
  // are left out.
  std::string LookUp(TextView word);

 private:
  void StartLookup();
  // The rows that the form's part writes, up to the cursor's line, as LookUp gives them.
  const std::string& FormText(TextView form);

  Dictionary& dictionary_;
  bool both_placements_;
  QuietHost host_;
  Machine machine_{host_};
  MachineSession session_{machine_};
  std::unordered_map<Text, std::string> forms_;
};

}  // namespace vantole
