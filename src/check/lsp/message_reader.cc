/*
 * Cuts whole messages out of the bytes fed so far, keeping its place between calls. Next first
 * drops what is left of a refused body, then hands out the body of a header already read once all
 * of it has come, and otherwise looks for the end of the next header and has BodySize read its
 * length. A good header only sets body_size_ and loops, so its body is returned in the same call
 * if it is there.
 */
#include "check/lsp/message_reader.h"

#include <charconv>

namespace vantole {

namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLength = "content-length:";

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The body size that `header` (without its closing empty line) announces, or why none.
std::optional<std::size_t> BodySize(std::string_view header, std::string& error) {
  std::optional<std::size_t> size;
  for (std::size_t start = 0; start <= header.size();) {
    std::size_t end = header.find("\r\n", start);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(start, end - start);
    // For the last line, end is header.size(), so start lands past it and the loop stops.
    start = end + 2;
    if (line.size() < kLength.size() || !SameLetters(line.substr(0, kLength.size()), kLength)) {
      continue;
    }
    line.remove_prefix(kLength.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    std::size_t value = 0;
    const auto [stop, failure] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The number must fill the line: "12x" and an empty value are both refused.
    if (failure != std::errc() || stop != line.data() + line.size()) {
      error = "bad Content-Length";
      return std::nullopt;
    }
    // A later Content-Length replaces an earlier one.
    size = value;
  }
  if (!size) error = "no Content-Length in the header";
  return size;
}

}  // namespace

std::optional<Frame> MessageReader::Next() {
  for (;;) {
    if (skipping_ > 0) {
      const std::size_t dropped = std::min(skipping_, pending_.size() - start_);
      start_ += dropped;
      skipping_ -= dropped;
      // Still skipping means that all of pending_ was dropped, so a refused body never piles up in
      // memory.
      if (skipping_ > 0) {
        pending_.clear();
        start_ = 0;
        return std::nullopt;
      }
    }
    // What is read is dropped now and then, not after every message.
    if (start_ > (64 << 10) && start_ * 2 > pending_.size()) {
      pending_.erase(0, start_);
      start_ = 0;
    }
    // Taken after the erase, which would leave an earlier view dangling.
    const std::string_view unread = std::string_view(pending_).substr(start_);
    if (body_size_) {
      if (unread.size() < *body_size_) return std::nullopt;
      Frame frame{std::string(unread.substr(0, *body_size_)), {}};
      start_ += *body_size_;
      body_size_.reset();
      return frame;
    }
    const std::size_t end = unread.find(kHeaderEnd);
    if (end == std::string_view::npos) {
      if (unread.size() <= kLongestHeader) return std::nullopt;
      // No header ends within the limit: drop all but what may start the end of one.
      start_ = pending_.size() - (kHeaderEnd.size() - 1);
      return Frame{{}, "header too long"};
    }
    std::string error;
    const std::optional<std::size_t> size = BodySize(unread.substr(0, end), error);
    // Moved on before the refusals below, so that the next call does not meet the same header
    // again.
    start_ += end + kHeaderEnd.size();
    if (end > kLongestHeader) return Frame{{}, "header too long"};
    if (!size) return Frame{{}, error};
    if (*size > kLargestBody) {
      skipping_ = *size;
      return Frame{{}, "message too large"};
    }
    body_size_ = size;
  }
}

}  // namespace vantole
