/*
 * Reads a bank's event descriptions at construction and its raw samples later, on another thread.
 * The state moves from unloaded to loading and then to loaded or error, and the finished samples
 * are taken over by Poll or, when a sound is needed at once, by Samples.
 */
#include "engine/audio/sound_bank.h"

#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"
#include "engine/io/asset_files.h"
#include "engine/io/files.h"

#include <cstring>

namespace gleanwick {
namespace {

// The size is rounded down to whole samples, so 7 bytes give 3 samples and the last byte is
// ignored.
std::vector<std::int16_t> ReadSamples(const std::string& path) {
    const std::string bytes = Files::Read(path);
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

} // namespace

void SampleRange::Describe(Members& members) {
    members("offset", offset, Required);
    members("frames", frames, Required);
    members.Check(offset >= 0 && frames > 0, "frames", "is out of range");
}

void SoundCase::Describe(Members& members) {
    members("samples", samples);
    members("tracks", tracks);
    // The two being unequal means that exactly one list is filled; both empty or both filled is
    // rejected.
    members.Check(samples.empty() != tracks.empty(), "samples", "a case has either samples or tracks");
}

void SoundEventDescription::Describe(Members& members) {
    members("name", name, Required);
    members("bus", bus);
    members("positional", positional);
    members("loop", loop);
    members("pitch", pitch);
    members("fadeOut", fadeOut);
    members("parameter", parameter);
    members("muffledBy", muffledBy);
    members("cases", cases);
    members.Check(bus == Audio::EffectsBus || bus == Audio::MusicBus, "bus", "is neither bus:/SFX nor bus:/MX");
    members.Check(fadeOut > 0.0f, "fadeOut", "must be above 0");
    members.Check(!cases.empty(), "cases", "is empty");
    members.Check(loop || cases.front().tracks.empty(), "loop", "must be set for tracks");
}

void GlobalSoundParameter::Describe(Members& members) {
    members("name", name, Required);
    members("labels", labels);
}

SoundBank::SoundBank(std::string bankName) : name(std::move(bankName)) {
    AssetFiles::Read(AssetFiles::BakedPath("sound/banks/" + name + ".json"), *this);
}

void SoundBank::Describe(Members& members) {
    members("parameters", parameters);
    members("events", events);
}

void SoundBank::StartLoading() {
    // A second request does nothing, and a bank that failed is not tried again.
    if (state != BankState::Unloaded) return;
    state = BankState::Loading;
    loading = StartTask(ReadSamples, AssetFiles::BakedPath("sound/banks/" + name + ".pcm"));
}

void SoundBank::Poll() {
    // A wait of zero seconds only asks whether the task is done, so a frame is not held up.
    if (state == BankState::Loading && loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishLoading();
    }
}

void SoundBank::FinishLoading() {
    // Getting the result rethrows what the reading task threw; that becomes the error state and
    // leaves the samples empty.
    state = Contain([this] { samples = loading.get(); }) ? BankState::Loaded : BankState::Error;
}

std::span<const std::int16_t> SoundBank::Samples(SampleRange range) {
    StartLoading();
    // Blocks until the reading task is done.
    if (state == BankState::Loading) FinishLoading();
    const auto offset = static_cast<std::size_t>(range.offset);
    const auto frames = static_cast<std::size_t>(range.frames);
    // After a failed or skipped load there are no samples, so every range falls outside and the
    // result is empty.
    if (offset + frames > samples.size()) return {};
    return std::span(samples).subspan(offset, frames);
}

} // namespace gleanwick
