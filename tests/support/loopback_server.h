#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace redoubt {

/// A real HTTP server on a free port of this machine. A path that nothing is served at answers 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string header;  ///< One more header line, such as "Location: /other".
        bool stalls = false; ///< Sends half of the body, then nothing more.
    };

    enum class Kind { http, https };

    explicit LoopbackServer(Kind kind = Kind::http);
    ~LoopbackServer();

    /// The certificate, in PEM, that an https server shows; a client that is to reach it trusts this alone.
    const std::string& authority() const { return authority_; }

    /// Answers `path` ("/missions") with the reply from now on, and returns its full address.
    std::string serve(const std::string& path, Reply reply);
    std::string url(const std::string& path) const;

private:
    struct Secure;
    class Connection;

    void listen();
    void answer(int connection);

    std::unique_ptr<Secure> secure_;
    std::string authority_;
    int socket_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<int> stalled_;
    std::thread thread_;
};

} // namespace redoubt
