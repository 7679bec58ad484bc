/*
 * Runs the Python test server as a child, passing a file where the server writes the port it
 * listens on. The constructor polls for that file for up to 20 s and throws if it never appears.
 * With HTTPS the server also gets the temporary folder, the one CertificateFile looks in.
 */
#include "test_http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vorn::test {

TestHttpServer::TestHttpServer(Scheme scheme) : scheme_(scheme) {
    const std::string portFile = dir_ / "port";
    std::vector<std::string> argv = {VORN_PYTHON3, VORN_TEST_SUPPORT_DIR "/http_test_server.py",
                                     portFile};
    if (scheme == Scheme::Https) {
        argv.push_back("--tls");
        argv.push_back(dir_.Path());
    }
    process_ = std::make_unique<ChildProcess>(argv);
    if (!WaitFor([&] { return ReadFile(portFile).has_value(); }, std::chrono::seconds(20))) {
        throw std::runtime_error("the test HTTP server did not start");
    }
    port_ = std::stoi(*ReadFile(portFile));
}

std::string TestHttpServer::Url(const std::string& path) const {
    return std::string(scheme_ == Scheme::Https ? "https" : "http") + "://127.0.0.1:" +
           std::to_string(port_) + path;
}

std::string TestBody(size_t n) {
    std::string body(n, '\0');
    // For example, byte 250 is 250 and byte 251 is 0 again.
    for (size_t i = 0; i < n; ++i) body[i] = static_cast<char>(i % 251);
    return body;
}

int ClosedPort() {
    // A port the system just handed out and that was closed again has no listener.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and bind lets the system pick one, which getsockname
    // reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no free port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace vorn::test
