/*
 * Floods the chat connection of a running game with generated lines and measures how fast they are
 * worked off. A listener counts the handled lines and notes two moments: when the last line of the
 * burst is handled, and when a marker line sent after it is. The engine is stepped by hand at 60
 * frames a second until the marker comes back, and a wrong count throws instead of giving a
 * figure.
 */
#include "chat_bench.h"

#include "core/shop/shop_manager.h"

#include <chrono>
#include <thread>

namespace gleanwick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.0f / 60;
constexpr auto FrameLength = std::chrono::microseconds(16'667);
constexpr auto LongestBurst = std::chrono::minutes(5);

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// What a busy channel sends: commands, talk, and now and then the server's PING and a blank line.
std::string ChatLine(int viewer) {
    if (viewer % 100 == 50) return "PING :tmi.twitch.tv";
    if (viewer % 100 == 99) return "";
    constexpr std::string_view texts[]{"!visit", "Lovely shop, I would buy the lamp", "!trash", "!visit please"};
    return fmt::format("@badges=;color=#1E90FF;display-name=Viewer{0};mod=0;subscriber=1;tmi-sent-ts=1;user-id={0} "
                       ":viewer{0}!viewer{0}@host PRIVMSG #shop :{1}",
                       viewer + 1, texts[viewer % std::size(texts)]);
}

} // namespace

ChatBench::ChatBench() {
    StartShop();
    Game().shopManager->OpenShop();
    Connect();
}

ChatBench::Figures ChatBench::TimeBurst(int lines) {
    const std::string last = "@display-name=Last;user-id=1 :last!last@host PRIVMSG #shop :the line after the burst";
    int handled = 0;
    int expected = 0;
    Clock::time_point burstHandled;
    Clock::time_point lastHandled;
    const struct : Trackable {
    } listener;
    Manager().chatConnection->messageReceived.Add(&listener, [&](const std::string& line) {
        if (line == last) {
            lastHandled = Clock::now();
        } else if (++handled == expected) {
            burstHandled = Clock::now();
        }
    });

    for (int viewer = 0; viewer < lines; ++viewer) {
        const std::string line = ChatLine(viewer);
        expected += line.empty() ? 0 : 1;
        chat.SendLine(line);
    }
    const Clock::time_point sent = Clock::now();
    chat.SendLine(last);

    Clock::time_point nextFrame = sent;
    // A default time point means that the marker has not been handled yet.
    while (lastHandled == Clock::time_point{}) {
        if (Clock::now() - sent > LongestBurst) throw std::runtime_error("The chat did not work off its burst");
        engine->Step(FrameTime);
        // Deadlines are counted on from the start, not from the end of each frame, so one late
        // frame does not shift those after it.
        nextFrame += FrameLength;
        std::this_thread::sleep_until(nextFrame);
    }
    if (handled != expected) throw std::runtime_error(fmt::format("{} of {} lines were handled", handled, expected));
    return {.linesPerSecond = expected / (Milliseconds(burstHandled - sent) / 1000),
            .delayAfterBurstMs = Milliseconds(lastHandled - sent)};
}

} // namespace gleanwick
