// The exit statuses that vantole-data, vantole-lookup and vantole-check share.
#pragma once

namespace vantole::exit_status {

inline constexpr int kDone = 0;
// The job was done and its answer is not all good: a finding of vantole-check, a word without hỏi
// or ngã given to vantole-lookup.
inline constexpr int kNotClean = 1;
// Bad usage, an input or data file that cannot be read or used, a failed write, any other failure.
inline constexpr int kTrouble = 2;

}  // namespace vantole::exit_status
