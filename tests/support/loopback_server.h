#pragma once

#include <map>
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

    LoopbackServer();
    ~LoopbackServer();

    /// Answers `path` ("/missions") with the reply from now on, and returns its full address.
    std::string serve(const std::string& path, Reply reply);
    std::string url(const std::string& path) const;

private:
    void listen();
    void answer(int connection);

    int socket_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<int> stalled_;
    std::thread thread_;
};

} // namespace redoubt
