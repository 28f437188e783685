/*
 * Runs a scriptable HTTP server on the loopback address. cpp-httplib accepts and parses the
 * requests, but its catch-all handlers pass each one to Serve, which records it, picks a route
 * from this class's own table and hands the reply to Apply for framing and pacing. Connection
 * threads and the test share the routes, the record and the piece counters under one mutex, with
 * one condition variable for all waits. Start may be called once; Stop wakes every waiting answer
 * before it joins the server thread.
 */
#include "tests/support/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <thread>

#include "framework/network/header_map.hpp"
#include "tests/support/httplib_setup.hpp"

namespace TestSupport {
namespace {

using HVFramework::Network::HttpClient::HeaderMap;

// cpp-httplib parses multipart/form-data bodies itself and then offers no raw body; the server renames
// the type before the body is read, so it arrives byte for byte, and restores it in the record.
constexpr const char* kHiddenContentType = "X-Loopback-Original-Content-Type";

// Returns the first match as a pointer into the list, valid only while the list is unchanged, or
// null. Header names are compared without regard to case, parameter names exactly.
const std::string* FindIn(const std::vector<std::pair<std::string, std::string>>& list, std::string_view name,
                          bool ignoreCase) {
    for (auto& [key, value] : list)
        if (ignoreCase ? HeaderMap::NamesEqual(key, name) : key == name) return &value;
    return nullptr;
}

// cpp-httplib lets an idle kept-alive connection wait out its keep-alive time before it notices the
// server stopped. Shutting down every socket accepted on `port` (found among the process's descriptors by
// their local address) ends them at once; the server still closes them itself.
void ShutDownAcceptedSockets(int port) {
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return;
    while (dirent* entry = ::readdir(fds)) {
        int fd = std::atoi(entry->d_name);
        // Skips the standard streams and the descriptor of this listing. The entries "." and ".."
        // are skipped too, since atoi turns them into 0.
        if (fd <= 2 || fd == ::dirfd(fds)) continue;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        sockaddr_in local{}, peer{};
        socklen_t size = sizeof local;
        // Accepted sockets share the listening port as their local port. A client's end in this
        // same process has that port as its peer's, so it is left alone.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port)
            continue;
        size = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;  // the listening socket
        ::shutdown(fd, SHUT_RDWR);
    }
    ::closedir(fds);
}

}  // namespace

const std::string* LoopbackRequest::Header(std::string_view name) const { return FindIn(headers, name, true); }
const std::string* LoopbackRequest::Param(std::string_view name) const { return FindIn(params, name, false); }

struct LoopbackHttpServer::Impl {
    struct RouteEntry {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    httplib::Server server;
    // Raised by ConnectionTaskQueue for each accepted connection; atomic because it is read
    // without the mutex.
    std::atomic<std::size_t> connections{0};
    std::thread thread;
    int port = 0;
    bool started = false;

    // Guards the routes, the requests, the stopping flag and both piece counters.
    mutable std::mutex mutex;
    // Shared by held answers, paced bodies and WaitForRequests, so each waiter tests its own
    // condition and notifiers wake all of them.
    mutable std::condition_variable changed;
    std::vector<RouteEntry> routes;
    std::vector<LoopbackRequest> requests;
    bool stopping = false;

    // Running totals for the whole server, not for one answer: after a release of 3 and two pieces
    // sent they stand at 3 and 2, and one more piece may go, whichever paced body asks first.
    std::size_t piecesReleased = 0;
    std::size_t piecesSent = 0;

    // Waits up to `delay`; true when the server is stopping.
    bool WaitStopping(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, delay, [this] { return stopping; });
    }

    // Before a piece of a body: a paced body waits for the test's release of one more piece, any other
    // waits its delay after the first piece. False when the server is stopping: the body ends there.
    bool BeforePiece(std::size_t offset, std::chrono::milliseconds delay, bool paced) {
        // The first piece, at offset 0, goes out without a wait. Later ones wait the delay, and a
        // stop during it ends the body.
        if (!paced) return !(offset > 0 && delay.count() > 0 && WaitStopping(delay));
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopping || piecesSent < piecesReleased; });
        if (stopping) return false;
        ++piecesSent;
        return true;
    }

    void Serve(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* reader) {
        LoopbackRequest record;
        record.method = req.method;
        record.path = req.path;
        record.target = req.target;
        for (auto& [name, value] : req.headers) {
            // The record shows the request as the client sent it: the helper header is left out
            // and its value put back under Content-Type.
            if (HeaderMap::NamesEqual(name, kHiddenContentType)) continue;
            if (HeaderMap::NamesEqual(name, "Content-Type") && req.has_header(kHiddenContentType))
                record.headers.emplace_back(name, req.get_header_value(kHiddenContentType));
            else
                record.headers.emplace_back(name, value);
        }
        for (auto& [name, value] : req.params) record.params.emplace_back(name, value);
        // Methods registered with a body reader deliver the body in pieces, which must be read
        // here before the handler sees the record. The others have it in req.body already.
        if (reader) {
            (*reader)([&](const char* data, std::size_t size) {
                record.body.append(data, size);
                return true;
            });
        } else {
            record.body = req.body;
        }

        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Searched from the newest route back, so a test can override an earlier route by
            // adding another for the same path.
            for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
                std::smatch match;
                if (it->method == req.method && std::regex_match(req.path, match, it->pattern)) {
                    // Group 0 is the whole path, so a pattern's first capture is at index 1.
                    for (auto& group : match) record.matches.push_back(group.str());
                    // Copied so that it can run after the lock is released; a handler may then
                    // call Route or Requests, which take the same mutex.
                    handler = it->handler;
                    break;
                }
            }
            // Recorded even when no route matched, and before the handler runs, so WaitForRequests
            // can return while the answer is still being made.
            requests.push_back(record);
        }
        changed.notify_all();

        LoopbackReply reply;
        if (!handler) {
            reply.status = 404;
            reply.body = "Not Found";
        } else {
            try {
                reply = handler(record);
            } catch (const std::exception& e) {
                // Starts from a new reply, so that nothing of a failed handler's answer is mixed
                // into the 500.
                reply = LoopbackReply{};
                reply.status = 500;
                reply.body = std::string("handler failed: ") + e.what();
            }
        }
        if (reply.hold) {
            std::unique_lock lock(mutex);
            // Only Stop ends this wait; ReleasePieces and new requests wake it too, but the
            // condition sends it back to sleep.
            changed.wait(lock, [this] { return stopping; });
            res.status = 503;
            return;
        }
        Apply(std::move(reply), res);
    }

    void Apply(LoopbackReply reply, httplib::Response& res) {
        res.status = reply.status;
        for (auto& [name, value] : reply.headers) res.set_header(name, value);
        bool plain = reply.framing == LoopbackReply::Framing::ContentLength && reply.chunkBytes == 0;
        // An empty body with a known length has no pieces to send, so it takes the simple way even
        // when a piece size is set.
        if (plain || (reply.body.empty() && reply.framing == LoopbackReply::Framing::ContentLength)) {
            res.set_content(reply.body, reply.contentType);
            return;
        }
        // cpp-httplib calls the providers after this method has returned, so they share ownership
        // of the body.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        // Without a piece size the whole body is one piece. A body of 10 bytes with a piece size
        // of 4 goes out as 4, 4 and 2 bytes, at offsets 0, 4 and 8.
        std::size_t chunk = reply.chunkBytes > 0 ? reply.chunkBytes : std::max<std::size_t>(body->size(), 1);
        auto delay = reply.chunkDelay;
        bool paced = reply.paced && reply.chunkBytes > 0;
        if (reply.framing == LoopbackReply::Framing::ContentLength) {
            res.set_content_provider(body->size(), reply.contentType,
                                     [this, body, chunk, delay, paced](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // Returning false makes cpp-httplib give up the answer,
                                         // so on a stop the client gets fewer bytes than the
                                         // announced length.
                                         if (!BeforePiece(offset, delay, paced)) return false;
                                         return sink.write(body->data() + offset, std::min(chunk, length));
                                     });
            return;
        }
        bool untilClose = reply.framing == LoopbackReply::Framing::UntilClose;
        auto provider = [this, body, chunk, delay, paced, untilClose](std::size_t offset, httplib::DataSink& sink) {
            // With no length given, cpp-httplib keeps asking until told to end. A paced body of 10
            // bytes in pieces of 4 therefore needs four releases: three for the data and one for
            // the end.
            if (offset >= body->size()) {
                // A paced body without a length ends only when released, like one more piece.
                if (paced && !BeforePiece(offset, delay, paced)) return false;
                // cpp-httplib would keep the connection open for another request; refusing to go on
                // makes it close the connection, which is where this body ends.
                if (untilClose) return false;
                // Ends a chunked body properly; without it the client would go on waiting for more
                // chunks.
                sink.done();
                return true;
            }
            if (!BeforePiece(offset, delay, paced)) return false;
            return sink.write(body->data() + offset, std::min(chunk, body->size() - offset));
        };
        if (reply.framing == LoopbackReply::Framing::Chunked) {
            res.set_chunked_content_provider(reply.contentType, provider);
        } else {
            // The body's end is the connection's: it cannot stay open for another request.
            res.set_header("Connection", "close");
            res.set_content_provider(reply.contentType, provider);
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    auto& server = impl_->server;
    // The lambdas keep the plain pointer, which stays valid because the server that holds them is
    // itself a member of Impl.
    Impl* impl = impl_.get();
    // Connections stay open for as many requests as a client sends on them; an idle one ends when the
    // server stops.
    server.set_keep_alive_max_count(1000000);
    // A kept-alive connection must not wait for the client's delayed acknowledgement between the head
    // and the body of an answer.
    server.set_tcp_nodelay(true);
    // cpp-httplib takes ownership of the queue and deletes it when listening ends.
    server.new_task_queue = [impl] { return new ConnectionTaskQueue(impl->connections); };
    // Runs once the headers are parsed but before the body is read, the last moment at which the
    // type can still be changed.
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        if (req.is_multipart_form_data()) {
            // The request object is the server's own, not const: only this view of it is.
            auto& request = const_cast<httplib::Request&>(req);
            std::string type = request.get_header_value("Content-Type");
            request.headers.erase("Content-Type");
            request.headers.emplace("Content-Type", "application/octet-stream");
            request.headers.emplace(kHiddenContentType, type);
        }
        // Lets the request go on to the handlers below.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto plain = [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res, nullptr); };
    auto withBody = [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        impl->Serve(req, res, &reader);
    };
    // Every path is accepted here, and Serve alone decides between a route and a 404, so requests
    // without a route are recorded too.
    server.Get(".*", plain);
    server.Options(".*", plain);
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Patch(".*", withBody);
    server.Delete(".*", withBody);
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

// The pattern must match the whole path, without the query. A route may be added while the server
// runs, and a malformed pattern throws std::regex_error.
void LoopbackHttpServer::Route(std::string method, std::string pathPattern, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back({std::move(method), std::regex(pathPattern), std::move(handler)});
}

void LoopbackHttpServer::AnswerStatus(std::string method, std::string pathPattern, int status, std::string body,
                                      std::string contentType) {
    Route(std::move(method), std::move(pathPattern), [status, body, contentType](const LoopbackRequest&) {
        LoopbackReply reply;
        reply.status = status;
        reply.body = body;
        reply.contentType = contentType;
        return reply;
    });
}

void LoopbackHttpServer::Echo(std::string method, std::string pathPattern) {
    Route(std::move(method), std::move(pathPattern), [](const LoopbackRequest& request) {
        nlohmann::json headers = nlohmann::json::object();
        for (auto& [name, value] : request.headers) {
            // A JSON object holds one value per name, so repeated headers are joined: "a" and then
            // "b" become "a, b".
            if (headers.contains(name)) headers[name] = headers[name].get<std::string>() + ", " + value;
            else headers[name] = value;
        }
        nlohmann::json echo = {{"method", request.method}, {"path", request.path}, {"target", request.target},
                               {"headers", headers}, {"body", request.body}};
        LoopbackReply reply;
        // Bytes that are not valid UTF-8 are replaced in the output; by default dump would throw
        // on them, and Serve would answer 500.
        reply.body = echo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        reply.contentType = "application/json";
        return reply;
    });
}

// The delay falls between pieces, not before the first: 1000 bytes in pieces of 100 with 50 ms
// between them make ten pieces and nine waits, at least 450 ms.
void LoopbackHttpServer::StreamSlowly(std::string method, std::string pathPattern, std::string body,
                                      std::size_t chunkBytes, std::chrono::milliseconds chunkDelay,
                                      LoopbackReply::Framing framing) {
    Route(std::move(method), std::move(pathPattern), [=](const LoopbackRequest&) {
        LoopbackReply reply;
        reply.body = body;
        reply.contentType = "application/octet-stream";
        reply.chunkBytes = chunkBytes;
        reply.chunkDelay = chunkDelay;
        reply.framing = framing;
        return reply;
    });
}

// Serve keeps the request waiting until Stop, so a client that is to end sooner needs a timeout of
// its own.
void LoopbackHttpServer::NeverAnswer(std::string method, std::string pathPattern) {
    Route(std::move(method), std::move(pathPattern), [](const LoopbackRequest&) {
        LoopbackReply reply;
        reply.hold = true;
        return reply;
    });
}

void LoopbackHttpServer::ReleasePieces(std::size_t count) {
    {
        std::lock_guard lock(impl_->mutex);
        // Releases add up and are not lost when no body is waiting: pieces released before the
        // request arrives are used once it does.
        impl_->piecesReleased += count;
    }
    impl_->changed.notify_all();
}

std::size_t LoopbackHttpServer::PiecesSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->piecesSent;
}

void LoopbackHttpServer::Start(int requestedPort) {
    if (impl_->started) throw std::runtime_error("The loopback server was already started");
    // Zero or a negative number asks the system for a free port.
    int port = requestedPort > 0 ? (impl_->server.bind_to_port("127.0.0.1", requestedPort) ? requestedPort : -1)
                                 : impl_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("The loopback server could not bind a port on 127.0.0.1");
    impl_->port = port;
    // Set before the thread begins, so that Stop shuts the server down even if the wait below
    // throws.
    impl_->started = true;
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // Stop must not run before the server has begun to listen, or it would miss it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl_->server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The loopback server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Must come before the join: a held answer or a paced body waits for this flag, and its
        // connection thread would otherwise never end. The flag is not cleared again.
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    if (impl_->started) {
        impl_->server.stop();
        ShutDownAcceptedSockets(impl_->port);
    }
    // Returns once listening has ended and the connection threads are joined. A second call finds
    // no thread to join.
    if (impl_->thread.joinable()) impl_->thread.join();
}

// Counts the connections accepted so far, not those open now.
std::size_t LoopbackHttpServer::Connections() const { return impl_->connections.load(); }

bool LoopbackHttpServer::running() const { return impl_->server.is_running(); }

int LoopbackHttpServer::port() const { return impl_->port; }

// The port is 0 until Start has bound one, so addresses must be built after it. The path should
// bring its own leading slash.
std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

std::vector<LoopbackRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, so the caller can read it while new requests come in.
    return impl_->requests;
}

// The count is a total since the server was made: after three requests, waiting for one more means
// asking for 4. Answers false on a timeout.
bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

int LoopbackHttpServer::ClosedPort() {
    // A socket bound and never listening: the port stays reserved for the process, and every connection
    // to it is refused.
    static int port = [] {
        // Left open on success, since closing it would give the port back. If the set-up throws,
        // the next call tries again.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) throw std::runtime_error("no socket for a closed port");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose; getsockname then reads the chosen number back.
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ::close(fd);
            throw std::runtime_error("no closed port could be reserved");
        }
        return static_cast<int>(ntohs(address.sin_port));
    }();
    return port;
}

}  // namespace TestSupport
