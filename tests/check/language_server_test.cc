// Tests for the language server: framing, documents and their changes, diagnostics, quick fixes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "check/lsp/language_server.h"
#include "check/lsp/message_reader.h"
#include "support/fixture_index.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The stream holds two frames of 23 and 40 bytes, so the piece sizes run from 1 to 63: from a cut
// between each two bytes to both messages in one feed. The second header has a lower-case name, no
// space after the colon and a Content-Type line before the blank line, and must still be read.
TEST(MessageReader, CutsMessagesFedInPiecesOfAnySize) {
  const std::string stream =
      "Content-Length: 2\r\n\r\n{}content-length:3\r\nContent-Type: x\r\n\r\n[1]";
  for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
    MessageReader reader;
    std::vector<std::string> bodies;
    // The last piece may be shorter than the others, since substr stops at the end of the stream.
    // Next is called until it has nothing more, because one feed can complete two messages: at a
    // piece of 63 bytes both come from the first.
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(std::string_view(stream).substr(at, piece));
      while (std::optional<Frame> frame = reader.Next()) bodies.push_back(frame->body);
    }
    EXPECT_THAT(bodies, ::testing::ElementsAre("{}", "[1]")) << piece;
  }
}

// A refused header comes back from Next as a Frame whose error is set, not as an exception or an
// empty optional. The reader must then find the start of the next message by itself, which the
// second feed checks.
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
    // Each case needs its own reader, or bytes left over from the case before would be read as
    // part of this header.
    MessageReader reader;
    reader.Feed(c.stream);
    const std::optional<Frame> refused = reader.Next();
    ASSERT_TRUE(refused) << c.stream.substr(0, 40);
    EXPECT_THAT(refused->error, HasSubstr(c.error));
    // The header is well formed here, so the reader would take the bytes after it for the
    // announced body and the short message fed below would not stand as a message of its own.
    if (c.error == "message too large") continue;  // its body would follow
    // The leading blank line ends the header that was too long, which came without one. In the
    // other cases the header has already ended, so the same blank line may be refused as a header
    // without a length.
    reader.Feed("\r\n\r\nContent-Length: 2\r\n\r\n{}");
    std::optional<Frame> next;
    // Passes over refusals until a frame without an error comes or the reader runs dry. In the
    // second case next is empty and the assertion below fails instead of the loop running on.
    while ((next = reader.Next()) && !next->error.empty()) {
    }
    ASSERT_TRUE(next) << c.stream.substr(0, 40);
    EXPECT_EQ(next->body, "{}");
  }
}

// Runs a server in the test's own process: Handle takes a message body without its framing header
// and returns the answers, and PublishChanged returns the diagnostics that are due. Tests here get
// a server that is already initialized; those that need another state or other settings build
// their own.
class LanguageServerTest : public ::testing::Test {
 protected:
  // Before this request the server refuses requests and drops notifications, so without it the
  // tests that use server_ would see only that. The answer is not looked at here.
  void SetUp() override { Send(Request(0, "initialize")); }
  // The messages that `message` brings back, parsed.
  std::vector<json> Send(const json& message) { return SendRaw(message.dump()); }
  // The answers to `body`, then the diagnostics it brings.
  std::vector<json> SendRaw(std::string_view body) {
    // The order matters to the tests, which index into the result: what Handle returns comes
    // first, so the answer to a request is at 0 and diagnostics follow it.
    std::vector<json> answers;
    for (const std::string& answer : server_.Handle(body)) answers.push_back(json::parse(answer));
    for (const std::string& answer : server_.PublishChanged()) {
      answers.push_back(json::parse(answer));
    }
    return answers;
  }
  // A message without an id is a notification in JSON-RPC and gets no response, not even when it
  // is wrong. Trouble with one can show only in a message the server sends of its own accord.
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
  // Builds a range within one line. Positions count from zero in UTF-16 units and the end is
  // exclusive, so Range(0, 3, 5) covers characters 3 and 4, and equal ends make a bare cursor or
  // an insertion point.
  static json Range(int line, int start, int end) {
    return {{"start", {{"line", line}, {"character", start}}},
            {"end", {{"line", line}, {"character", end}}}};
  }

  // Must stay declared before server_, which is constructed from it: members are initialized in
  // the order of their declaration.
  const EvidenceIndex index_ = FixtureIndex({"mồ mả", "bản đồ"});
  LanguageServer server_{index_, {}};
};

TEST_F(LanguageServerTest, AnswersInitializeWithWhatItServes) {
  // The fixture's server has had its initialize, and a second one is refused, so the first answer
  // can only be seen on a new server.
  LanguageServer fresh(index_, {});
  const std::vector<std::string> answers = fresh.Handle(Request(1, "initialize").dump());
  ASSERT_EQ(answers.size(), 1u);
  const json answer = json::parse(answers[0]);
  EXPECT_EQ(answer["id"], 1);
  // In the protocol 2 stands for incremental sync: the client sends the changed ranges and not the
  // whole text each time.
  EXPECT_EQ(answer["result"]["capabilities"]["textDocumentSync"]["change"], 2);
  EXPECT_EQ(answer["result"]["capabilities"]["codeActionProvider"]["codeActionKinds"][0],
            "quickfix");
  EXPECT_TRUE(fresh.Handle(Notification("initialized", json::object()).dump()).empty());
}

TEST_F(LanguageServerTest, PublishesDiagnosticsInUtf16UnitsForEachChange) {
  // The emoji takes two UTF-16 units, the decomposed ồ two characters.
  const std::vector<json> opened = Open("file:///a.txt", "😀 mo\u0302\u0300 mã\nxem");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["method"], "textDocument/publishDiagnostics");
  const json& diagnostic = opened[0]["params"]["diagnostics"][0];
  // Two units for the emoji, one for the space, four for m, o and the two combining marks and one
  // for the next space put mã at 8. Counting code points would give 7, and counting bytes more.
  EXPECT_EQ(diagnostic["range"], Range(0, 8, 10));
  // Severity 2 is a warning in the protocol.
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
  // A change without a range replaces the whole document. The extra pair of braces makes
  // contentChanges an array that holds one object.
  changed = Send(Notification("textDocument/didChange",
                              {{"textDocument", {{"uri", "file:///a.txt"}, {"version", 3}}},
                               {"contentChanges", {{{"text", "mồ mả"}}}}}));
  EXPECT_TRUE(changed[0]["params"]["diagnostics"].empty());

  // Closing must publish an empty list, or the client would go on showing the last diagnostics of
  // a document the server no longer follows.
  const std::vector<json> closed =
      Send(Notification("textDocument/didClose", {{"textDocument", {{"uri", "file:///a.txt"}}}}));
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_TRUE(closed[0]["params"]["diagnostics"].empty());
}

// The same words are reported in plain text but skipped in a Markdown code span and in a LaTeX
// \verb, so the languageId sent on opening decides which parts of the text are checked.
TEST_F(LanguageServerTest, ReadsTheDocumentInItsLanguage) {
  EXPECT_TRUE(Open("file:///a.md", "`mồ mã`", "markdown")[0]["params"]["diagnostics"].empty());
  EXPECT_EQ(Open("file:///b.txt", "`mồ mã`")[0]["params"]["diagnostics"].size(), 1u);
  EXPECT_TRUE(Open("file:///c.tex", "\\verb|mồ mã|", "latex")[0]["params"]["diagnostics"].empty());
}

TEST_F(LanguageServerTest, OffersAQuickFixForEachFindingInTheRange) {
  Open("file:///a.txt", "mồ mã, bãn\nmồ mã");
  // Asks for the actions and keeps only the result. The lambda returns it by value, so it outlives
  // the temporary vector that Send gives back.
  const auto actions = [&](const json& range) {
    return Send(Request(7, "textDocument/codeAction",
                        {{"textDocument", {{"uri", "file:///a.txt"}}},
                         {"range", range},
                         {"context", {{"diagnostics", json::array()}}}}))[0]["result"];
  };
  // A bare cursor inside mã, which stands at 3 to 5, is enough to select its finding.
  const json first = actions(Range(0, 4, 4));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["kind"], "quickfix");
  EXPECT_EQ(first[0]["isPreferred"], true);
  EXPECT_EQ(first[0]["edit"]["changes"]["file:///a.txt"][0],
            json({{"range", Range(0, 3, 5)}, {"newText", "mả"}}));
  // "bãn" is no known syllable and its twin is: its one fix preferred too.
  const json both = actions(Range(0, 0, 10));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1]["title"], "Write bản");
  EXPECT_EQ(both[1]["isPreferred"], true);
  // The range touches only the m of mồ. The finding on that line is at 3 to 5 and covers mã alone,
  // so nothing is offered.
  EXPECT_TRUE(actions(Range(1, 0, 1)).empty());
}

// The codes are those of JSON-RPC: -32700 for what does not parse, including a string that is not
// UTF-8, -32600 for JSON that is no valid request, -32601 for an unknown method and -32602 for
// missing or mistyped parameters.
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
    // Sent raw, since some of these bodies are no JSON and could not be built as a json value. One
    // server takes them in turn, so each case also shows that the one before did no lasting harm.
    const std::vector<json> answers = SendRaw(c.body);
    ASSERT_EQ(answers.size(), 1u) << c.body;
    EXPECT_EQ(answers[0]["error"]["code"], c.code) << c.body;
  }
  // A notification that is wrong gets no answer.
  EXPECT_TRUE(Send(Notification("textDocument/didOpen", {{"textDocument", 3}})).empty());
  // The server still opens and checks a document after the refusals, including one for the same
  // method.
  EXPECT_EQ(Open("file:///a.txt", "mồ mã")[0]["params"]["diagnostics"].size(), 1u);
}

// Walks one server through its whole life. Requests outside the serving phase are answered with an
// error, while notifications there are dropped in silence, having no id to answer to.
TEST_F(LanguageServerTest, ServesOnlyBetweenInitializeAndShutdown) {
  LanguageServer fresh(index_, {});
  const auto answer = [&](const json& message) {
    std::vector<json> answers;
    for (const std::string& body : fresh.Handle(message.dump())) {
      answers.push_back(json::parse(body));
    }
    for (const std::string& body : fresh.PublishChanged()) answers.push_back(json::parse(body));
    return answers;
  };
  // Carries no version, unlike the fixture's Open, and is accepted all the same once the server is
  // initialized.
  const json open =
      Notification("textDocument/didOpen",
                   {{"textDocument",
                     {{"uri", "file:///a.txt"}, {"languageId", "plaintext"}, {"text", "mồ mã"}}}});
  const json actions =
      Request(2, "textDocument/codeAction",
              {{"textDocument", {{"uri", "file:///a.txt"}}}, {"range", Range(0, 0, 5)}});
  // -32002 is the protocol's code for a server that is not yet initialized; after the shutdown the
  // same request gets -32600 instead.
  EXPECT_EQ(answer(actions)[0]["error"]["code"], -32002);
  EXPECT_TRUE(answer(open).empty());
  answer(Request(1, "initialize"));
  // A document the server does not know gives an empty list of actions and not an error. Had the
  // early didOpen been stored, the fix for mã would be offered here.
  EXPECT_TRUE(answer(actions)[0]["result"].empty()) << "the document opened too early is kept";
  EXPECT_EQ(answer(Request(3, "initialize"))[0]["error"]["code"], -32600);

  EXPECT_EQ(answer(open).size(), 1u);
  EXPECT_EQ(answer(Request(4, "shutdown"))[0]["result"], nullptr);
  EXPECT_TRUE(answer(open).empty());
  EXPECT_EQ(answer(actions)[0]["error"]["code"], -32600);
  fresh.Handle(Notification("exit", json::object()).dump());
  EXPECT_TRUE(fresh.exited());
  // The exit code tells whether shutdown came before exit: 0 here, and 1 for the fixture's server
  // below, which gets exit without it.
  EXPECT_EQ(fresh.exit_code(), 0);

  Send(Notification("exit", json::object()));
  EXPECT_TRUE(server_.exited());
  EXPECT_EQ(server_.exit_code(), 1);
}

// The coordinates are too large for 64 bits, negative, fractional, one above the protocol's
// largest value of 2147483647, and a string. Each must be refused before it is converted to an
// integer.
TEST_F(LanguageServerTest, RefusesPositionsThatAreNoProtocolIntegers) {
  // 2^70 comes as floating point, which would convert to nothing; -5 would wrap.
  for (const std::string coordinate :
       {"1180591620717411303424", "-5", "0.5", "2147483648", "\"1\""}) {
    // Opened again in each round, because the bad change at the end of the round before has made
    // the server forget the document.
    Open("file:///a.txt", "mồ mã\nxem");
    // Put together as text so that the number reaches the parser exactly as spelled. Only the
    // start is bad; the end is a valid position.
    const std::string position = R"({"line":0,"character":)" + coordinate + "}";
    const std::string range = R"({"start":)" + position + R"(,"end":{"line":0,"character":1}})";
    const std::vector<json> action = SendRaw(
        R"({"jsonrpc":"2.0","id":1,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///a.txt"},"range":)" +
        range + "}}");
    ASSERT_EQ(action.size(), 1u) << coordinate;
    EXPECT_EQ(action[0]["error"]["code"], -32602) << coordinate;

    // A change that cannot be placed leaves the document unknown: its diagnostics are cleared.
    const std::vector<json> changed = SendRaw(
        R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///a.txt"},"contentChanges":[{"range":)" +
        range + R"(,"text":"x"}]}})");
    // A notification cannot be answered with an error, so the refusal comes as a message to show
    // the user, after the empty diagnostics that take the old ones away.
    ASSERT_EQ(changed.size(), 2u) << coordinate;
    EXPECT_TRUE(changed[0]["params"]["diagnostics"].empty());
    EXPECT_EQ(changed[1]["method"], "window/showMessage");
    EXPECT_THAT(changed[1]["params"]["message"].get<std::string>(),
                HasSubstr("file:///a.txt: character is not a whole number"));
  }
  // The largest one is a place, clamped to the line's end.
  Open("file:///a.txt", "mồ mã\nxem");
  const json change = {{"range", Range(0, 2147483647, 2147483647)}, {"text", " mã"}};
  const std::vector<json> changed =
      Send(Notification("textDocument/didChange", {{"textDocument", {{"uri", "file:///a.txt"}}},
                                                   {"contentChanges", {change}}}));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0]["params"]["diagnostics"][1]["range"], Range(0, 6, 8));
}

TEST_F(LanguageServerTest, CountsAByteOrderMarkAsTheClientDoes) {
  // U+FEFF is character 0 of line 0, so "mã" is at 4 to 6 there, and at 1 to 3 of line 1.
  const std::vector<json> opened = Open("file:///a.txt", "\uFEFFmồ mã\nmã");
  ASSERT_EQ(opened[0]["params"]["diagnostics"].size(), 2u);
  EXPECT_EQ(opened[0]["params"]["diagnostics"][0]["range"], Range(0, 4, 6));
  // The mark shifts only the line it stands on: here mã starts at 0.
  EXPECT_EQ(opened[0]["params"]["diagnostics"][1]["range"], Range(1, 0, 2));
  // Edits must count the mark too. Replacing 4 to 6 leaves the mark at 0, mồ at 1, mả at 4, the
  // second mồ at 7 and mã at 10, hence the range 10 to 12 below.
  const json change = {{"range", Range(0, 4, 6)}, {"text", "mả mồ mã"}};
  const std::vector<json> changed =
      Send(Notification("textDocument/didChange", {{"textDocument", {{"uri", "file:///a.txt"}}},
                                                   {"contentChanges", {change}}}));
  ASSERT_EQ(changed[0]["params"]["diagnostics"].size(), 2u);
  EXPECT_EQ(changed[0]["params"]["diagnostics"][0]["range"], Range(0, 10, 12));
}

TEST_F(LanguageServerTest, RefusesADocumentLargerThanTheCommandLineReads) {
  // Exactly 16 MiB, the largest size still taken; one byte more is refused. The document was never
  // published, so only the message comes, with no diagnostics to clear.
  const std::string largest(16 << 20, 'a');
  const std::vector<json> too_large = Open("file:///big.txt", largest + "a");
  ASSERT_EQ(too_large.size(), 1u);
  EXPECT_EQ(too_large[0]["method"], "window/showMessage");
  EXPECT_THAT(too_large[0]["params"]["message"].get<std::string>(),
              HasSubstr("file:///big.txt: larger than 16 MiB; not checked"));

  // Grown past it by a change: refused and forgotten, so later changes are dropped.
  const std::string words = " mồ mã";
  // Cuts as many bytes as the words add, so the document is exactly at the limit and is accepted.
  // The limit counts bytes, not characters.
  ASSERT_EQ(Open("file:///a.txt", largest.substr(words.size()) + words).size(), 1u);
  // Inserts one byte at the very start, which is just enough to pass the limit.
  const json grow = {{"range", Range(0, 0, 0)}, {"text", "x"}};
  const json changes = {{"textDocument", {{"uri", "file:///a.txt"}}}, {"contentChanges", {grow}}};
  const std::vector<json> grown = Send(Notification("textDocument/didChange", changes));
  ASSERT_EQ(grown.size(), 2u);
  EXPECT_TRUE(grown[0]["params"]["diagnostics"].empty());
  EXPECT_THAT(grown[1]["params"]["message"].get<std::string>(), HasSubstr("larger than 16 MiB"));
  // The same change again brings neither diagnostics nor a second message, because the document is
  // no longer known.
  EXPECT_TRUE(Send(Notification("textDocument/didChange", changes)).empty());
}

TEST_F(LanguageServerTest, RefusesAMessageNestedDeeperThan64) {
  // The message object is itself the first level, so depth - 1 arrays go inside it: 63 for a depth
  // of 64.
  const auto nested = [](std::size_t depth) {
    return R"({"jsonrpc":"2.0","id":1,"method":"no/such","params":)" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
  };
  // An unknown method is the expected error here: it shows that the message was parsed and got as
  // far as the choice of a method.
  EXPECT_EQ(SendRaw(nested(64))[0]["error"]["code"], -32601);
  const json refused = SendRaw(nested(65))[0];
  EXPECT_EQ(refused["error"]["code"], -32700);
  EXPECT_THAT(refused["error"]["message"].get<std::string>(),
              HasSubstr("nested more than 64 deep"));
  // Getting an answer at all is the point: the depth must be cut off before it can exhaust the
  // stack.
  EXPECT_EQ(SendRaw(std::string(150000, '['))[0]["error"]["code"], -32700);
}

TEST_F(LanguageServerTest, TakesTonePlacementAndWordsFromTheClientsSettings) {
  LanguageServer configured(index_, {});
  // Initialization options stand at the top level, while later settings sit under "vantole". The
  // key that is not known is ignored and not refused.
  const json options = {{"tonePlacement", "new"}, {"words", {"Bãn"}}, {"other", 1}};
  configured.Handle(Request(1, "initialize", {{"initializationOptions", options}}).dump());
  configured.Handle(
      Notification("textDocument/didOpen",
                   {{"textDocument", {{"uri", "file:///a.txt"}, {"text", "hòa bãn mã"}}}})
          .dump());
  const auto messages = [&] {
    std::vector<json> sent;
    for (const std::string& body : configured.PublishChanged()) sent.push_back(json::parse(body));
    return sent;
  };
  std::vector<json> published = messages();
  // The two are hòa, for its tone placement, and mã. The listed word Bãn also covers the
  // lower-case bãn.
  ASSERT_EQ(published[0]["params"]["diagnostics"].size(), 2u);
  EXPECT_EQ(published[0]["params"]["diagnostics"][0]["message"],
            "hòa -> hoà (tone placement: new)");

  // Messages about the settings come from Handle and are put before the diagnostics, so a
  // complaint would be at 0.
  const auto configure = [&](const json& settings) {
    const std::vector<std::string> answers = configured.Handle(
        Notification("workspace/didChangeConfiguration", {{"settings", settings}}).dump());
    std::vector<json> sent = messages();
    for (const std::string& body : answers) sent.insert(sent.begin(), json::parse(body));
    return sent;
  };
  // New settings replace the old ones as a whole and are not merged. A null turns the tone check
  // off, so hòa passes; mã is now listed and bãn no longer is, which leaves the finding at 4 to 7.
  published = configure({{"vantole", {{"tonePlacement", nullptr}, {"words", {"mã"}}}}});
  ASSERT_EQ(published.size(), 1u);
  ASSERT_EQ(published[0]["params"]["diagnostics"].size(), 1u);
  EXPECT_EQ(published[0]["params"]["diagnostics"][0]["range"], Range(0, 4, 7));

  // A setting of the wrong kind is told, and the ones before it stay.
  for (const json& wrong : {json{{"vantole", {{"tonePlacement", "newest"}}}},
                            json{{"vantole", {{"words", "mã"}}}}, json{{"vantole", 3}}}) {
    published = configure(wrong);
    // Just the complaint and no diagnostics: the settings have not changed, so the document is not
    // checked again.
    ASSERT_EQ(published.size(), 1u) << wrong;
    EXPECT_EQ(published[0]["method"], "window/showMessage");
  }
  // Settings without a "vantole" key reset everything: bãn and mã are both reported, while hòa
  // passes because no tone placement is asked for.
  EXPECT_EQ(configure({{"other server", 1}})[0]["params"]["diagnostics"].size(), 2u)
      << "no settings of its own: none";
  LanguageServer refused(index_, {});
  // Wrong options in initialize are refused with an error, as a request has an answer to carry it,
  // where a configuration notification leads to a message for the user.
  EXPECT_EQ(json::parse(refused.Handle(
                Request(1, "initialize", {{"initializationOptions", {{"words", {1}}}}})
                    .dump())[0])["error"]["code"],
            -32602);
}

TEST_F(LanguageServerTest, ReadsTheProjectFileAboveTheDocument) {
  const TempDir temp;
  // The project file will be one directory above the document's own, so it is found only by going
  // up. The space in the name makes the URI need %20, which must be decoded before the path is
  // looked up.
  std::filesystem::create_directories(temp.File("my book/part"));
  temp.Write("my book/.vantole", "tone-placement = new\nwords = mã\n");
  const std::string uri = "file://" + temp.File("my%20book/part/a.md");
  std::vector<json> opened = Open(uri, "hòa mồ mã");
  // Only hòa is left: the project file asks for the new tone placement and lists mã as a word.
  ASSERT_EQ(opened[0]["params"]["diagnostics"].size(), 1u);
  EXPECT_EQ(opened[0]["params"]["diagnostics"][0]["code"], "tone-placement");

  // Asked otherwise by the client: the client wins.
  Send(Notification("workspace/didChangeConfiguration",
                    {{"settings", {{"vantole", {{"tonePlacement", "old"}}}}}}));
  // A colon in place of the equals sign makes the line unreadable. The server reads the file again
  // at the next opening, so the new content takes effect there.
  temp.Write("my book/.vantole", "tone-placement: new\n");
  opened = Open(uri, "hòa mồ mã");
  ASSERT_EQ(opened.size(), 2u);
  // The one finding is mã, since the list that allowed it is gone with the broken file. The old
  // placement the client asked for accepts hòa.
  EXPECT_EQ(opened[0]["params"]["diagnostics"].size(), 1u) << "checked without it";
  EXPECT_THAT(
      opened[1]["params"]["message"].get<std::string>(),
      HasSubstr("my book/.vantole: line 1: not a setting: name = value; checked without it"));
  const std::vector<json> changed =
      Send(Notification("textDocument/didChange", {{"textDocument", {{"uri", uri}}},
                                                   {"contentChanges", {{{"text", "mồ mã"}}}}}));
  EXPECT_EQ(changed.size(), 1u) << "told once";
}

TEST_F(LanguageServerTest, AddsAWordToTheUsersListAndChecksAgain) {
  const TempDir temp;
  // Neither the file nor its directories exist yet in the new temporary directory; adding the
  // first word has to create them.
  LanguageServer server(index_, {{}, temp.File("config/vantole/words")});
  const auto send = [&](const json& message) {
    std::vector<json> sent;
    for (const std::string& body : server.Handle(message.dump())) sent.push_back(json::parse(body));
    for (const std::string& body : server.PublishChanged()) sent.push_back(json::parse(body));
    return sent;
  };
  send(Request(1, "initialize"));
  send(Notification("textDocument/didOpen",
                    {{"textDocument", {{"uri", "file:///a.txt"}, {"text", "mồ Mã, mồ mã"}}}}));
  const json actions = send(Request(
      2, "textDocument/codeAction",
      {{"textDocument", {{"uri", "file:///a.txt"}}}, {"range", Range(0, 0, 12)}}))[0]["result"];
  // Two findings but one offer to add: Mã and mã count as the same word, offered once in the
  // spelling that comes first.
  ASSERT_EQ(actions.size(), 3u) << actions;  // Write Mả, Add Mã, Write mả
  EXPECT_EQ(actions[1]["title"], "Add Mã to my words");
  // Taken from the action and sent back as a client would do, so the test does not depend on the
  // command's name.
  const json& command = actions[1]["command"];
  const std::vector<json> added =
      send(Request(3, "workspace/executeCommand",
                   {{"command", command["command"]}, {"arguments", command["arguments"]}}));
  // The answer to the command comes first, then new diagnostics without a change to the document:
  // adding a word makes the server check it again.
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0]["result"], nullptr);
  // Both spellings are accepted now, though only the capitalized one was added.
  EXPECT_TRUE(added[1]["params"]["diagnostics"].empty());
  EXPECT_EQ(temp.Read("config/vantole/words"), "Mã\n");

  const struct {
    json arguments;
    int code;
  } refused[] = {{json::array(), -32602}, {{"a\nb"}, -32602}, {{"1"}, -32602}, {{1}, -32602}};
  // Refused are a missing argument, a word with a line break, which would become two lines in a
  // file of one word a line, a digit, and a number in place of a string.
  for (const auto& c : refused) {
    EXPECT_EQ(send(Request(4, "workspace/executeCommand",
                           {{"command", command["command"]},
                            {"arguments", c.arguments}}))[0]["error"]["code"],
              c.code)
        << c.arguments;
  }
  // Without a list of the user's, nothing offers or writes one.
  EXPECT_EQ(Open("file:///b.txt", "mồ mã").size(), 1u);
  // The only action is the correction; the fixture's server was given no path for a word list.
  EXPECT_EQ(Send(Request(5, "textDocument/codeAction",
                         {{"textDocument", {{"uri", "file:///b.txt"}}},
                          {"range", Range(0, 0, 5)}}))[0]["result"]
                .size(),
            1u);
  // The arguments are valid this time, so the code is not -32602 but -32803, the protocol's code
  // for a well-formed request that failed.
  EXPECT_EQ(
      Send(Request(6, "workspace/executeCommand",
                   {{"command", command["command"]}, {"arguments", {"mã"}}}))[0]["error"]["code"],
      -32803);
}

}  // namespace
}  // namespace vantole
