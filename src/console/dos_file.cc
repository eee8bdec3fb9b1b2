#include "console/dos_file.h"

#include "console/program_end.h"

namespace vantole {

void ReadExact(DosFile& file, std::span<std::uint8_t> into) {
  if (ReadTolerant(file, into) != into.size()) RunTimeError(error_number::kRead);
}

std::optional<std::size_t> ReadAvailable(DosFile& file, std::span<std::uint8_t> into) {
  std::size_t delivered = 0;
  // A file may deliver a request in pieces; only the end of the file makes a read come up short.
  while (delivered < into.size()) {
    const std::optional<std::size_t> got = file.Read(into.subspan(delivered));
    if (!got || *got > into.size() - delivered) return std::nullopt;
    if (*got == 0) break;
    delivered += *got;
  }
  return delivered;
}

std::size_t ReadTolerant(DosFile& file, std::span<std::uint8_t> into) {
  const std::optional<std::size_t> delivered = ReadAvailable(file, into);
  if (!delivered) RunTimeError(error_number::kRead);
  return *delivered;
}

void CloseFile(DosFile& file) {
  if (!file.Close()) RunTimeError(error_number::kClose);
}

}  // namespace vantole
