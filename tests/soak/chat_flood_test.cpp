/*
 * Floods the game's chat connection with seeded random lines and checks that none is lost, the
 * connection holds and memory settles. Flood makes the lines, and IsHandedOn predicts for each
 * whether messageReceived will fire. Each round sends its lines first, then steps the engine until
 * a closing marker line arrives, and compares the two counts.
 */
#include "core/shop/shop_manager.h"
#include "engine/base/random.h"
#include "engine/net/tls_line_stream.h"
#include "support/twitch_test.h"

// Null without the sanitizers.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace gleanwick {
namespace {

constexpr int Rounds = 20;
constexpr int LinesPerRound = 20'000;
// Spread over the 18 rounds after the baseline, 360,018 lines, this leaves about 46 bytes a line,
// so keeping every line would go over it.
constexpr std::int64_t MostGrowth = 16 * 1024 * 1024;

std::int64_t AllocatedBytes() {
    // Tests the address of the weak function, not a result. Without it both measurements are 0 and
    // the growth check passes.
    if (__sanitizer_get_current_allocated_bytes) return std::int64_t(__sanitizer_get_current_allocated_bytes());
    return 0;
}

/// What a server may send: commands and talk, floods of PING, blank lines, lone carriage returns, lines far over the
/// limit, senders that cannot be read and bytes of no protocol at all.
class Flood {
public:
    explicit Flood(std::uint64_t seed) : chance(seed) {}

    std::string NextLine() {
        const int kind = chance.Range(0, 100);
        if (kind < 40) return Viewer("!visit");
        if (kind < 55) return Viewer("Lovely shop " + std::to_string(chance.Range(0, 1000)));
        if (kind < 60) return Viewer("!trash");
        if (kind < 75) return "PING :tmi.twitch.tv";
        if (kind < 85) return std::string(chance.Range(0, 4), chance.Range(0, 2) == 0 ? ' ' : '\r');
        if (kind < 90) return "@user-id=none :v!v@host PRIVMSG #shop :!visit";
        // The text alone fills the limit, so the tags and prefix around it push the line over.
        if (kind == 90) return Viewer(std::string(TlsLineStream::MaxLineLength, 'x'));
        std::string bytes;
        for (int count = chance.Range(1, 200); count > 0; --count) {
            const auto byte = static_cast<char>(chance.Range(0, 256));
            // A newline would split this into two lines and upset the count. It is dropped without
            // a substitute, so the result may be empty.
            if (byte != '\n') bytes += byte;
        }
        return bytes;
    }

private:
    std::string Viewer(const std::string& text) {
        const int viewer = chance.Range(1, 100'000);
        return fmt::format("@color=#1E90FF;display-name=V{0};user-id={0} :v{0}!v{0}@host PRIVMSG #shop :{1}", viewer,
                           text);
    }

    RandomGenerator chance;
};

/// Which lines the game hands on: not the blank ones nor those over the limit, counting the carriage return that
/// ends every line.
bool IsHandedOn(const std::string& line) {
    // The protocol plays no part: a PING or a line of random bytes counts as well.
    return line.find_first_not_of(" \r") != std::string::npos && line.size() <= TlsLineStream::MaxLineLength;
}

using ChatFlood = TwitchTest;

} // namespace

TEST_F(ChatFlood, KeepsUpStaysConnectedAndTakesNoMoreMemory) {
    AllowLoggedError("because its sender cannot be read");
    StartShop();
    Game().shopManager->OpenShop();
    Connect();
    Flood flood(1);
    std::int64_t settledBytes = 0;

    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        int handed = 0;
        int expected = 0;
        bool hasHandledTheLast = false;
        // The round's number keeps a marker from being taken for that of another round.
        const std::string last = fmt::format("@display-name=L;user-id=1 :l!l@host PRIVMSG #shop :round {}", round);
        // Declared after the counters its callback writes to, so it is destroyed before them.
        const struct : Trackable {
        } listener;
        Manager().chatConnection->messageReceived.Add(&listener, [&](const std::string& line) {
            ++handed;
            hasHandledTheLast |= line == last;
        });
        for (int count = 0; count < LinesPerRound; ++count) {
            const std::string line = flood.NextLine();
            expected += IsHandedOn(line) ? 1 : 0;
            chat.SendLine(line);
        }
        chat.SendLine(last);
        AwaitPeer([&] { return hasHandledTheLast; }, [&] { engine->Step(1.0f / 60); });

        // The one extra is the marker, which the flood's count leaves out.
        EXPECT_EQ(handed, expected + 1) << "round " << round;
        EXPECT_EQ(Status(), TwitchStatus::Connected) << "round " << round;
        ForgetLoggedLines();
        // The baseline waits for the second round, so that buffers which grow once under load are
        // not taken for a leak.
        if (round == 1) settledBytes = AllocatedBytes();
    }
    EXPECT_LT(AllocatedBytes() - settledBytes, MostGrowth);
    EXPECT_EQ(chat.Connections(), 1);
}

} // namespace gleanwick
