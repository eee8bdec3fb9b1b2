// Any bytes from a language client, in reads of any length: the server frames and answers them
// without crashing, and every answer is JSON.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check/lsp/language_server.h"
#include "check/lsp/message_reader.h"
#include "support/fixture_index.h"

// The first byte sets the length of each read: 1 to 64 bytes, or with its top bit 1 to 64 KiB, as
// the server reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  static const EvidenceIndex index = FixtureIndex({"mồ mả", "bản đồ"});
  if (size == 0) return 0;
  const std::size_t piece = (data[0] % 64 + 1) << (data[0] & 0x80 ? 10 : 0);
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  LanguageServer server(index, {});
  MessageReader reader;
  for (std::size_t at = 0; at < stream.size() && !server.exited(); at += piece) {
    reader.Feed(stream.substr(at, piece));
    while (std::optional<Frame> frame = reader.Next()) {
      if (!frame->error.empty()) continue;
      for (const std::string& answer : server.Handle(frame->body)) {
        if (!nlohmann::json::accept(answer)) std::abort();
      }
    }
    for (const std::string& answer : server.PublishChanged()) {
      if (!nlohmann::json::accept(answer)) std::abort();
    }
  }
  return 0;
}
