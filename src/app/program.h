// The program entry: start-up, an empty word, then the query loop until F10.
#pragma once

namespace vantole {

[[noreturn]] void ProgramEntry();

}  // namespace vantole
