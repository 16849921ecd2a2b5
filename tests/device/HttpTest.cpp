/*
 * Drives the Http client against a local server and checks both what reaches the server and what
 * comes back. Call makes an asynchronous request blocking: it sends, drains the client with
 * WaitIdle and returns the stored answer. Tests that need a request to stay open use the /hold
 * route, which parks its handler until the server is released. Held answers, the cut line and the
 * extra CA file are static settings of the client, so a test that changes one sets it back before
 * it ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/files/Files.h"
#include "device/LocalServer.h"
#include "device/TempFolder.h"
#include "device/network/Http.h"

namespace Quorlin::Device {
namespace {

/// Sends one request and waits for its answer.
HttpResponse Call(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), Http::Done::Unowned([&](const HttpResponse& r) { answer = r; }));
    Http::WaitIdle();
    EXPECT_TRUE(answer.has_value()) << "no answer";
    // A missing answer is recorded as a failure above, and the empty response lets the caller's
    // checks go on without reading an empty optional.
    return answer.value_or(HttpResponse{});
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = _server.Server();
        s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The target is the raw path with its query, not decoded, so the tests can compare it
            // byte for byte.
            res.set_content(req.method + " " + req.target, "text/plain");
        });
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            auto type = req.get_header_value("Content-Type");
            // Parameters after the semicolon are cut off because a multipart boundary is not
            // predictable. Without a semicolon find gives npos and the whole type is kept.
            std::string out = type.substr(0, type.find(';')) + "|";
            // Parts are kept in a map ordered by name, so the output does not depend on the order
            // of sending. Sizes are written instead of contents, which keeps binary parts out of
            // the text.
            for (const auto& [name, file] : req.files) {
                out += name + "=" + std::to_string(file.content.size()) + ":" + file.filename + ":" +
                       file.content_type + ";";
            }
            if (req.files.empty()) out += req.body;
            res.set_content(out, "text/plain");
        });
        s.Put("/put", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("PUT " + req.get_header_value("Content-Type") + " " + req.body, "text/plain");
        });
        s.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            // The +evil mark appears only if a header value managed to become a header of its own.
            res.set_content(req.get_header_value("X-Tag") + (req.has_header("X-Evil") ? " +evil" : ""), "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such level", "text/plain");
        });
        s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            _server.Hold();
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            std::string bytes(300000, '\0');
            // 7 shares no factor with 256, so each byte value turns up, zero included. A transfer
            // that treats the body as text would be noticed.
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
            res.set_content(bytes, "application/octet-stream");
        });
        _base = _server.Start();
    }
    // The timeout test ends with a handler still parked in /hold, so the server is released before
    // it is destroyed. Calls left by a test that stopped at a failed ASSERT are then aborted,
    // since their callbacks may refer to locals that are gone.
    void TearDown() override {
        _server.Release();
        Http::AbortAll();
    }

    Quorlin::Testing::LocalServer _server;
    std::string _base;
};

TEST_F(HttpTest, SendsEachMethodAndBodyKind) {
    auto get = Call(HttpRequest::Get(_base + "/echo"));
    EXPECT_TRUE(get.Ok()) << get.error;
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.text, "GET /echo");

    // The separators inside the value have to be escaped, or the server would read a second field:
    // the space becomes %20, & becomes %26 and = becomes %3D.
    auto form = Call(HttpRequest::Post(_base + "/form").Field("id", "a b&c=d").Field("n", "1"));
    EXPECT_EQ(form.text, "application/x-www-form-urlencoded|id=a%20b%26c%3Dd&n=1");

    // The explicit length is needed because the bytes contain zeros; without it the string would
    // end after the first 4 of its 8 bytes.
    std::string png("\x89PNG\0\0\x01\xff", 8);
    auto multipart =
        Call(HttpRequest::Post(_base + "/form").Field("id", "7").Part("shot", png, "shot.png", "image/png"));
    // For id the 1 is the length of "7", and the two empty places are the file name and content
    // type that a plain field lacks.
    EXPECT_EQ(multipart.text, "multipart/form-data|id=1::;shot=8:shot.png:image/png;");

    auto raw = Call(HttpRequest::Post(_base + "/form").Body("{\"a\":1}", "application/json"));
    EXPECT_EQ(raw.text, "application/json|{\"a\":1}");

    auto put = Call(HttpRequest::Put(_base + "/put", "saved text"));
    EXPECT_EQ(put.text, "PUT text/plain; charset=utf-8 saved text");
}

// Signed queries break if they are normalised. The samples would show a change of case in %2b, a
// decoded %7e, an escaped ~, a + turned into a space, sorted parameters or a dropped duplicate.
TEST_F(HttpTest, QueryGoesOutExactlyAsGiven) {
    for (std::string query :
         {"?b=2&a=1&sig=Ab%2bC%2F%3d", "?e=&x=a+b&y=%7e&z=~", "?u=%C3%A9&pct=%25&amp=%26", "?a=1&a=1"}) {
        auto answer = Call(HttpRequest::Get(_base + "/echo" + query));
        EXPECT_EQ(answer.text, "GET /echo" + query);
    }
}

TEST_F(HttpTest, HeadersThatCouldSplitTheRequestAreRefused) {
    struct Case {
        std::string name, value;
        bool sent;
    };
    Core::Log::SetEcho(false);
    // A value may contain separators and tabs, but no carriage return, line feed or zero byte. A
    // name may not be empty or contain a space, a colon, a line break or a non-ASCII byte. A
    // refused header fails the whole request with status 0, instead of being left out.
    for (const auto& c : {Case{"X-Tag", "plain value: with ; and = and \t tab", true},
                          Case{"X-Tag", "a\r\nX-Evil: 1", false}, Case{"X-Tag", "a\nX-Evil: 1", false},
                          Case{"X-Tag", "a\rX-Evil: 1", false}, Case{"X-Tag", std::string("a\0b", 3), false},
                          Case{"X-Evil: 1\r\nX-Tag", "b", false}, Case{"X Tag", "b", false}, Case{"X-Tag:", "b", false},
                          Case{"", "b", false}, Case{"X-T\xC3\xA4g", "b", false}}) {
        auto answer = Call(HttpRequest::Get(_base + "/headers").Header(c.name, c.value));
        if (c.sent) {
            EXPECT_TRUE(answer.Ok()) << answer.error;
            EXPECT_EQ(answer.text, c.value);
        } else {
            EXPECT_EQ(answer.failure, HttpFailure::Invalid) << c.name << ": " << answer.text;
            EXPECT_NE(answer.error.find("header"), std::string::npos) << answer.error;
            EXPECT_EQ(answer.status, 0) << "nothing went out";
        }
    }
    Core::Log::SetEcho(true);
}

TEST_F(HttpTest, FailuresHaveTheirKinds) {
    Core::Log::SetEcho(false);
    auto missing = Call(HttpRequest::Get(_base + "/missing"));
    EXPECT_EQ(missing.failure, HttpFailure::Status);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP 404");
    EXPECT_EQ(missing.text, "no such level");

    // Nothing releases /hold during this test, so the time limit alone can end the call.
    auto slow = Call(HttpRequest::Get(_base + "/hold").Timeout(0.2f));
    EXPECT_EQ(slow.failure, HttpFailure::Timeout) << slow.error;

    std::string closed;
    {
        // The server lives only inside the block, which leaves an address where nothing listens
        // any more.
        Quorlin::Testing::LocalServer gone;
        closed = gone.Start();
    }
    auto refused = Call(HttpRequest::Get(closed + "/echo"));
    EXPECT_EQ(refused.failure, HttpFailure::Network);
    EXPECT_FALSE(refused.error.empty());

    // The same /echo address works in other tests, so the failure comes from the cut line alone.
    Http::SetLineCut(true);
    auto cut = Call(HttpRequest::Get(_base + "/echo"));
    Http::SetLineCut(false);
    EXPECT_EQ(cut.failure, HttpFailure::Network);
    Core::Log::SetEcho(true);
}

TEST_F(HttpTest, AbortedCallsAndGoneOwnersAreNeverCalledBack) {
    int aborted = 0;
    auto handle =
        Http::Send(HttpRequest::Get(_base + "/hold"), Http::Done::Unowned([&](const HttpResponse&) { ++aborted; }));
    int orphaned = 0;
    {
        // The only strong reference ends with the block, before WaitIdle gets to deliver the
        // answer. The callback is tied to the owner and must then be dropped.
        auto owner = Core::MakeShared<Core::Object>();
        Http::Send(HttpRequest::Get(_base + "/echo"),
                   Http::Done(owner.Get(), [&](const HttpResponse&) { ++orphaned; }));
    }
    // Waiting until the handler is entered makes sure that the abort hits a request already under
    // way, not one still on its way out.
    _server.WaitHeld(1);
    Http::Abort(handle);
    Http::Abort(handle);  // twice: harmless
    _server.Release();
    // A further request shows that the client still works after the abort, and waiting for it
    // gives any stray callback the chance to run before the counters are checked.
    auto after = Call(HttpRequest::Get(_base + "/echo"));
    EXPECT_TRUE(after.Ok());
    Http::WaitIdle();
    EXPECT_EQ(Http::Pending(), 0u);
    EXPECT_EQ(aborted, 0);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(HttpTest, AtMostSixteenAtOnceAndTheRestWait) {
    std::vector<std::uint64_t> order;
    std::vector<HttpHandle> handles;
    handles.reserve(17);
    for (int i = 0; i < 17; ++i) {
        handles.push_back(Http::Send(HttpRequest::Get(_base + "/hold"), Http::Done::Unowned([&](const HttpResponse& r) {
                                         EXPECT_TRUE(r.Ok()) << r.error;
                                         order.push_back(r.id);
                                     })));
    }
    // With 16 requests parked in the handler all slots are taken, so the 17th has to be the one
    // still waiting.
    _server.WaitHeld(16);
    EXPECT_EQ(Http::Waiting(), 1u);
    EXPECT_EQ(_server.Held(), 16);
    EXPECT_TRUE(order.empty());
    _server.Release();
    Http::WaitIdle();
    ASSERT_EQ(order.size(), 17u);
    // Held still counts after the handlers have left, so it is a running total of arrivals and not
    // the number parked now.
    EXPECT_EQ(_server.Held(), 17) << "the waiting call went out once a slot was free";
}

TEST_F(HttpTest, HeldAnswersWaitUntilLetGo) {
    Http::SetHoldAnswers(true);
    int answers = 0;
    Http::Send(HttpRequest::Get(_base + "/echo"), Http::Done::Unowned([&](const HttpResponse&) { ++answers; }));
    // WaitIdle returns even though the answer is held back: the transfer is done, and the answer
    // counts as ready until holding ends.
    Http::WaitIdle();
    ASSERT_EQ(Http::Ready(), 1u);
    Http::Pump();
    EXPECT_EQ(answers, 0) << "a held answer is not delivered";
    Http::SetHoldAnswers(false);
    Http::WaitIdle();
    EXPECT_EQ(answers, 1);
}

TEST_F(HttpTest, ACallInFlightTellsTheBytesItHasReceived) {
    // Holding the answer opens a window in which the body is complete and the handle still belongs
    // to a live call. After delivery the same handle reports 0, just as an unknown one does.
    Http::SetHoldAnswers(true);
    auto handle = Http::Send(HttpRequest::Get(_base + "/big"), Http::Done::Unowned([](const HttpResponse&) {}));
    Http::WaitIdle();
    EXPECT_EQ(Http::Received(handle), 300000u) << "the whole body is there, the answer still held";
    Http::SetHoldAnswers(false);
    Http::WaitIdle();
    EXPECT_EQ(Http::Received(handle), 0u) << "delivered, the call is no longer in flight";
    EXPECT_EQ(Http::Received(HttpHandle(12345)), 0u);
}

TEST_F(HttpTest, DownloadsToAFileOnlyOnSuccess) {
    Quorlin::Testing::TempFolder folder;
    auto path = folder.File("level.bin");
    auto big = Call(HttpRequest::Get(_base + "/big").ToFile(path));
    ASSERT_TRUE(big.Ok()) << big.error;
    EXPECT_EQ(big.file, path);
    EXPECT_TRUE(big.text.empty());
    std::string bytes;
    ASSERT_TRUE(Core::Files::Read(path, bytes));
    ASSERT_EQ(bytes.size(), 300000u);
    // The last byte is 299999 * 7 = 2099993, which leaves 25 modulo 256; a truncated or shifted
    // file would not match.
    EXPECT_EQ(bytes[299999], static_cast<char>(299999 * 7));

    auto missing = Call(HttpRequest::Get(_base + "/missing").ToFile(folder.File("other.bin")));
    EXPECT_EQ(missing.failure, HttpFailure::Status);
    // The body of an error answer goes into text even when a file was asked for, so the server's
    // message is not lost and no file appears.
    EXPECT_EQ(missing.text, "no such level");
    EXPECT_FALSE(Core::Files::Exists(folder.File("other.bin")));

    auto noFolder = Call(HttpRequest::Get(_base + "/big").ToFile(folder.File("none/x.bin")));
    EXPECT_EQ(noFolder.failure, HttpFailure::File);
    // The folder holds level.bin and nothing else: the failed downloads left no partial file, and
    // the missing subfolder was not created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

/// A throw-away key and self-signed certificate for 127.0.0.1, made for one test run.
struct SelfSigned {
    // Both pointers are owned and freed in the destructor, so an instance must not be copied.
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    SelfSigned() {
        key = EVP_RSA_gen(2048);
        certificate = X509_new();
        // Version numbers count from zero, so 2 means X.509 v3, which the extensions below
        // require.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Starting a minute in the past keeps a small clock difference from making the certificate
        // not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        auto* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Using the subject as issuer is what makes the certificate self-signed, and so able to
        // serve as its own CA.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // A peer reached by IP address is matched against the IP entry in the alternative names,
        // not the common name. CA:TRUE lets the same certificate act as the trusted root.
        for (auto [id, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            X509_add_ext(certificate, extension, -1);
            // X509_add_ext stores a copy, so the extension made here still has to be freed.
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers everything set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    bool WritePem(const std::string& path) const {
        FILE* file = std::fopen(path.c_str(), "w");
        if (!file) return false;
        // Only the certificate is written; the private key stays in memory.
        bool ok = PEM_write_X509(file, certificate) == 1;
        std::fclose(file);
        return ok;
    }
};

TEST(HttpTls, AnUntrustedPeerIsRefusedUntilItsCaIsGiven) {
    Core::Log::SetEcho(false);
    SelfSigned identity;
    Quorlin::Testing::LocalServer server(std::make_unique<httplib::SSLServer>(identity.certificate, identity.key));
    server.Server().Get("/hello",
                        [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    auto base = server.Start("https");

    auto refused = Call(HttpRequest::Get(base + "/hello"));
    EXPECT_EQ(refused.failure, HttpFailure::Network);
    // The text has to mention the certificate, which tells a failed verification from a plain
    // connection error of the same kind.
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    Quorlin::Testing::TempFolder folder;
    ASSERT_TRUE(identity.WritePem(folder.File("ca.pem")));
    Http::SetExtraCaFile(folder.File("ca.pem"));
    auto trusted = Call(HttpRequest::Get(base + "/hello"));
    // The setting is cleared before the checks, so it is gone whatever they find and never points
    // into the deleted folder.
    Http::SetExtraCaFile({});
    EXPECT_TRUE(trusted.Ok()) << trusted.error;
    EXPECT_EQ(trusted.text, "hi");
    Core::Log::SetEcho(true);
}

}  // namespace
}  // namespace Quorlin::Device
