#pragma once

#include "support/twitch_test.h"

namespace gleanwick {

/// The chat connection of an open shop, against a chat server on loopback, at 60 frames a second.
class ChatBench : public TwitchTest {
public:
    struct Figures {
        /// Over a burst, from its sending to the handling of its last line.
        double linesPerSecond = 0;
        /// From the sending of the line after the burst to its handling.
        double delayAfterBurstMs = 0;
    };

    ChatBench();

    /// A burst of `lines` chat lines from as many viewers, and then one more line.
    Figures TimeBurst(int lines);

private:
    void TestBody() override {}
};

} // namespace gleanwick
