#pragma once
// The request methods and the two ways a byte response is handed over.
#include <string_view>

namespace HVFramework::Network::HttpClient {

enum class HttpAction { Delete = 0, Get = 1, Patch = 2, Post = 3, Put = 4 };

// AllResponseContent: one report with the whole body at the end.
// StreamResponseContent: one report per filled download block, then one with what remains (possibly empty).
enum class HttpCompletionOption { AllResponseContent = 0, StreamResponseContent = 1 };

// The upper-case method name sent on the request line.
constexpr std::string_view MethodName(HttpAction action) {
    switch (action) {
        case HttpAction::Delete: return "DELETE";
        case HttpAction::Get: return "GET";
        case HttpAction::Patch: return "PATCH";
        case HttpAction::Post: return "POST";
        case HttpAction::Put: return "PUT";
    }
    return "GET";
}

}  // namespace HVFramework::Network::HttpClient
