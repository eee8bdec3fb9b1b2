// The JSON-RPC 2.0 side of the language server: reading a message, its errors, its answers.
#pragma once

#include <nlohmann/json.hpp>

#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace vantole {

namespace json_rpc {

inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestFailed = -32803;

// Messages nested deeper than this are refused as they are read: no message of the protocol
// comes near it, and a tree is copied and freed by recursion.
inline constexpr int kDeepestMessage = 64;

}  // namespace json_rpc

// A failure of the work for one message, answered as a JSON-RPC error.
struct RequestError {
  int code;
  std::string message;
};

// The message in `body`; RequestError (a parse error) for one that is no JSON or is nested
// more than kDeepestMessage deep.
nlohmann::json ParseMessage(std::string_view body);

// `message` as a body to send. The parser's messages quote the bytes they refused, which may be
// no UTF-8: those are replaced.
std::string Dump(const nlohmann::json& message);

std::string ErrorBody(const nlohmann::json& id, const RequestError& error);
std::string ResultBody(const nlohmann::json& id, const nlohmann::json& result);
std::string NotificationBody(std::string_view method, const nlohmann::json& params);

// Runs `work`, the server's work for one message or one document, and gives what stopped it as
// the error that answers it: its own RequestError, bad parameters, or memory running out, which
// ends only this work and leaves the server to go on. The one place where the server's failures
// are caught.
template <typename Work>
std::optional<RequestError> Guarded(Work&& work) {
  try {
    work();
    return std::nullopt;
  } catch (const RequestError& error) {
    return error;
  } catch (const nlohmann::json::exception& error) {
    return RequestError{json_rpc::kInvalidParams, error.what()};
  } catch (const std::bad_alloc&) {
    return RequestError{json_rpc::kInternalError, "out of memory"};
  }
}

}  // namespace vantole
