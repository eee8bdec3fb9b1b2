// A printer's findings of one file, written to a standard stream as they come.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "check/finding_sink.h"
#include "report/printer.h"

namespace vantole {

class PrintingSink final : public FindingSink {
 public:
  PrintingSink(const Printer& printer, std::string_view file, std::FILE* to)
      : printer_(printer), file_(file), to_(to) {}
  // The printer is kept by reference.
  PrintingSink(const Printer&& printer, std::string_view file, std::FILE* to) = delete;

  void Render(const LocatedFinding& located, std::string& out) const override {
    printer_.Print(out, file_, located);
  }
  // Flushed at once, so that the findings of a text read from a pipe show as it comes.
  void Write(std::string_view rendered) override;

 private:
  const Printer& printer_;
  std::string file_;
  std::FILE* to_;
};

}  // namespace vantole
