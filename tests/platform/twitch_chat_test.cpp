#include "platform/twitch/irc_message.h"
#include "support/occurrences.h"
#include "support/twitch_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string Login = "PASS oauth:s3cr3t-t0k3n\r\nNICK streamer\r\n";
const std::string Join = "JOIN #shop\r\nCAP REQ :twitch.tv/membership twitch.tv/tags twitch.tv/commands\r\n";

class TwitchChat : public TwitchTest {
protected:
    void SetUp() override { Launch(); }

    /// Expects exactly these bytes since the last call.
    void ExpectSent(const std::string& bytes) {
        Await([&] { return chat.Received().size() >= seen + bytes.size(); });
        EXPECT_EQ(chat.Received().substr(std::exchange(seen, seen + bytes.size())), bytes);
    }

    std::size_t seen = 0;
};

} // namespace

TEST(IrcMessage, ReadsSenderAndCommand) {
    const IrcMessage message = IrcMessage::Parse(
        R"(@badge-info=;color=#1E90FF;display-name=A"b\s;emotes=25:0-4;tmi-sent-ts=1700000000000;user-id=42;new=1 )"
        ":v!v@host PRIVMSG #shop :!Box  toys :)");
    EXPECT_EQ(message.command, "PRIVMSG");
    EXPECT_EQ(message.Sender(), (TwitchUser{.color = "#1E90FF",
                                            .displayname = R"(A"b)",
                                            .emotes = "25:0-4",
                                            .tmiSentTs = 1700000000000,
                                            .userid = 42}));
    EXPECT_EQ(ChatCommand::Parse(message.text)->name, "Box");
    EXPECT_THAT(ChatCommand::Parse(message.text)->arguments, ElementsAre("", "toys", ":)"));
    EXPECT_THAT(ChatCommand::Parse("!")->arguments, IsEmpty());
}

TEST(IrcMessage, DistrustsItsTags) {
    EXPECT_EQ(IrcMessage::Parse("@color=red><size=900%;display-name=<b>x X").Sender()->ColouredName(),
              "\u2068<lt>b>x\u2069");
    for (const char* line :
         {"@user-id=99999999999999999999 PRIVMSG", "@mod=yes PRIVMSG", ":v PRIVMSG #shop :hi", "", "@", ":"}) {
        EXPECT_FALSE(IrcMessage::Parse(line).Sender()) << line;
    }
}

TEST(IrcMessage, ReadsLinesAsTheChatProtocolWritesThem) {
    struct Line {
        std::string line;
        std::string name;
        std::int64_t userid;
        std::string text;
    };
    std::string flags;
    std::string families;
    for (int i = 0; i < 600; ++i) {
        flags += "🇩🇪";
        families += "👨\u200D👩\u200D👧";
    }
    const Line lines[]{
        {R"(@display-name=Ada\sL;user-id=7 :ada!ada@host PRIVMSG #shop :!box toys)", "Ada L", 7, "!box toys"},
        {R"(@display-name=a\:b\\c\sd\ze\;user-id=7 :a!a@h PRIVMSG #shop :hi)", R"(a;b\c dze)", 7, "hi"},
        {R"(@display-name=Two\rLines\n;user-id=7 :t!t@h PRIVMSG #shop :hi)", "Two Lines", 7, "hi"},
        {"@display-name=Two\u2028Lines\u2029;user-id=7 :t!t@h PRIVMSG #shop :hi", "Two Lines", 7, "hi"},
        {"@display-name=\u202eAnna\u2069;user-id=7 :a!a@h PRIVMSG #shop :hi", "Anna", 7, "hi"},
        // What closes the override lies beyond the letters that are kept.
        {"@display-name=\u202e" + std::string(30, 'a') + "\u202c;user-id=7 :a!a@h PRIVMSG #shop :hi",
         std::string(24, 'a'), 7, "hi"},
        {"@display-name=;user-id=8 :login_name!login_name@host PRIVMSG #shop :hi", "login_name", 8, "hi"},
        {"@user-id=8 :nameless!n@host PRIVMSG #shop :hi", "nameless", 8, "hi"},
        {"@display-name=\\s\u200B;user-id=8 :blank!b@host PRIVMSG #shop :hi", "blank", 8, "hi"},
        {"@display-name=Big;user-id=99999999999;room-id=4294967296 :b!b@h PRIVMSG #shop :hi", "Big", 99999999999, "hi"},
        {"@display-name=Sp;user-id=9   :sp!sp@h    PRIVMSG   #shop    :two  blanks ", "Sp", 9, "two  blanks "},
        {"  @display-name=Sp;user-id=9 :sp!sp@h PRIVMSG #shop word", "Sp", 9, "word"},
        {"@display-name=" + flags + ";user-id=9 :f!f@h PRIVMSG #shop :" + families, flags.substr(0, 25 * 8), 9,
         families.substr(0, 500 * families.size() / 600)},
    };
    for (const auto& [line, name, userid, text] : lines) {
        SCOPED_TRACE(line.substr(0, 120));
        const IrcMessage message = IrcMessage::Parse(line);
        EXPECT_EQ(message.command, "PRIVMSG");
        EXPECT_EQ(message.text, text);
        ASSERT_TRUE(message.Sender());
        EXPECT_EQ(message.Sender()->displayname, name);
        EXPECT_EQ(message.Sender()->userid, userid);
    }
    EXPECT_EQ(IrcMessage::Parse("@room-id=4294967296;user-id=1 :b PRIVMSG #shop :hi").Sender()->roomId, 4294967296);
    EXPECT_EQ(IrcMessage::Parse(":tmi.twitch.tv   PONG  tmi.twitch.tv  :tmi.twitch.tv").parameters,
              "tmi.twitch.tv  :tmi.twitch.tv");
}

TEST(IrcMessage, UndoesTheEscapesOfTagValues) {
    const std::pair<const char*, const char*> values[]{
        {R"(Ada\sL)", "Ada L"},    {R"(a\:b)", "a;b"}, {R"(a\\b)", "a\\b"},
        {R"(a\rb\nc)", "a\rb\nc"}, {R"(a\xb)", "axb"}, {R"(ab\)", "ab"},
        {R"(\\s)", "\\s"},         {R"(\\\s)", "\\ "}, {"", ""},
    };
    for (const auto& [escaped, value] : values) {
        EXPECT_EQ(UnescapedTagValue(escaped), value) << escaped;
    }
}

TEST_F(TwitchChat, LogsInWithTheExactBytesAndPartsBeforeConnectingAgain) {
    Connect();
    ExpectSent(Login + Join);
    Manager().chatConnection->Connect();
    AwaitStatus(TwitchStatus::Connected);
    ExpectSent("PART" + Login + Join);
    EXPECT_THAT(FilesWith(Token), IsEmpty());
}

TEST_F(TwitchChat, AViewersTextIsNeverProtocolOrMarkup) {
    Connect();
    ExpectSent(Login + Join);
    ViewerSays(1, "JOIN PING tv 001 <color=red>");
    ServerSays("@display-name=V :tmi.twitch.tv USERNOTICE #shop :JOIN tv 366 PRIVMSG");
    Manager().chatConnection->SendChatMessage("hi\r\nJOIN #other");
    ServerSays("PING :tmi.twitch.tv");
    ExpectSent("PONG :tmi.twitch.tv\r\n");
    EXPECT_THAT(
        LoggedLines("from <color=#1E90FF>\u2068Viewer\u2069</color> : \u2068JOIN PING tv 001 <lt>color=red>\u2069"),
        SizeIs(1));
}

// A viewer's controls that pair with nothing turn round nothing that the game shows after their text.
TEST_F(TwitchChat, AViewersTextAndCommandLoseTheirStrayDirectionalControls) {
    Connect();
    std::vector<std::string> texts;
    std::vector<std::string> arguments;
    const struct : Trackable {
    } listener;
    Manager().chatConnection->twitchMessageReceived.Add(
        &listener, [&](const TwitchUser&, const std::string& text) { texts.push_back(text); });
    Manager().chatConnection->twitchCommandReceived.Add(
        &listener, [&](const TwitchUser&, const std::string&, const std::vector<std::string>& given) {
            arguments.insert(arguments.end(), given.begin(), given.end());
        });
    ViewerSays(1, "\u202ehello \u2067there\u2069 you\u2069");
    ViewerSays(1, "!box \u202etoys");
    EXPECT_THAT(texts, ElementsAre("hello \u2067there\u2069 you"));
    EXPECT_THAT(arguments, ElementsAre("toys"));
    EXPECT_THAT(LoggedLines("Viewer\u2069</color> : \u2068hello \u2067there\u2069 you\u2069"), SizeIs(1));
}

TEST_F(TwitchChat, ABurstOfCommandsPingsAndBlankLinesIsWorkedOffInAFewFrames) {
    Connect();
    // What counts is that each frame takes every line that has arrived, not how fast this machine handles them.
    Manager().chatConnection->handlingBudget = std::chrono::seconds(1);
    ExpectSent(Login + Join);
    int handled = 0;
    bool hasHandledABlank = false;
    bool hasHandledTheLast = false;
    const struct : Trackable {
    } listener;
    Manager().chatConnection->messageReceived.Add(&listener, [&](const std::string& line) {
        ++handled;
        hasHandledABlank |= line.find_first_not_of(" \r") == std::string::npos;
        hasHandledTheLast |= line.ends_with(":the last");
    });

    for (int viewer = 0; viewer < 1000; ++viewer) {
        chat.SendLine(fmt::format("@display-name=V{0};user-id={0} :v!v@host PRIVMSG #shop :!visit", viewer));
        chat.SendLine("PING :tmi.twitch.tv");
        chat.SendLine("");
        chat.SendLine("\r");
    }
    chat.SendLine("@display-name=V;user-id=1 :v!v@host PRIVMSG #shop :the last");
    int frames = 0;
    AwaitPeer([&] { return hasHandledTheLast; },
              [&] {
                  engine->Step(1.0f / 60);
                  ++frames;
              });

    // One line a frame took 4,001 frames.
    EXPECT_LT(frames, 200);
    EXPECT_EQ(handled, 2001);
    EXPECT_FALSE(hasHandledABlank);
    const std::string answers = chat.Received().substr(seen);
    const int pongs = Occurrences(answers, "PONG");
    EXPECT_GE(pongs, 1);
    EXPECT_LE(pongs, frames);
}

TEST_F(TwitchChat, AnOverlongLineIsLoggedOnceWithItsSenderAndReadingGoesOn) {
    Connect();
    const std::string named = "@display-name=Long<b>;user-id=5 :l!l@host PRIVMSG #shop :" + std::string(20000, 'a');
    const std::string nameless = ":l!l@host PRIVMSG #shop :" + std::string(40000, 'a');
    chat.SendLine(named);
    chat.SendLine(nameless);
    ViewerSays(1, "still listening");
    EXPECT_THAT(LoggedLines(fmt::format("A line of {} bytes from Long<lt>b> was dropped", named.size())), SizeIs(1));
    EXPECT_THAT(LoggedLines(fmt::format("A line of {} bytes was dropped", nameless.size())), SizeIs(1));
    EXPECT_THAT(LoggedLines("aaaa"), IsEmpty());
    EXPECT_THAT(LoggedLines("still listening"), SizeIs(1));
}

TEST_F(TwitchChat, SilenceIsProbedAndOnlyAMissingAnswerReconnects) {
    Connect();
    ExpectSent(Login + Join);
    player.frameTime = 0.25f;
    player.Wait(31);
    ExpectSent("PING\r\n");
    ServerSays(":tmi.twitch.tv PONG tmi.twitch.tv :tmi.twitch.tv");
    player.Wait(31);
    ExpectSent("PING\r\n");
    EXPECT_EQ(chat.Connections(), 1);

    player.WaitUntil([] { return Status() == TwitchStatus::Connecting; }, 11);
    ExpectSent("PART" + Login + Join);
}

TEST_F(TwitchChat, NeitherADropNorAPendingProbeReconnects) {
    Connect();
    player.frameTime = 0.25f;
    player.Wait(31);
    chat.HangUp();
    AwaitStatus(TwitchStatus::NotConnected);
    EXPECT_THAT(LoggedLines("Connection was dropped."), SizeIs(1));
    player.Wait(15);
    EXPECT_EQ(Status(), TwitchStatus::NotConnected);
}

TEST_F(TwitchChat, ARefusedLoginFailsOnTheSecondTimeOut) {
    chat.acceptsLogin = false;
    SetAccount();
    Manager().ConnectToTwitch();
    player.frameTime = 0.25f;
    for (const std::size_t attempt : {1, 2}) {
        ExpectSent(Login);
        player.Wait(9);
        EXPECT_EQ(Status(), TwitchStatus::Connecting);
        player.WaitUntil([&] { return LoggedLines("Connection timed out").size() == attempt; }, 2);
    }
    EXPECT_EQ(Status(), TwitchStatus::Failed);
}

TEST_F(TwitchChat, ABadCertificateGetsNoToken) {
    SetService("extraCaFile", "");
    Restart();
    SetAccount();
    Manager().ConnectToTwitch();
    AwaitStatus(TwitchStatus::Failed);
    EXPECT_THAT(LoggedLines("SSL Authentication failed: "), SizeIs(1));
    EXPECT_EQ(chat.Received(), "");
}

TEST_F(TwitchChat, ALineBreakInTheAccountFailsBeforeConnecting) {
    SetAccount();
    Settings().data.ChannelName = "shop\r\nPRIVMSG #other :spam";
    Manager().ConnectToTwitch();
    AwaitStatus(TwitchStatus::Failed);
    EXPECT_EQ(chat.Connections(), 0);
    EXPECT_THAT(LoggedLines("spam"), IsEmpty());
}

} // namespace gleanwick
