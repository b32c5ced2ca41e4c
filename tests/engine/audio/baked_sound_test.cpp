/*
 * Measures the finished sound data itself, not its playback. Effects are read range by range from
 * every bank, and music tracks are decoded whole, one for each score. Both are held to a common
 * ceiling and to near silence at their edges, where a jump would be heard as a click.
 */
#include "engine/audio/playlist_decoder.h"
#include "engine/audio/sound_bank.h"
#include "engine/io/asset_files.h"
#include "support/engine_test.h"

#include <cmath>

namespace gleanwick {
namespace {

using BakedSound = EngineTest;
using LongBakedMusic = EngineTest;

constexpr int Silence = 33;    // 60 dB below full scale
constexpr int Ceiling = 23200; // 3 dB below full scale

// Samples are widened to int before abs, so -32768 gives 32768 without overflow. An empty span
// gives 0.
int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The mean power relative to full scale: samples that are all 16384 give 0.25, about -6 dB. The
// span must not be empty, as the sum is divided by its size.
double DecibelsOf(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples)
        sum += std::pow(sample / 32768.0, 2);
    return 10.0 * std::log10(sum / static_cast<double>(samples.size()));
}

TEST_F(BakedSound, EveryEffectIsAudibleUnclippedAndEndsWithoutAClick) {
    for (const std::string& name : Audio::Banks()) {
        SoundBank bank(name);
        for (const SoundEventDescription& event : bank.events) {
            for (const SoundCase& sound : event.cases) {
                for (const SampleRange range : sound.samples) {
                    const auto samples = bank.Samples(range);
                    ASSERT_FALSE(samples.empty()) << event.name;
                    EXPECT_THAT(PeakOf(samples), testing::AllOf(testing::Gt(10 * Silence), testing::Lt(Ceiling)))
                        << event.name;
                    EXPECT_LT(std::max(PeakOf(samples.first(1)), PeakOf(samples.last(1))), Silence) << event.name;
                }
            }
        }
    }
}

TEST_F(LongBakedMusic, EveryTrackIsLongEvenUnclippedAndLoopsThroughSilence) {
    // Decode counts frames but returns two samples for each, so a second of track is twice the
    // sample rate.
    constexpr std::size_t Second = 2 * SoundSampleRate;
    for (const std::string& score : AssetFiles::List("sound/music", ".abc")) {
        const std::string name = AssetFiles::NameOf(score);
        SCOPED_TRACE(name);
        PlaylistDecoder decoder({AssetFiles::BakedPath("sound/music/" + name + ".ogg")}, 0);
        const std::vector<std::int16_t> track = decoder.Decode(200 * SoundSampleRate);
        const bool isHeardOften = name == "menu" || name == "morning" || name == "afternoon";
        ASSERT_GE(track.size(), (isHeardOften ? 90 : 60) * Second);
        EXPECT_NEAR(DecibelsOf(track), -26.5, 1.5);
        EXPECT_LT(PeakOf(track), Ceiling);
        // The first and last twentieth of a second must be silent, so that the end meets the
        // beginning unheard.
        EXPECT_LT(PeakOf(std::span(track).first(Second / 20)), Silence);
        EXPECT_LT(PeakOf(std::span(track).last(Second / 20)), Silence);
        // Decoding on after the end yields the opening again.
        EXPECT_TRUE(std::ranges::equal(decoder.Decode(SoundSampleRate), std::span(track).first(Second)));
    }
}

} // namespace
} // namespace gleanwick
