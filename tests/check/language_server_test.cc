// Tests for the language server: framing, documents and their changes, diagnostics, quick fixes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "check/lsp/language_server.h"
#include "check/lsp/message_reader.h"
#include "support/fixture_index.h"

namespace vantole {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

TEST(MessageReader, CutsMessagesFedInPiecesOfAnySize) {
  const std::string stream =
      "Content-Length: 2\r\n\r\n{}content-length:3\r\nContent-Type: x\r\n\r\n[1]";
  for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
    MessageReader reader;
    std::vector<std::string> bodies;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(std::string_view(stream).substr(at, piece));
      while (std::optional<Frame> frame = reader.Next()) bodies.push_back(frame->body);
    }
    EXPECT_THAT(bodies, ::testing::ElementsAre("{}", "[1]")) << piece;
  }
}

TEST(MessageReader, RefusesABadHeaderAndGoesOnAfterIt) {
  const struct {
    std::string stream;
    std::string error;
  } cases[] = {
      {"Content-Type: x\r\n\r\n", "no Content-Length"},
      {"Content-Length: 1x\r\n\r\n", "bad Content-Length"},
      {"Content-Length: 99999999999999999999999\r\n\r\n", "bad Content-Length"},
      {std::string(MessageReader::kLongestHeader + 10, 'a'), "header too long"},
      {"Content-Length: " + std::to_string(MessageReader::kLargestBody + 1) + "\r\n\r\n",
       "message too large"},
  };
  for (const auto& c : cases) {
    MessageReader reader;
    reader.Feed(c.stream);
    const std::optional<Frame> refused = reader.Next();
    ASSERT_TRUE(refused) << c.stream.substr(0, 40);
    EXPECT_THAT(refused->error, HasSubstr(c.error));
    if (c.error == "message too large") continue;  // its body would follow
    reader.Feed("\r\n\r\nContent-Length: 2\r\n\r\n{}");
    std::optional<Frame> next;
    while ((next = reader.Next()) && !next->error.empty()) {
    }
    ASSERT_TRUE(next) << c.stream.substr(0, 40);
    EXPECT_EQ(next->body, "{}");
  }
}

class LanguageServerTest : public ::testing::Test {
 protected:
  // The messages that `message` brings back, parsed.
  std::vector<json> Send(const json& message) { return SendRaw(message.dump()); }
  // The answers to `body`, then the diagnostics it brings.
  std::vector<json> SendRaw(std::string_view body) {
    std::vector<json> answers;
    for (const std::string& answer : server_.Handle(body)) answers.push_back(json::parse(answer));
    for (const std::string& answer : server_.PublishChanged()) {
      answers.push_back(json::parse(answer));
    }
    return answers;
  }
  static json Notification(const std::string& method, const json& params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
  }
  static json Request(int id, const std::string& method, const json& params = json::object()) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
  }
  std::vector<json> Open(const std::string& uri, const std::string& text,
                         const std::string& language = "plaintext") {
    return Send(
        Notification("textDocument/didOpen",
                     {{"textDocument",
                       {{"uri", uri}, {"languageId", language}, {"version", 1}, {"text", text}}}}));
  }
  static json Range(int line, int start, int end) {
    return {{"start", {{"line", line}, {"character", start}}},
            {"end", {{"line", line}, {"character", end}}}};
  }

  const EvidenceIndex index_ = FixtureIndex({"mồ mả", "bản đồ"});
  const OwnWords own_words_{};
  LanguageServer server_{index_, own_words_};
};

TEST_F(LanguageServerTest, AnswersInitializeWithWhatItServes) {
  const std::vector<json> answers = Send(Request(1, "initialize"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["id"], 1);
  EXPECT_EQ(answers[0]["result"]["capabilities"]["textDocumentSync"]["change"], 2);
  EXPECT_EQ(answers[0]["result"]["capabilities"]["codeActionProvider"]["codeActionKinds"][0],
            "quickfix");
  EXPECT_TRUE(Send(Notification("initialized", json::object())).empty());
}

TEST_F(LanguageServerTest, PublishesDiagnosticsInUtf16UnitsForEachChange) {
  // The emoji takes two UTF-16 units, the decomposed ồ two characters.
  const std::vector<json> opened = Open("file:///a.txt", "😀 mo\u0302\u0300 mã\nxem");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["method"], "textDocument/publishDiagnostics");
  const json& diagnostic = opened[0]["params"]["diagnostics"][0];
  EXPECT_EQ(diagnostic["range"], Range(0, 8, 10));
  EXPECT_EQ(diagnostic["severity"], 2);
  EXPECT_EQ(diagnostic["source"], "vantole");
  EXPECT_EQ(diagnostic["message"], "mã -> mả (mồ mả)");

  // Incremental: "xem" becomes "xem bãn đồ"; then the whole text is replaced.
  const json change = {{"range", Range(1, 3, 3)}, {"text", " bãn đồ"}};
  std::vector<json> changed = Send(Notification(
      "textDocument/didChange", {{"textDocument", {{"uri", "file:///a.txt"}, {"version", 2}}},
                                 {"contentChanges", {change}}}));
  ASSERT_EQ(changed.size(), 1u);
  ASSERT_EQ(changed[0]["params"]["diagnostics"].size(), 2u);
  EXPECT_EQ(changed[0]["params"]["diagnostics"][1]["range"], Range(1, 4, 7));
  changed = Send(Notification("textDocument/didChange",
                              {{"textDocument", {{"uri", "file:///a.txt"}, {"version", 3}}},
                               {"contentChanges", {{{"text", "mồ mả"}}}}}));
  EXPECT_TRUE(changed[0]["params"]["diagnostics"].empty());

  const std::vector<json> closed =
      Send(Notification("textDocument/didClose", {{"textDocument", {{"uri", "file:///a.txt"}}}}));
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_TRUE(closed[0]["params"]["diagnostics"].empty());
}

TEST_F(LanguageServerTest, ReadsTheDocumentInItsLanguage) {
  EXPECT_TRUE(Open("file:///a.md", "`mồ mã`", "markdown")[0]["params"]["diagnostics"].empty());
  EXPECT_EQ(Open("file:///b.txt", "`mồ mã`")[0]["params"]["diagnostics"].size(), 1u);
  EXPECT_TRUE(Open("file:///c.tex", "\\verb|mồ mã|", "latex")[0]["params"]["diagnostics"].empty());
}

TEST_F(LanguageServerTest, OffersAQuickFixForEachFindingInTheRange) {
  Open("file:///a.txt", "mồ mã, bãn\nmồ mã");
  const auto actions = [&](const json& range) {
    return Send(Request(7, "textDocument/codeAction",
                        {{"textDocument", {{"uri", "file:///a.txt"}}},
                         {"range", range},
                         {"context", {{"diagnostics", json::array()}}}}))[0]["result"];
  };
  const json first = actions(Range(0, 4, 4));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["kind"], "quickfix");
  EXPECT_EQ(first[0]["isPreferred"], true);
  EXPECT_EQ(first[0]["edit"]["changes"]["file:///a.txt"][0],
            json({{"range", Range(0, 3, 5)}, {"newText", "mả"}}));
  // "bãn" is no known syllable and its twin is: a fix offered, not preferred.
  const json both = actions(Range(0, 0, 10));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1]["title"], "Write bản");
  EXPECT_EQ(both[1]["isPreferred"], false);
  EXPECT_TRUE(actions(Range(1, 0, 1)).empty());
}

TEST_F(LanguageServerTest, AnswersWhatItCannotReadWithAnErrorAndGoesOn) {
  const struct {
    std::string body;
    int code;
  } cases[] = {
      {"{\"jsonrpc\":\"2.0\",", -32700},
      {"\"\xFF\"", -32700},
      {"[]", -32600},
      {"{\"jsonrpc\":\"2.0\",\"id\":[1],\"method\":\"initialize\"}", -32600},
      {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"no/such\"}", -32601},
      {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"textDocument/codeAction\",\"params\":{}}",
       -32602},
      {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"textDocument/codeAction\",\"params\":"
       "{\"textDocument\":{\"uri\":5},\"range\":1}}",
       -32602},
  };
  for (const auto& c : cases) {
    const std::vector<json> answers = SendRaw(c.body);
    ASSERT_EQ(answers.size(), 1u) << c.body;
    EXPECT_EQ(answers[0]["error"]["code"], c.code) << c.body;
  }
  // A notification that is wrong gets no answer.
  EXPECT_TRUE(Send(Notification("textDocument/didOpen", {{"textDocument", 3}})).empty());
  EXPECT_EQ(Open("file:///a.txt", "mồ mã")[0]["params"]["diagnostics"].size(), 1u);
}

TEST_F(LanguageServerTest, ExitsWithZeroOnlyAfterAShutdown) {
  Send(Notification("exit", json::object()));
  EXPECT_TRUE(server_.exited());
  EXPECT_EQ(server_.exit_code(), 1);
  LanguageServer polite(index_, own_words_);
  EXPECT_EQ(json::parse(polite.Handle(Request(1, "shutdown").dump())[0])["result"], nullptr);
  EXPECT_EQ(json::parse(polite.Handle(Request(2, "initialize").dump())[0])["error"]["code"],
            -32600);
  polite.Handle(Notification("exit", json::object()).dump());
  EXPECT_EQ(polite.exit_code(), 0);
}

}  // namespace
}  // namespace vantole
