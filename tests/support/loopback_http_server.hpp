#pragma once
// An HTTP/1.1 server on 127.0.0.1 for tests, started and stopped by the test on a free port.
//
// Routes are registered per method and path pattern (a regular expression over the whole path) at any
// time, before or after Start; the route registered last wins when several match, and a request no
// route matches gets 404. Canned behaviours cover the usual cases: a fixed status, an echo of the
// request, a body streamed slowly in chunks (with or without Content-Length), a body whose pieces go
// out one by one as the test releases them, and a request that is never answered (held until Stop, which releases it at once). Every request is recorded with its
// exact body, before its route answers. Connections are kept alive between requests (unless the client
// or the reply's framing closes them) and counted, so tests can tell whether a client reused one.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

struct LoopbackRequest {
    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // as sent on the request line, query included
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> params;  // decoded query parameters
    std::string body;                                         // exactly the bytes received
    std::vector<std::string> matches;                         // the route pattern's groups; [0] is the path

    // The first header (case-insensitive) or parameter of that name, or nullptr.
    const std::string* Header(std::string_view name) const;
    const std::string* Param(std::string_view name) const;
};

struct LoopbackReply {
    // How the end of the body is marked.
    enum class Framing {
        ContentLength,  // a Content-Length header
        Chunked,        // chunked transfer encoding, no Content-Length
        UntilClose,     // neither: the body ends when the server closes the connection
    };

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    Framing framing = Framing::ContentLength;
    // When above 0 the body goes out in pieces of this many bytes, with chunkDelay before every piece
    // after the first.
    std::size_t chunkBytes = 0;
    std::chrono::milliseconds chunkDelay{0};
    // With chunkBytes above 0: each piece goes out only once the test has released it
    // (LoopbackHttpServer::ReleasePieces), instead of after chunkDelay; the end of a body without
    // Content-Length counts as one more piece. Stop ends the body unfinished.
    bool paced = false;
    // Never answers: the request is held until the server stops.
    bool hold = false;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();  // stops
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // method: "GET", "POST", "PUT", "PATCH", "DELETE" or "OPTIONS" (HEAD is answered by GET routes).
    void Route(std::string method, std::string pathPattern, Handler handler);

    // Canned behaviours.
    void AnswerStatus(std::string method, std::string pathPattern, int status, std::string body = {},
                      std::string contentType = "text/plain");
    // Answers 200 with a JSON object: "method", "path", "target", "headers" (name to value, repeated
    // names joined with ", "), "body" (as text).
    void Echo(std::string method, std::string pathPattern);
    void StreamSlowly(std::string method, std::string pathPattern, std::string body, std::size_t chunkBytes,
                      std::chrono::milliseconds chunkDelay,
                      LoopbackReply::Framing framing = LoopbackReply::Framing::ContentLength);
    void NeverAnswer(std::string method, std::string pathPattern);
    // Lets `count` more pieces of paced bodies go out (one pool for the whole server, in the order the
    // bodies ask for them).
    void ReleasePieces(std::size_t count);
    // The pieces of paced bodies written so far.
    std::size_t PiecesSent() const;

    // Binds 127.0.0.1 on `port` (0: a free one) and serves on a thread of its own; throws
    // std::runtime_error when it cannot.
    void Start(int port = 0);
    // Releases held requests and slow streams, closes the port and waits for the server's threads.
    void Stop();
    bool running() const;

    int port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const;

    std::vector<LoopbackRequest> Requests() const;
    // The connections accepted since Start.
    std::size_t Connections() const;
    // Waits until at least `count` requests have arrived; false when the time ran out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // A loopback port where nothing listens: connecting to it is refused.
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace TestSupport
