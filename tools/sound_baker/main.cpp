/*
 * The command line of the sound baker: the first word picks the bank or the music job, which take
 * the same three paths. The output's folder is made first. Wrong usage exits with 2, a failed job
 * with 1.
 */
#include "bank_baker.h"
#include "music_baker.h"

#include <fmt/format.h>

#include <string_view>

int main(int argc, char** argv) {
    const std::string_view job = argc == 5 ? argv[1] : "";
    if (job != "bank" && job != "music") {
        fmt::print(stderr, "usage: sound-baker bank SYNTH.json BANK.json OUTPUT.json\n"
                           "       sound-baker music SOUND_FONT SCORE.abc OUTPUT.ogg\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(std::filesystem::absolute(argv[4]).parent_path());
        (job == "bank" ? gleanwick::BakeBank : gleanwick::BakeMusic)(argv[2], argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
