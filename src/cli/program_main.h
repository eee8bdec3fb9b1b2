// What every main does around its own work: no file takes the place of a closed standard
// descriptor, every failure is one line "PROGRAM: message" with exit status 2, and a failed write
// of standard output is told.
#pragma once

#include <functional>
#include <string_view>

namespace vantole {

// Writes "PROGRAM: message" as one line on standard error. The message often quotes outside
// input (a file name, a word): its control characters are written as escapes, so that it stays
// one line and cannot work the terminal.
void Complain(std::string_view program, std::string_view message);

// Says that standard output cannot be written, with the system's reason `error` when it is not 0:
// once in a run, however many times the failure is found.
void ComplainOutputFailure(std::string_view program, int error);

// Flushes standard output: `status` when everything written reached it, otherwise 2 after saying
// so on standard error (once: a failure already told is not told again).
int EndOutput(std::string_view program, int status);

// Runs `body` as the main of `program` and returns its exit status, then EndOutput's. An exception
// that leaves `body` is told as "PROGRAM: message" and ends it with status 2.
int RunMain(std::string_view program, const std::function<int()>& body);

// Holds each closed standard descriptor open on /dev/null, the wrong way round, so that a file
// opened later cannot take its number and every use of it fails as on a closed one.
void HoldClosedStandardDescriptors();

}  // namespace vantole
