// The lines of a lookup kept for the window to draw: each line that the console's rules left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dict/console_line.h"
#include "text/text.h"

namespace vantole {

class ResultLines final : public LineSink {
 public:
  void Leave(TextView line) override {
    characters_ += line;
    ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
  }

  std::size_t size() const { return ends_.size(); }
  TextView operator[](std::size_t line) const {
    const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
    return TextView(characters_).substr(begin, ends_[line] - begin);
  }

 private:
  Text characters_;                  // the lines one after another
  std::vector<std::uint32_t> ends_;  // where each line ends in characters_
};

}  // namespace vantole
