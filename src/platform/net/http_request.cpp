#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <algorithm>

namespace redoubt {

namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirections = 5;

} // namespace

struct HttpRequest::Transfer {
    CURLM* driver = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::size_t mostBytes = 0;
    bool isDone = false;
    std::string received, text, error;

    ~Transfer() {
        curl_multi_remove_handle(driver, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(driver);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.received.size() + count > transfer.mostBytes) return CURL_WRITEFUNC_ERROR;
        transfer.received.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        isDone = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR) {
            error = "The document is too large";
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            error = "HTTP status " + std::to_string(status);
        } else {
            text = std::move(received);
        }
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) : transfer_(std::make_unique<Transfer>()) {
    transfer_->mostBytes = limits.bytes;
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirections);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    if (curl_multi_add_handle(transfer_->driver, easy) != CURLM_OK) transfer_->finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() {
    if (transfer_->isDone) return true;
    int count = 0;
    if (curl_multi_perform(transfer_->driver, &count) != CURLM_OK) {
        transfer_->finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* ending = curl_multi_info_read(transfer_->driver, &count)) {
        transfer_->finish(ending->data.result);
    }
    return transfer_->isDone;
}

float HttpRequest::progress() const {
    if (transfer_->isDone) return 1;
    curl_off_t expected = -1;
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected <= 0) return 0;
    return std::min(1.0f, static_cast<float>(transfer_->received.size()) / static_cast<float>(expected));
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}

const std::string& HttpRequest::text() const {
    return transfer_->text;
}

} // namespace redoubt
