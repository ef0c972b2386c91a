#include "support/loopback_server.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace redoubt {

/// A key, and a certificate for 127.0.0.1 that signs itself.
struct LoopbackServer::Secure {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};

    Secure() {
        constexpr long day = 24 * 60 * 60;
        X509* made = certificate.get();
        // X.509 counts versions from zero, so 2 means version 3, the one that allows the
        // extensions added below.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        // The start lies a day back, so that a certificate made this instant is already valid.
        X509_gmtime_adj(X509_getm_notBefore(made), -day);
        X509_gmtime_adj(X509_getm_notAfter(made), day);
        X509_set_pubkey(made, key.get());
        X509_NAME* name = X509_get_subject_name(made);
        // The first -1 has the length of the text measured, the second appends the entry, and 0
        // puts it in a set of its own.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, as a certificate that signs itself needs.
        X509_set_issuer_name(made, name);
        X509V3_CTX extensions;
        X509V3_set_ctx_nodb(&extensions);
        X509V3_set_ctx(&extensions, made, made, nullptr, nullptr, 0);
        // Clients match the address they called against the alternative name. CA:TRUE lets the
        // certificate stand as the authority that vouches for itself.
        for (const auto& [kind, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, kind, value);
            // The certificate takes a copy, so the extension made here still has to be freed.
            X509_add_ext(made, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes after every field is set, because the signature covers them all. X509_sign
        // returns the signature's size, and 0 on failure, while the two context calls return 1 on
        // success.
        if (X509_sign(made, key.get(), EVP_sha256()) == 0 || SSL_CTX_use_certificate(context.get(), made) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
            throw std::runtime_error("cannot make the loopback server's certificate");
        }
    }

    std::string pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out{BIO_new(BIO_s_mem()), BIO_free};
        PEM_write_bio_X509(out.get(), certificate.get());
        char* bytes = nullptr;
        // This points into the buffer that `out` owns, with no terminating zero, so the text is
        // copied by its size before `out` goes.
        const long size = BIO_get_mem_data(out.get(), &bytes);
        return {bytes, static_cast<std::size_t>(size)};
    }
};

/// One accepted connection, encrypted or not.
class LoopbackServer::Connection {
public:
    // With `secure`, the TLS handshake is done right here and blocks the server thread. A failed
    // handshake drops `tls_`. The socket itself stays the caller's to close.
    Connection(int number, const Secure* secure)
        : number_(number), tls_(secure ? SSL_new(secure->context.get()) : nullptr, SSL_free) {
        if (!tls_) return;
        SSL_set_fd(tls_.get(), number);
        if (SSL_accept(tls_.get()) != 1) tls_.reset();
    }

    // A null `tls_` is normal for http but means a failed handshake for https, so `secure` is
    // needed to tell the two apart.
    bool isUsable(const Secure* secure) const { return !secure || tls_; }

    // Reads up to the blank line that ends the headers, then takes the second word: "GET /missions
    // HTTP/1.1" gives "/missions". When the client closes, fails or times out first, whatever came
    // is parsed, and the path may be empty.
    std::string requestedPath() {
        std::string request;
        while (request.find("\r\n\r\n") == std::string::npos) {
            char bytes[1024];
            const long count = tls_ ? SSL_read(tls_.get(), bytes, sizeof bytes) : recv(number_, bytes, sizeof bytes, 0);
            if (count <= 0) break;
            request.append(bytes, count);
        }
        std::string method, path;
        std::istringstream(request) >> method >> path;
        return path;
    }

    void send(std::string_view bytes) {
        if (tls_) {
            SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
        } else {
            ::send(number_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    /// Tells an encrypted client that nothing more is coming.
    void finish() {
        if (tls_) SSL_shutdown(tls_.get());
    }

private:
    int number_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
};

// The order of the members matters: `secure_` is made before `authority_`, which reads the
// certificate from it.
LoopbackServer::LoopbackServer(Kind kind)
    : secure_(kind == Kind::https ? std::make_unique<Secure>() : nullptr),
      authority_(secure_ ? secure_->pem() : ""),
      socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy. It
    // holds for the whole process and replaces an earlier value.
    setenv("no_proxy", "127.0.0.1", true);
    // The port is left at zero, so the system picks a free one, and getsockname then writes it
    // back into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, anyAddress, size) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, anyAddress, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known. A client that connects before
    // the first accept waits in the queue.
    thread_ = std::thread(&LoopbackServer::listen, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the blocked accept with an error, which ends the loop. It is
    // closed only after the join, so that the thread never uses a number that may have been given
    // out again.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
    for (const int connection : stalled_) close(connection);
}

std::string LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    // A second reply for the same path replaces the first. A query string counts as part of the
    // path.
    replies_[path] = std::move(reply);
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
    return (secure_ ? "https" : "http") + ("://127.0.0.1:" + std::to_string(port_)) + path;
}

void LoopbackServer::listen() {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) answer(connection);
}

void LoopbackServer::answer(int connection) {
    // A client that connects and then says nothing must not hold the server for good.
    const timeval patience{.tv_sec = 5};
    // Set before the connection is built, so that the limit covers the TLS handshake as well as
    // the request.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    Connection client(connection, secure_.get());
    if (!client.isUsable(secure_.get())) {
        close(connection);
        return;
    }
    const std::string path = client.requestedPath();

    Reply reply{.status = 404};
    // The reply is copied under the lock, which is released when this statement ends, so a slow
    // client does not hold up `serve`.
    if (const std::scoped_lock lock(mutex_); replies_.contains(path)) reply = replies_[path];

    std::ostringstream out;
    // The length is that of the whole body even when only half is sent: of 10 bytes, 10 are
    // announced and 5 arrive, and the client keeps waiting.
    out << "HTTP/1.1 " << reply.status << " Status\r\nConnection: close\r\nContent-Length: " << reply.body.size();
    if (!reply.header.empty()) out << "\r\n" << reply.header;
    out << "\r\n\r\n" << reply.body.substr(0, reply.body.size() / (reply.stalls ? 2 : 1));
    client.send(out.view());

    if (reply.stalls) {
        // Left open, so that the client meets silence and not the end of the stream. The
        // destructor closes it.
        stalled_.push_back(connection);
    } else {
        client.finish();
        close(connection);
    }
}

} // namespace redoubt
