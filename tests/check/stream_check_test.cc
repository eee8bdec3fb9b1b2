// Tests that a text checked in chunks on several threads gives what the whole text gives.
#include "check/stream_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "support/streamed_json.h"

namespace vantole {
namespace {

using TextFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TextFile FileOf(std::string_view text) {
  TextFile file(std::tmpfile(), &std::fclose);
  std::fwrite(text.data(), 1, text.size(), file.get());
  std::fflush(file.get());
  std::rewind(file.get());
  return file;
}

Streamed Stream(std::string_view text, std::size_t chunk_size, std::size_t threads,
                const EvidenceIndex& index = StreamFixtureIndex()) {
  return StreamJson(fileno(FileOf(text).get()), {threads, chunk_size, std::nullopt}, index);
}

std::string Whole(std::string_view text) {
  return WholeJson(text, StreamFixtureIndex());
}

// Phrases across line ends, blank lines of every line end, a byte order mark before a line longer
// than a chunk, decomposed letters, a long line and a long phrase: every place a cut can fall.
std::string Mixed() {
  std::string text =
      "\xEF\xBB\xBFmồ mã, bãn đồ, bãn đồ, bãn đồ, mồ mã\nsuy\nnghỉ, sửa chua\r\n\r\n";
  text += "Xem bãn đồ\rmồ\r\rmồ mã số\n";
  text += "mo\xCC\x80 ma\xCC\x83 ăn ngay nói thẵng\n   \n";
  for (int i = 0; i < 40; ++i) text += "bãn đồ ngả ba mồ mã, ";
  text += "\nsuy\tnghỉ\n";
  for (int i = 0; i < 30; ++i) text += "mồ mã suy nghỉ\n";
  return text;
}

TEST(StreamChecker, FindsWhatTheWholeTextGivesWhereverTheChunksAreCut) {
  const std::string text = Mixed();
  const std::string whole = Whole(text);
  ASSERT_THAT(whole, ::testing::HasSubstr("\"line\":39"));
  for (const std::size_t chunk_size : {32, 33, 47, 64, 100, 4096}) {
    for (const std::size_t threads : {1, 3}) {
      const Streamed streamed = Stream(text, chunk_size, threads);
      EXPECT_EQ(streamed.output, whole) << chunk_size << " bytes, " << threads << " threads";
      EXPECT_TRUE(streamed.outcome.found);
      EXPECT_EQ(streamed.outcome.error, "");
    }
  }
}

// An index left until it is needed, as the tool loads one, is made by the first chunk checked,
// once however many threads check the chunks, and not at all for a text of nothing.
TEST(StreamChecker, MakesAnIndexLeftUntilNeededOnceAndOnlyForAText) {
  std::atomic<int> made = 0;
  const auto when_needed = [&made] {
    return EvidenceIndex::MadeWhenNeeded([&made] {
      ++made;
      return MakeStreamFixtureIndex();
    });
  };
  const EvidenceIndex unused = when_needed();
  EXPECT_EQ(Stream("", 32, 3, unused).output, "");
  EXPECT_EQ(made, 0);
  const std::string text = Mixed();
  const EvidenceIndex index = when_needed();
  EXPECT_EQ(Stream(text, 32, 3, index).output, Whole(text));
  EXPECT_EQ(made, 1);
}

// One paragraph a line, as corpora and subtitles are: chunks are cut where a phrase ends, at a
// line end after punctuation or a digit, after a blank that follows one, at an empty line of
// each line end, and go on with the phrase at a line end after a letter. Every chunk size puts
// a cut at each of these places, and at a chunk's edge.
TEST(StreamChecker, FindsWhatTheWholeTextGivesWhereverAPhraseEndsOrGoesOn) {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    text += "Mồ mã, bãn đồ. Suy nghỉ, sửa chua 20\n";
    text += "bãn\nđồ ngả ba; mồ mã.\r\nsuy nghỉ\r\n\r\nmồ\r\rmã số!  \n";
    text += "\"mồ mã\" sửa chua (bãn đồ)\tngả ba\n";
  }
  const std::string whole = Whole(text);
  ASSERT_THAT(whole, ::testing::HasSubstr("\"line\":36"));
  for (std::size_t chunk_size = 8; chunk_size <= 120; ++chunk_size) {
    for (const std::size_t threads : {1, 3}) {
      const Streamed streamed = Stream(text, chunk_size, threads);
      EXPECT_EQ(streamed.output, whole) << chunk_size << " bytes, " << threads << " threads";
      EXPECT_EQ(streamed.outcome.error, "");
    }
  }
}

// A pipe fed in pieces with pauses: chunks are cut where the writer pauses, wherever that is.
TEST(StreamChecker, FindsWhatTheWholeTextGivesFromAPipeFedInPieces) {
  const std::string text = Mixed();
  // One thread checks on the reading thread, between reads; more on threads of their own.
  for (const std::size_t threads : {1, 3}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::jthread writer([&] {
      for (std::size_t at = 0, piece = 1; at < text.size(); at += piece, piece = piece % 37 + 5) {
        const std::string_view part = std::string_view(text).substr(at, piece);
        EXPECT_EQ(::write(ends[1], part.data(), part.size()), static_cast<ssize_t>(part.size()));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      ::close(ends[1]);
    });
    const Streamed streamed =
        StreamJson(ends[0], {threads, 64, std::nullopt}, StreamFixtureIndex());
    ::close(ends[0]);
    EXPECT_EQ(streamed.output, Whole(text)) << threads << " threads";
    EXPECT_EQ(streamed.outcome.error, "");
  }
}

// One checker for the files of a run keeps its thread's checkers from text to text: each text,
// small enough for the calling thread or checked on several, gives what it gives alone, with its
// own words and placement, and nothing of the text before it: not a phrase that text left open,
// nor a text given up at a bad byte inside a phrase.
TEST(StreamChecker, TextsCheckedInTurnByOneCheckerEachGiveWhatTheyGiveAlone) {
  const OwnWords own = ParseOwnWords("mã\n");
  const OwnWords none;
  const struct {
    std::string text;
    const OwnWords& own_words;
    std::optional<TonePlacement> placement;
  } texts[] = {
      {Mixed(), own, std::nullopt},        {"mồ mã\nbãn", none, TonePlacement::kOld},
      {"đồ ngả ba\n", none, std::nullopt}, {"suy nghỉ, mồ mã bãn \xFF\n", own, TonePlacement::kNew},
      {"đồ thủy\n", none, std::nullopt},   {Mixed(), none, std::nullopt},
  };
  for (const std::size_t threads : {1, 3}) {
    StreamChecker checker(StreamFixtureIndex());
    for (const auto& t : texts) {
      const StreamSettings settings{threads, 64, t.placement};
      StreamChecker alone(StreamFixtureIndex());
      const Streamed expected =
          StreamJson(alone, fileno(FileOf(t.text).get()), settings, t.own_words);
      const Streamed streamed =
          StreamJson(checker, fileno(FileOf(t.text).get()), settings, t.own_words);
      EXPECT_EQ(streamed.output, expected.output) << threads << " threads: " << t.text;
      EXPECT_EQ(streamed.outcome.error, expected.outcome.error);
    }
  }
}

TEST(StreamChecker, AWordLongerThanAChunkIsDataAndTheLineGoesOnInPlace) {
  const std::string text =
      std::string(100, 'x') + "\xC3\xA0. mồ mã\nmồ mã. " + std::string(70, 'y');
  const Streamed streamed = Stream(text, 32, 2);
  EXPECT_EQ(streamed.output, Whole(text));
  EXPECT_THAT(streamed.output, ::testing::HasSubstr("\"line\":1,\"column\":107,\"offset\":109"));
}

TEST(StreamChecker, StopsAtABadByteWithItsOffsetInTheWholeInput) {
  const std::string good = "mồ mã\n\nmồ mã\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {good + "mồ mã \xFF\n", "not valid UTF-8 at byte offset 28"},
      // Nothing after it is checked, though it starts afresh.
      {good + "mồ mã \xFF\n\n" + good, "not valid UTF-8 at byte offset 28"},
      {good + "mồ mã" + std::string(1, '\0'), "not text: a NUL byte at byte offset 27"},
      // Longer than a chunk, after a blank line: a part of a token that starts a chunk afresh.
      {good + "\n" + std::string(40, '\xA4') + "\n", "not valid UTF-8 at byte offset 20"},
      {good + "\n" + std::string(40, 'x') + std::string(1, '\0'),
       "not text: a NUL byte at byte offset 60"},
  };
  for (const auto& c : cases) {
    for (const std::size_t chunk_size : {16, 4096}) {
      for (const std::size_t threads : {1, 2}) {
        const Streamed streamed = Stream(c.text, chunk_size, threads);
        EXPECT_EQ(streamed.outcome.error, c.error);
        // The findings of the lines before it, and no more.
        EXPECT_EQ(streamed.output, Whole(good)) << chunk_size << " bytes, " << threads;
      }
    }
  }
}

// The chunks after the error, one paragraph with it, are neither checked nor kept: the reader
// gets their buffers back and stops.
TEST(StreamChecker, StopsAtABadByteInAParagraphOfManyChunks) {
  std::string text = "mồ mã \xFF\n";
  for (int i = 0; i < 200; ++i) text += "mồ mã suy nghỉ\n";
  for (const std::size_t threads : {1, 3}) {
    const Streamed streamed = Stream(text, 32, threads);
    EXPECT_EQ(streamed.outcome.error, "not valid UTF-8 at byte offset 9");
    EXPECT_EQ(streamed.output, "");
  }
}

}  // namespace
}  // namespace vantole
