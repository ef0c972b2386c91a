#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace redoubt {

namespace {

std::string requestedPath(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        char bytes[1024];
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        if (count <= 0) break;
        request.append(bytes, count);
    }
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, anyAddress, size) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, anyAddress, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::listen, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
    for (const int connection : stalled_) close(connection);
}

std::string LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::listen() {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) answer(connection);
}

void LoopbackServer::answer(int connection) {
    // A client that connects and then says nothing must not hold the server for good.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string path = requestedPath(connection);

    Reply reply{.status = 404};
    if (const std::scoped_lock lock(mutex_); replies_.contains(path)) reply = replies_[path];

    std::ostringstream out;
    out << "HTTP/1.1 " << reply.status << " Status\r\nConnection: close\r\nContent-Length: " << reply.body.size();
    if (!reply.header.empty()) out << "\r\n" << reply.header;
    out << "\r\n\r\n" << reply.body.substr(0, reply.body.size() / (reply.stalls ? 2 : 1));
    send(connection, out.view().data(), out.view().size(), MSG_NOSIGNAL);

    if (reply.stalls) {
        stalled_.push_back(connection);
    } else {
        close(connection);
    }
}

} // namespace redoubt
