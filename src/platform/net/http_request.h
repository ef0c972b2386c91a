#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace redoubt {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    std::size_t bytes = 4 << 20;
    /// The certificates, in PEM, of the only authorities that https servers may prove themselves by; empty
    /// leaves those of the system.
    std::string authorities;
};

/// The fetch of one text document over http or https. It never blocks: ask `isDone` once a frame.
/// Destroying the request abandons it.
class HttpRequest {
public:
    explicit HttpRequest(const std::string& url, HttpLimits limits = {});
    ~HttpRequest();

    /// Moves the transfer on, and tells whether it has ended, well or badly.
    bool isDone();
    /// 0..1, and 1 once done.
    float progress() const;

    bool failed() const { return !error().empty(); }
    /// Why it failed. Any status but success is a failure.
    const std::string& error() const;
    /// The document; empty until done, and after a failure.
    const std::string& text() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace redoubt
