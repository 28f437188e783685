/*
 * Turns each public call into a RequestSpec and starts it as a request of its own. The verb
 * methods differ only in action, body and kind of callback; they all lead to Start, which adds the
 * settings, lists the request and submits it to the process-wide transport. The list, guarded by
 * its lock, is what Abort walks through, and a request takes itself off when it finishes. Results
 * come back through the callbacks, not as return values.
 */
#include "framework/network/http_client.hpp"

#include <algorithm>

#include "framework/network/dispatcher.hpp"

namespace HVFramework::Network::HttpClient {
namespace {

Core::RequestSpec Spec(HttpAction action, const std::string& uri, std::shared_ptr<IHttpContent> content, bool asText,
                       HttpCompletionOption completion) {
    Core::RequestSpec spec;
    spec.action = action;
    spec.uri = uri;
    // Decided by the method alone, so a Post with null content is still marked as having a body.
    spec.hasBody = action == HttpAction::Post || action == HttpAction::Put || action == HttpAction::Patch;
    spec.content = std::move(content);
    spec.asText = asText;
    spec.completion = completion;
    return spec;
}

}  // namespace

// The list is shared with the finish handlers, so a request that outlives this client can still
// take itself off.
HttpClient::HttpClient() : requests_(std::make_shared<Requests>()) {
    settings_.downloadBlockSize = DEFAULT_BLOCK_SIZE;
    settings_.uploadBlockSize = DEFAULT_BLOCK_SIZE;
    settings_.timeoutMs = DEFAULT_TIMEOUT;
    settings_.readWriteTimeoutMs = DEFAULT_READ_WRITE_TIMEOUT;
    settings_.keepAlive = DEFAULT_KEEP_ALIVE;
}

Core::DispatchQueue& HttpClient::Dispatcher() { return Core::DispatchQueue::Process(); }

void HttpClient::Start(Core::RequestSpec spec) {
    Core::Dispatcher::Ensure();
    // Copied per request: changing the client's settings later doesn't affect requests already
    // started.
    spec.settings = settings_;
    auto request = std::make_shared<Core::HttpBase>(std::move(spec), Dispatcher());
    {
        // The block releases the lock before Submit, because the finish handler takes the same
        // lock.
        std::lock_guard lock(requests_->lock);
        requests_->list.push_back(request);
    }
    // Off the list once its last report is out: Abort then has nothing left to end.
    request->SetOnFinished([requests = requests_, raw = request.get()] {
        // The raw pointer is only compared, never followed. Capturing the shared pointer would
        // make the request own itself through its handler and never be freed.
        std::lock_guard lock(requests->lock);
        auto& list = requests->list;
        auto it = std::find_if(list.begin(), list.end(), [raw](const auto& r) { return r.get() == raw; });
        // Erasing drops the list's reference; a request that is no longer listed is simply
        // ignored.
        if (it != list.end()) list.erase(it);
    });
    // Comes last: from here the network thread may finish the request at any moment, so the list
    // entry and the handler must already be in place.
    Core::Transport::Process().Submit(std::move(request));
}

void HttpClient::Abort() {
    std::lock_guard lock(requests_->lock);
    // The loop needs the list unchanged, so Abort may only flag a request. Each entry leaves
    // later, through its own finish handler.
    for (auto& request : requests_->list) request->Abort();
}

// With an empty callback the transfer stops once the response headers are in, and nothing is
// reported, not even a failure.
void HttpClient::GetString(const std::string& uri, StringCallback responseCallback) {
    auto spec = Spec(HttpAction::Get, uri, nullptr, true, HttpCompletionOption::AllResponseContent);
    spec.textCallback = std::move(responseCallback);
    Start(std::move(spec));
}

void HttpClient::GetByteArray(const std::string& uri, HttpCompletionOption completionOption,
                              ByteArrayCallback responseCallback) {
    // The false selects bytes over text, which is what lets the completion option take effect.
    auto spec = Spec(HttpAction::Get, uri, nullptr, false, completionOption);
    spec.bytesCallback = std::move(responseCallback);
    Start(std::move(spec));
}

void HttpClient::Delete(const std::string& uri, StringCallback responseCallback) {
    auto spec = Spec(HttpAction::Delete, uri, nullptr, true, HttpCompletionOption::AllResponseContent);
    spec.textCallback = std::move(responseCallback);
    Start(std::move(spec));
}

// Differs from the text form in that the body arrives as raw bytes, in blocks if the option asks
// for streaming.
void HttpClient::Delete(const std::string& uri, HttpCompletionOption completionOption,
                        ByteArrayCallback responseCallback) {
    auto spec = Spec(HttpAction::Delete, uri, nullptr, false, completionOption);
    spec.bytesCallback = std::move(responseCallback);
    Start(std::move(spec));
}

// The callers pass either a text or a byte callback and null for the other. asText must match that
// choice, since a successful result is delivered only to the callback of the kind it names.
void HttpClient::StartWithBody(HttpAction action, const std::string& uri, std::shared_ptr<IHttpContent> content,
                               bool asText, HttpCompletionOption completion, StringCallback text,
                               ByteArrayCallback bytes, UploadCallback upload) {
    auto spec = Spec(action, uri, std::move(content), asText, completion);
    spec.textCallback = std::move(text);
    spec.bytesCallback = std::move(bytes);
    spec.uploadCallback = std::move(upload);
    Start(std::move(spec));
}

void HttpClient::Post(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    // Text responses are always reported whole, hence the fixed completion option.
    StartWithBody(HttpAction::Post, uri, std::move(content), true, HttpCompletionOption::AllResponseContent,
                  std::move(responseCallback), nullptr, std::move(uploadStatusCallback));
}

void HttpClient::Post(const std::string& uri, std::shared_ptr<IHttpContent> content,
                      HttpCompletionOption completionOption, ByteArrayCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    // The upload callback is independent of the response kind and reports progress in both forms.
    StartWithBody(HttpAction::Post, uri, std::move(content), false, completionOption, nullptr,
                  std::move(responseCallback), std::move(uploadStatusCallback));
}

void HttpClient::Put(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    StartWithBody(HttpAction::Put, uri, std::move(content), true, HttpCompletionOption::AllResponseContent,
                  std::move(responseCallback), nullptr, std::move(uploadStatusCallback));
}

void HttpClient::Put(const std::string& uri, std::shared_ptr<IHttpContent> content,
                      HttpCompletionOption completionOption, ByteArrayCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    StartWithBody(HttpAction::Put, uri, std::move(content), false, completionOption, nullptr,
                  std::move(responseCallback), std::move(uploadStatusCallback));
}

void HttpClient::Patch(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    // The method name is the only difference from Post and Put; body and callbacks take the same
    // path.
    StartWithBody(HttpAction::Patch, uri, std::move(content), true, HttpCompletionOption::AllResponseContent,
                  std::move(responseCallback), nullptr, std::move(uploadStatusCallback));
}

void HttpClient::Patch(const std::string& uri, std::shared_ptr<IHttpContent> content,
                      HttpCompletionOption completionOption, ByteArrayCallback responseCallback,
                      UploadCallback uploadStatusCallback) {
    StartWithBody(HttpAction::Patch, uri, std::move(content), false, completionOption, nullptr,
                  std::move(responseCallback), std::move(uploadStatusCallback));
}

}  // namespace HVFramework::Network::HttpClient
