/*
 * Runs web requests and TLS line streams against peers on this machine. Both work in the
 * background, so the tests wait with AwaitPeer, through Finished or Settled, before they look at a
 * result.
 */
#include "engine/net/tls_line_stream.h"
#include "engine/net/web_request.h"
#include "support/loopback_peers.h"
#include "support/temporary_data_folder.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace gleanwick {
namespace {

using Status = TlsLineStream::Status;

WebRequest Finished(WebRequest request) {
    AwaitPeer([&] { return request.IsDone(); });
    return request;
}

Status Settled(const TlsLineStream& stream) {
    AwaitPeer([&] { return stream.GetStatus() != Status::Connecting; });
    return stream.GetStatus();
}

} // namespace

TEST(WebRequest, PostsAnEncodedFormAndCountsAsAConnection) {
    WebPeer peer;
    const int connectionsBefore = ConnectionsOpened();
    const WebRequest request = Finished(WebRequest::Post(peer.Address(), WebForm().AddField("a b", "ä&=/")));
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Text(), "OK");
    // A space becomes %20, ä its two UTF-8 bytes, and &, = and / in the value are escaped, so that
    // the one plain = separates name from value.
    EXPECT_EQ(peer.Requests().at(0).body, "a%20b=%C3%A4%26%3D%2F");
    EXPECT_GT(ConnectionsOpened(), connectionsBefore);
}

TEST(WebRequest, EveryFailureEndsIt) {
    WebPeer peer;
    // The peer gives these answers in order, one for each request below, so the order of the
    // requests matters. The 404 keeps its text, the 100 bytes exceed the limit of 10, and the
    // silence runs into the timeout.
    peer.Answer("gone", 404).Answer(std::string(100, 'x')).Answer("", WebPeer::Silence);

    const WebRequest notFound = Finished(WebRequest::Get(peer.Address()));
    EXPECT_EQ(notFound.ResultName(), "ProtocolError");
    EXPECT_EQ(notFound.Text(), "gone");
    EXPECT_FALSE(Finished(WebRequest::Get(peer.Address(), {.maxAnswerBytes = 10})).Succeeded());
    EXPECT_EQ(Finished(WebRequest::Get(peer.Address(), {.timeoutSeconds = 0.1f})).ResultName(), "ConnectionError");
    EXPECT_FALSE(Finished(WebRequest::Get("file:///etc/hostname")).Succeeded());
}

// The game's loop may rest for a second on a still screen, and polls nothing meanwhile: a request that ends wakes it,
// so that what waited for the answer shows at once.
TEST(WebRequest, OneThatEndsWakesTheRestingLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    WebPeer peer;
    for (const std::string& address : {peer.Address(), std::string("file:///nonexistent")}) {
        // Events left from the pass before would otherwise count as this request's wake-up. The
        // second address fails without any peer, so failures must wake the loop too.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const WebRequest request = Finished(WebRequest::Get(address));
        SDL_Event wake{};
        EXPECT_EQ(SDL_PeepEvents(&wake, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT), 1) << address;
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(TlsLineStream, RefusesAnUnknownSignerAndAnotherHostsCertificate) {
    const TemporaryDataFolder folder;
    const std::string caFile = folder.Path() + "/ca.pem";
    const ChatPeer unknown(caFile);
    EXPECT_EQ(Settled(TlsLineStream("127.0.0.1", unknown.Port(), "")), Status::TlsFailed);
    const ChatPeer otherHost(caFile, "10.1.2.3");
    EXPECT_EQ(Settled(TlsLineStream("127.0.0.1", otherHost.Port(), caFile)), Status::TlsFailed);
}

TEST(TlsLineStream, CutsOverlongLinesAndDeliversAFloodBeforeItsEnd) {
    const TemporaryDataFolder folder;
    const std::string caFile = folder.Path() + "/ca.pem";
    ChatPeer peer(caFile);
    TlsLineStream stream("127.0.0.1", peer.Port(), caFile);
    ASSERT_EQ(Settled(stream), Status::Open);

    constexpr std::size_t longest = TlsLineStream::MaxLineLength;
    const std::size_t lengths[]{longest + 1, 3 * longest, longest};
    for (const std::size_t length : lengths) {
        peer.SendLine(std::string(length, 'x'));
    }
    for (int line = 0; line < 3000; ++line) {
        peer.SendLine(std::to_string(line));
    }
    // The peer hangs up before anything has been read, so the stream must still hand out the lines
    // that arrived ahead of the end.
    peer.HangUp();

    // Counts from -3 through the three long lines, so that 3 + count is their index in lengths,
    // and from 0 on equals the number that the next short line holds.
    int count = -static_cast<int>(std::size(lengths));
    const auto readAll = [&] {
        while (const auto line = stream.ReadLine()) {
            if (count < 0) {
                const std::size_t length = lengths[std::size(lengths) + count++];
                // A cut line still tells its full length, while its bytes stop at the longest
                // allowed; a line of exactly that length is whole.
                EXPECT_EQ(line->length, length);
                EXPECT_EQ(line->bytes, std::string(std::min(length, longest), 'x'));
                EXPECT_EQ(line->IsWhole(), length <= longest);
                continue;
            }
            ASSERT_EQ(line->bytes, std::to_string(count++));
            ASSERT_TRUE(line->IsWhole());
        }
    };
    // The lines are read while the end is awaited, and a final count of 3000 shows that none was
    // lost or doubled.
    AwaitPeer([&] { return stream.GetStatus() == Status::Ended; }, readAll);
    EXPECT_EQ(count, 3000);
}

} // namespace gleanwick
