/*
 * Fetches documents from servers on the loopback interface and checks what HttpRequest reports
 * about them. A request begins when it is constructed and is polled until isDone(), after which it
 * holds either the whole text or a reason for failing. Failing fetches also write to the log,
 * which the tests catch with a LogListener. The remaining tests give escaped() and parseXml()
 * fixed strings and need no server.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/core/log.h"
#include "platform/net/http_request.h"
#include "platform/net/xml.h"
#include "support/loopback_server.h"

namespace redoubt {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Waits without a limit of its own, so a request passed in has to end by itself: by success,
// failure or its time limit.
void finish(HttpRequest& request) {
    while (!request.isDone()) std::this_thread::sleep_for(1ms);
}

TEST(Http, FetchesADocumentThroughARedirection) {
    LoopbackServer server;
    const std::string document(300'000, 'x');
    server.serve("/new", {document});
    HttpRequest request(server.serve("/old", {.status = 302, .header = "Location: /new"}));
    finish(request);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), document);
    EXPECT_EQ(request.progress(), 1);
}

TEST(Http, PollingReturnsWhileTheServerStallsAndShowsProgress) {
    LoopbackServer server;
    // Declared after the server and therefore destroyed before it, with the response still
    // unfinished.
    HttpRequest request(server.serve("/slow", {.body = "12345678", .stalls = true}));
    while (request.progress() < 0.5f) ASSERT_FALSE(request.isDone());
    // Four of the eight bytes have arrived, yet the text stays empty until the document is
    // complete.
    EXPECT_EQ(request.progress(), 0.5f);
    EXPECT_EQ(request.text(), "");
}

TEST(Http, AFailureGivesAReasonAndNoText) {
    LoopbackServer server;
    // The 101 bytes of /large are one over their limit of 100, and /loop leads back to itself, so
    // only a cap on redirections ends it. Rows without limits use the defaults.
    const struct {
        std::string url, reason;
        HttpLimits limits;
    } failures[] = {
        {server.url("/missing"), "404"},
        {server.serve("/broken", {.body = "sorry", .status = 500}), "500"},
        {server.serve("/unchanged", {.status = 304}), "304"},
        {server.serve("/large", {std::string(101, 'x')}), "too large", {.bytes = 100}},
        {server.serve("/stalled", {.body = "1234", .stalls = true}), "Timeout", {.time = 100ms}},
        {server.serve("/loop", {.status = 302, .header = "Location: /loop"}), "redirects"},
        {server.serve("/escape", {.status = 302, .header = "Location: file:///etc/passwd"}), "protocol"},
        {"file:///etc/passwd", "protocol"},
        {"", "URL"},
    };
    const LogListener quiet([](LogKind, std::string_view) {}, LogListener::Stderr::takeOver);
    for (const auto& [url, reason, limits] : failures) {
        HttpRequest request(url, limits);
        finish(request);
        EXPECT_THAT(request.error(), HasSubstr(reason)) << url;
        EXPECT_EQ(request.text(), "") << url;
    }
}

TEST(Http, AFetchBegunOverHttpsIsNeverRedirectedToHttp) {
    LoopbackServer secure(LoopbackServer::Kind::https), plain;
    const HttpLimits trusting{.authorities = secure.authority()};
    const LogListener quiet([](LogKind, std::string_view) {}, LogListener::Stderr::takeOver);
    // Both targets serve the same text, so only the scheme of the new address can make the
    // outcomes differ.
    const struct {
        std::string to, text, error;
    } redirections[] = {
        {secure.serve("/kept", {"secret"}), "secret", ""},
        {plain.serve("/exposed", {"secret"}), "", "protocol"},
    };
    for (const auto& [to, text, error] : redirections) {
        HttpRequest request(secure.serve("/away", {.status = 302, .header = "Location: " + to}), trusting);
        finish(request);
        EXPECT_EQ(request.text(), text) << to;
        EXPECT_THAT(request.error(), HasSubstr(error)) << to;
    }
}

TEST(Http, AFailureIsLoggedOnceWithItsAddressAndWhy) {
    LoopbackServer server;
    std::vector<std::string> warnings;
    const LogListener listener([&](LogKind, std::string_view line) { warnings.emplace_back(line); },
                               LogListener::Stderr::takeOver);
    const std::string address = server.serve("/away", {.status = 302, .header = "Location: gopher://a/\x1b[2J"});
    HttpRequest request(address);
    finish(request);
    // Counted as soon as isDone() is true, so the warning has to be logged before the request
    // shows itself as done.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(address));
    EXPECT_THAT(warnings[0], HasSubstr(request.error()));
    // escaped() doubles backslashes and spells out control bytes, so a line it leaves unchanged
    // contains neither, not even an escape byte already spelled out.
    EXPECT_EQ(warnings[0], escaped(warnings[0]));
}

TEST(Log, BytesFromOutsideAreEscapedAndPrintableTextKept) {
    // Bytes that do not form printable UTF-8 are written out one by one in hex. The last row
    // passes a length because a zero byte would otherwise end the string.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"plain é € \U0001F600", "plain é € \U0001F600"},
        {"a\\b\n\t\r\x1b[31m\x7f", R"(a\\b\n\t\r\x1B[31m\x7F)"},
        {"\xc2\x9b\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
         R"(\xC2\x9B\xFF\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82)"},
        {std::string_view("\0", 1), R"(\x00)"},
    };
    for (const auto& [bytes, line] : texts) EXPECT_EQ(escaped(bytes), line);
    // The literal is split so that the b is not read as another hex digit. The limit counts bytes
    // before escaping: three of six are kept, and the other three are only counted.
    EXPECT_EQ(escaped("\x1b"
                      "bcdef",
                      3),
              R"(\x1Bbc... and 3 bytes more)");
    EXPECT_EQ(escaped("abc", 3), "abc");
}

TEST(Xml, ReadsTheRootAndTheTextOfItsChildren) {
    // An element's text includes that of the elements inside it, so 1 and the nested 2 give "12".
    const auto root = parseXml("<?xml version='1.0'?>\n<file>\n <version>1<b>2</b></version><a>&lt;</a></file>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "file");
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].text, "12");
    EXPECT_EQ(root->children[1].text, "<");
}

TEST(Xml, RefusesDamagedAndEndlesslyNestedDocuments) {
    std::string nested;
    // All opening tags come before all closing ones, which makes the document well formed: only
    // its depth of 100,000 can be the reason to refuse it.
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 100'000; ++i) nested += tag;
    }
    for (const std::string& text : {std::string(), std::string("{}"), std::string("<a><b></a>"), nested}) {
        EXPECT_FALSE(parseXml(text));
    }
}

} // namespace
} // namespace redoubt
