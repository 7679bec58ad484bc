#pragma once
// The test HTTP server (http_test_server.py) as a child process on 127.0.0.1 and a free port,
// stopped at destruction. Its paths:
//   /status/<code>            that status, a short body
//   /body/<n>                 200 with TestBody(n) and its Content-Length
//   /chunked/<n>              200 with TestBody(n) in chunks, no Content-Length
//   /no-length/<n>            200 with TestBody(n), no Content-Length, then closes
//   /length/<claimed>/<sent>  announces <claimed> bytes, sends TestBody(<sent>), closes
//   /stall/<n>                announces n bytes, sends half of them, then nothing
//   /stall-after-headers/<n> announces n bytes, sends the headers, then nothing
//   /huge-headers/<mb>        200 with <mb> MB of header lines before the blank line
//   /silent                   reads the request and answers nothing
//   /redirect/<hops>/<path>   302 chain of <hops> steps ending at /<path>
//   /loop                     302 to itself
//   /headers                  200 with the request's headers as the body
//   /no-pragma                200 without a Pragma header in the request, 400 with one
//   /bad-length/<text>        a Content-Length header of <text>
//   /files/<path>             the file FilesDir() + <path>, or 404
// A request sent to it as to a proxy is answered for its path, with "X-Proxied: yes".
#include <memory>
#include <string>

#include "child_process.h"
#include "test_support.h"

namespace vorn::test {

class TestHttpServer {
public:
    enum class Scheme { Http, Https };

    explicit TestHttpServer(Scheme scheme = Scheme::Http);

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // With Scheme::Https: the server's self-signed certificate.
    std::string CertificateFile() const { return dir_ / "cert.pem"; }
    // The folder served under /files/, with a trailing "/".
    std::string FilesDir() const { return dir_ / "files/"; }

private:
    TempDir dir_;
    Scheme scheme_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

// The body the server sends for n bytes: byte i is i % 251.
std::string TestBody(size_t n);

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace vorn::test
