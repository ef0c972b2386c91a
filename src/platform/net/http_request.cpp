/*
 * Fetches one document through a curl multi handle that drives a single easy handle. The
 * constructor only sets the transfer up; it advances when the caller polls `isDone`, so it stands
 * still if nobody asks. Bytes gather in `received` by way of `receive`, and `finish` then either
 * moves them to `text` or sets `error`. Until then both are empty. Destroying the request abandons
 * whatever is under way.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

#include "platform/core/log.h"

namespace redoubt {

namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirections = 5;

/// Whether the address is one of https, as the transfer reads it.
bool isEncrypted(const std::string& url) {
    // Curl's own parser gives the scheme in lower case, so capitals in the address make no
    // difference. An address that does not parse counts as not encrypted.
    CURLU* parts = curl_url();
    char* scheme = nullptr;
    const bool encrypted = curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                           curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                           std::string_view(scheme) == "https";
    curl_free(scheme);
    curl_url_cleanup(parts);
    return encrypted;
}

} // namespace

struct HttpRequest::Transfer {
    CURLM* driver = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::size_t mostBytes = 0;
    bool isDone = false;
    std::string url, received, text, error;
    // Curl keeps a pointer to this buffer and writes to it during the transfer, so it has to live
    // as long as the handle.
    char detail[CURL_ERROR_SIZE] = "";

    ~Transfer() {
        // The easy handle must leave the driver before either is cleaned up.
        curl_multi_remove_handle(driver, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(driver);
    }

    // The unnamed parameter is the size of an item, which curl always gives as 1.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before anything is added: with a limit of 100 and 90 held, 10 more fit and 11
        // end the transfer. `finish` sees that as `CURLE_WRITE_ERROR`.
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
            // Any status from 200 to 299 passes, so a 204 succeeds with an empty text, while a 304
            // is an error.
            error = "HTTP status " + std::to_string(status);
        } else {
            text = std::move(received);
            return;
        }
        // Curl's detail may be empty or repeat the error. It goes to the log only, and `error`
        // stays short.
        const bool saysMore = detail[0] != '\0' && error != detail;
        logWarning("Cannot fetch {}: {}", escaped(url), escaped(saysMore ? error + " (" + detail + ")" : error));
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) : transfer_(std::make_unique<Transfer>()) {
    transfer_->mostBytes = limits.bytes;
    transfer_->url = url;
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->detail);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
    // A document asked for in confidence must not be handed over in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isEncrypted(url) ? "https" : webProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirections);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.authorities.empty()) {
        curl_blob authorities{limits.authorities.data(), limits.authorities.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
        // Otherwise curl could still consult its default directory of certificates beside the
        // authorities given.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // This covers the whole transfer, redirections included. Zero would mean no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    // A request that cannot start is finished at once, so the caller learns of it through `isDone`
    // like any other failure.
    if (curl_multi_add_handle(transfer_->driver, easy) != CURLM_OK) transfer_->finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() {
    if (transfer_->isDone) return true;
    int count = 0;
    if (curl_multi_perform(transfer_->driver, &count) != CURLM_OK) {
        // The driver itself failed, so no message about the transfer will come and it is ended
        // here.
        transfer_->finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* ending = curl_multi_info_read(transfer_->driver, &count)) {
        transfer_->finish(ending->data.result);
    }
    return transfer_->isDone;
}

float HttpRequest::progress() const {
    // `finish` may have emptied `received` by now, so the share cannot be worked out from it.
    if (transfer_->isDone) return 1;
    curl_off_t expected = -1;
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Without a length from the server this stays at 0 until the end, then jumps to 1.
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
