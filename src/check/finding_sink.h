// Where a check hands its findings. The engine knows its printers only as this interface.
#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"

namespace vantole {

// Findings are rendered where they are found and written in text order: a stream renders a
// chunk's on the thread that checks it, and writes them once the chunks before are written.
class FindingSink {
 public:
  virtual ~FindingSink() = default;

  // Appends the printed form of `located` to `out`; called on several threads at once.
  virtual void Render(const LocatedFinding& located, std::string& out) const = 0;
  // Takes what Render made for a run of findings, the runs in text order, one call at a time.
  virtual void Write(std::string_view rendered) = 0;
};

}  // namespace vantole
