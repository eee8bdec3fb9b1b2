// How findings are printed: one printer for a run, built from its options, on every path.
#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"
#include "check/fixes.h"

namespace vantole {

class Printer {
 public:
  virtual ~Printer() = default;

  // Appends `located`, a finding of `file`, to `out`. Keeps nothing: called on several threads
  // at once.
  virtual void Print(std::string& out, std::string_view file,
                     const LocatedFinding& located) const = 0;
  // The same for a finding that a fix left as it was, saying why.
  virtual void PrintNotApplied(std::string& out, std::string_view file,
                               const LocatedFinding& located, NotApplied why) const = 0;
};

}  // namespace vantole
