#include "terminal/input_decoder.h"

#include <vector>

#include "terminal/escape_keys.h"
#include "terminal/text_keys.h"
#include "text/control_codes.h"
#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Ctrl-@ (Ctrl-Space, Ctrl-2) is the byte 0, which as a plain key would be taken for a break.
// The PC gives it no character either, only its scan code.
constexpr Key kCtrlAtKey = Extended(scan::kCtrlAt);
// Longer sequences than this are no key that any terminal sends: passed over, not held.
constexpr std::size_t kLongestSequence = 32;
// What follows Esc to start a sequence, and a control string, and to end a string.
constexpr char kCsi = '[', kSs3 = 'O', kStringTerminator = '\\';
constexpr std::string_view kStringStarts = "]PX^_";  // OSC, DCS, SOS, PM, APC

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The parameter and intermediate bytes of a sequence, and the final bytes that end it.
bool IsWithinSequence(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinal(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// Characters after which a combining mark may still come; the rest are keys at once.
bool MayTakeMarks(char32_t character) {
  return character >= 0x80 || (character >= 'A' && character <= 'Z') ||
         (character >= 'a' && character <= 'z');
}

}  // namespace

void InputDecoder::Feed(std::string_view bytes, InputTime now) {
  if (bytes.empty()) return;
  bytes_.append(bytes);
  last_input_ = now;
}

std::optional<Key> InputDecoder::Next(InputTime now) {
  if (keys_.empty()) Decode(now - last_input_ >= kQuietTime);
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<InputTime> InputDecoder::Deadline() const {
  if (bytes_.empty() && skipping_ == Skipping::kNothing) return std::nullopt;
  return last_input_ + kQuietTime;
}

void InputDecoder::Clear() {
  bytes_.clear();
  skipping_ = Skipping::kNothing;
  text_.clear();
  shown_length_ = 0;
  keys_.clear();
}

void InputDecoder::Decode(bool quiet) {
  while (!bytes_.empty()) {
    const auto byte = static_cast<unsigned char>(bytes_[0]);
    bool decided = true;
    if (skipping_ != Skipping::kNothing) {
      decided = Skip();
    } else if (byte == kEscape) {
      decided = DecodeEscape(quiet);
    } else if (byte >= 0x80) {
      decided = DecodeUtf8(quiet);
    } else {
      bytes_.erase(0, 1);
      DecodeByte(byte);
    }
    if (!decided) {
      if (!quiet) break;
      // Silence ends what was being passed over, with whatever of it is still held.
      bytes_.clear();
      skipping_ = Skipping::kNothing;
    }
  }
  if (quiet) skipping_ = Skipping::kNothing;
  // A letter is shown when the read ends with it; a cut character after it is waited for first.
  if (bytes_.empty()) ShowText();
}

void InputDecoder::DecodeByte(unsigned char byte) {
  if (byte >= 0x20 && byte < kDelete) {
    TakeCharacter(byte);
  } else if (byte == kCarriageReturn) {
    // Only CR is Enter: Ctrl-J (a line feed) stays code 10, a key that the program ignores.
    Emit(Plain(kEnter));
  } else if (byte == kDelete) {
    Emit(Plain(kBackspace));
  } else if (byte == kCtrlC) {
    Emit(kBreakKey);
  } else if (byte == 0) {
    Emit(kCtrlAtKey);
  } else {
    Emit(Plain(byte));
  }
}

bool InputDecoder::DecodeEscape(bool quiet) {
  if (bytes_.size() == 1) {
    if (!quiet) return false;
    bytes_.clear();
    Emit(Plain(kEscape));
    return true;
  }
  const char next = bytes_[1];
  if (next == kCsi || next == kSs3) return DecodeSequence(quiet);
  if (kStringStarts.find(next) != std::string_view::npos) {
    // Alone, these are Alt with a key; with more after them in the same read, a string.
    if (bytes_.size() == 2 && !quiet) return false;
    if (bytes_.size() > 2) {
      bytes_.erase(0, 2);
      skipping_ = Skipping::kString;
      return true;
    }
  }
  if (const std::optional<Key> alt = AltKeyOf(next)) {
    bytes_.erase(0, 2);
    Emit(*alt);
    return true;
  }
  // Esc before anything else is a key of its own; what follows is read afresh.
  bytes_.erase(0, 1);
  Emit(Plain(kEscape));
  return true;
}

bool InputDecoder::DecodeSequence(bool quiet) {
  Introducer introducer = bytes_[1] == kCsi ? Introducer::kCsi : Introducer::kSs3;
  std::size_t start = 2;
  if (introducer == Introducer::kCsi && bytes_.size() > 2 && bytes_[2] == kCsi) {
    introducer = Introducer::kLinuxFunction;
    start = 3;
  }
  std::size_t end = start;
  while (end < bytes_.size() && end < kLongestSequence) {
    const auto byte = static_cast<unsigned char>(bytes_[end]);
    // rxvt ends its Shift forms in '$', which elsewhere would not end a sequence.
    if (IsFinal(byte) || byte == '$') {
      const EscapeSequence sequence{introducer, std::string_view(bytes_).substr(start, end - start),
                                    bytes_[end]};
      const std::optional<Key> key = KeyOfSequence(sequence);
      bytes_.erase(0, end + 1);
      if (key) Emit(*key);
      return true;
    }
    if (!IsWithinSequence(byte) || introducer == Introducer::kLinuxFunction) {
      // Cut short by a byte that cannot be part of it: dropped, and that byte read afresh.
      bytes_.erase(0, end);
      return true;
    }
    ++end;
  }
  if (end < kLongestSequence && !quiet) return false;
  // Cut off by silence it is dropped; too long to be a key, the rest of it is passed over.
  if (end == kLongestSequence) skipping_ = Skipping::kSequence;
  bytes_.erase(0, end);
  return true;
}

bool InputDecoder::Skip() {
  std::size_t at = 0;
  while (at < bytes_.size() && skipping_ != Skipping::kNothing) {
    const auto byte = static_cast<unsigned char>(bytes_[at]);
    if (skipping_ == Skipping::kSequence) {
      if (IsWithinSequence(byte)) {
        ++at;
        continue;
      }
      // Its final byte ends it; any other byte cuts it short and is read afresh.
      if (IsFinal(byte)) ++at;
      skipping_ = Skipping::kNothing;
    } else if (byte == kEscape) {
      // Esc \ ends a string; Esc before anything else ends it too and starts afresh.
      if (at + 1 == bytes_.size()) break;
      if (bytes_[at + 1] == kStringTerminator) at += 2;
      skipping_ = Skipping::kNothing;
    } else {
      ++at;
      // xterm ends a string with a bell too; Cancel and Substitute break any string off.
      if (byte == kBell || byte == kCancel || byte == kSubstitute) skipping_ = Skipping::kNothing;
    }
  }
  bytes_.erase(0, at);
  return skipping_ == Skipping::kNothing || bytes_.empty();
}

bool InputDecoder::DecodeUtf8(bool quiet) {
  const Utf8Step step = vantole::DecodeUtf8(bytes_, 0);
  if (step.character != kInvalidUtf8) {
    TakeCharacter(step.character);
    bytes_.erase(0, step.length);
    return true;
  }
  // A lead byte with only continuation bytes after it may be a character cut by the read.
  const auto lead = static_cast<unsigned char>(bytes_[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::size_t have = 1;
  while (have < bytes_.size() && have < length && IsContinuation(bytes_[have])) ++have;
  const bool may_grow = lead >= 0xC2 && lead <= 0xF4 && have == bytes_.size() && have < length;
  if (may_grow && !quiet) return false;
  // Broken: a lead and the continuation bytes it took are one character outside the set, and so
  // is each byte that starts no character.
  if (lead < 0xC2 || lead > 0xF4) have = 1;
  bytes_.erase(0, have);
  Emit(kForeignCharacterKey);
  return true;
}

void InputDecoder::TakeCharacter(char32_t character) {
  const bool open = shown_length_ == 0 || last_input_ - text_time_ < kQuietTime;
  if (!text_.empty() && open && IsCombiningMark(character)) {
    text_ += character;
    text_time_ = last_input_;
    return;
  }
  CloseText();
  if (MayTakeMarks(character)) {
    text_ = character;
    text_time_ = last_input_;
  } else {
    keys_.push_back(Plain(*DisplayCodeOf(character)));
  }
}

void InputDecoder::ShowText() {
  if (text_.size() == shown_length_) return;
  const std::vector<Key> keys = KeysOfText(text_);
  auto first_new = keys.begin();
  if (shown_length_ != 0) {
    if (keys.front() == shown_) {
      ++first_new;
    } else {
      keys_.push_back(Plain(kBackspace));
    }
  }
  keys_.insert(keys_.end(), first_new, keys.end());
  if (keys.size() == 1 && keys.front() != kForeignCharacterKey) {
    shown_ = keys.front();
    shown_length_ = text_.size();
  } else {
    // Keys that the program may not have shown cannot be taken back: no later mark joins them.
    text_.clear();
    shown_length_ = 0;
  }
}

void InputDecoder::CloseText() {
  ShowText();
  text_.clear();
  shown_length_ = 0;
}

void InputDecoder::Emit(Key key) {
  CloseText();
  keys_.push_back(key);
}

}  // namespace vantole
