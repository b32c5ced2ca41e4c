/*
 * Bakes a bank of sound events into one run of 16-bit samples and a JSON index that points into
 * it. BakeBank takes the events in file order: each is merged with the one it is like, rendered
 * case by case and take by take, levelled as a whole and appended to the shared pcm buffer. Events
 * with tracks skip the synthesis and merely name their scores. The place of an error is put in
 * front of its message on the way out.
 */
#include "bank_baker.h"

#include "synthesiser.h"

#include <cmath>

namespace gleanwick {
namespace {

/// Leaves room for several effects on top of the music.
constexpr float PeakCeiling = 0.5f;

using Takes = std::vector<Waveform>;

/// The event with the members that it takes from the one that it is "like".
Description Resolve(const Description& event, const Description& resolved) {
    AllowOnly(event, {"like", "bus", "positional", "loop", "pitch", "fadeOut", "muffledBy", "parameter", "tracks",
                      "level", "takes", "room", "transpose", "stretch", "breath", "layers", "cases"});
    if (!event.contains("like")) {
        return event;
    }
    // Just the events above this one in the bank can be named, since resolved fills up in file
    // order. They are stored already merged, so a chain of likes works.
    Description merged = Within("like", [&] { return resolved.at(event.at("like").get<std::string>()); });
    // The update replaces whole members: an event with its own "layers" drops all the inherited
    // ones.
    merged.update(event);
    return merged;
}

Waveform RenderTake(const Synthesiser& synthesiser, const Description& event, const Description& caseLayers,
                    Dice& dice) {
    const Synthesiser::Tuning tuning{.transpose = MemberOr(event, "transpose", 0.0f),
                                     .stretch = MemberOr(event, "stretch", 1.0f),
                                     .breath = MemberOr(event, "breath", 0.0f)};
    Waveform wave = synthesiser.Render(MemberOr(event, "layers", Description::array()), tuning, dice);
    // The layers of the event and those of its case share one tuning and draw from the same dice
    // in turn, so their order affects the result.
    MixInto(wave, synthesiser.Render(caseLayers, tuning, dice), 0, 1.0f);
    // Silence has to stop here, because Level divides by the peak.
    if (PeakOf(wave) <= 0.0f) {
        throw std::runtime_error("it makes no sound");
    }
    AddRoom(wave, MemberOr(event, "room", 0.08f));
    // Cuts the tail once it is 54 dB below the peak, about a 500th of it. This comes after the
    // room, whose echo makes the sound longer.
    wave.resize(AudibleLength(wave, PeakOf(wave) * GainOfDecibels(-54.0f)));
    // Hides the click that the cut could leave.
    FadeOut(wave, 0.01f);
    return wave;
}

/// One gain for the whole event, so that a step on carpet stays softer than one on tiles.
void Level(std::vector<Takes>& cases, float decibels) {
    float gain = std::numeric_limits<float>::max();
    for (const Takes& takes : cases) {
        for (const Waveform& take : takes) {
            // The strictest take decides. At a level of -24, a take at -30 allows 6 dB, about 2,
            // but if its peak is 0.4 the ceiling allows just 0.5 / 0.4 = 1.25, and every take gets
            // at most that.
            gain = std::min({gain, GainOfDecibels(decibels - PeakLoudness(take)), PeakCeiling / PeakOf(take)});
        }
    }
    for (Takes& takes : cases) {
        for (Waveform& take : takes) {
            Amplify(take, gain);
        }
    }
}

std::vector<Takes> RenderCases(const Synthesiser& synthesiser, const std::string& name, const Description& event) {
    // Seeding by name keeps an event's sound the same when others are added or moved, while
    // renaming it changes the sound. One run of dice serves all takes, so that they can differ.
    Dice dice(name);
    std::vector<Takes> cases;
    // Without "cases" there is one case with no layers of its own, so the event's common layers
    // are still rendered once.
    for (const Description& layers : MemberOr(event, "cases", Description::array({Description::array()}))) {
        Takes& takes = cases.emplace_back();
        for (int take = 0; take < MemberOr(event, "takes", 1); ++take) {
            takes.push_back(RenderTake(synthesiser, event, layers, dice));
        }
    }
    Level(cases, MemberOr(event, "level", -24.0f));
    return cases;
}

Description StoreSamples(const Takes& takes, std::vector<std::int16_t>& pcm) {
    Description samples = Description::array();
    for (const Waveform& take : takes) {
        // The offset is read before the take is appended and counts samples, not bytes: after a
        // first take of 1000 frames the second starts at 1000.
        samples.push_back({{"offset", pcm.size()}, {"frames", take.size()}});
        for (const float sample : take) {
            // Level keeps peaks at or below 0.5, so the result stays near 16384 at most and fits
            // 16 bits.
            pcm.push_back(static_cast<std::int16_t>(std::lround(sample * 32767.0f)));
        }
    }
    return samples;
}

Description BakeEvent(const Synthesiser& synthesiser, const std::string& name, const Description& event,
                      const std::filesystem::path& scores, std::vector<std::int16_t>& pcm) {
    Description baked = {{"name", name}};
    // These members pass into the index unchanged.
    for (const char* member : {"bus", "positional", "loop", "pitch", "fadeOut", "muffledBy", "parameter"}) {
        if (event.contains(member)) {
            baked[member] = event[member];
        }
    }
    if (!event.contains("tracks")) {
        for (const Takes& takes : RenderCases(synthesiser, name, event)) {
            baked["cases"].push_back({{"samples", StoreSamples(takes, pcm)}});
        }
        return baked;
    }
    for (const Description& playlist : event["tracks"]) {
        for (const std::string track : playlist) {
            // Here a score just has to exist; turning it into a track is the work of the music
            // job.
            if (!std::filesystem::exists(scores / (track + ".abc"))) {
                throw std::runtime_error(fmt::format("tracks: there is no score \"{}\"", track));
            }
        }
        baked["cases"].push_back({{"tracks", playlist}});
    }
    return baked;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here, while it can still be reported.
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) {
        throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
    }
}

} // namespace

void BakeBank(const std::filesystem::path& library, const std::filesystem::path& bank,
              const std::filesystem::path& index) {
    const Description shared = ReadDescription(library);
    const Synthesiser synthesiser = Within(library.string(), [&] { return Synthesiser(shared); });
    const Description source = ReadDescription(bank);
    Within(bank.string(), [&] { AllowOnly(source, {"parameters", "events"}); });

    Description baked = {{"parameters", source.value("parameters", Description::array())}};
    Description resolved = Description::object();
    std::vector<std::int16_t> pcm;
    for (const auto& entry : source.at("events").items()) {
        const std::string& name = entry.key();
        Within(fmt::format("{}: {}", bank.string(), name), [&] {
            const Description event = Resolve(entry.value(), resolved);
            baked["events"].push_back(BakeEvent(synthesiser, name, event, library.parent_path() / "music", pcm));
            // Stored after the merge, so that later events inherit the full description.
            resolved[name] = event;
        });
    }
    // The samples go first, so if they cannot be written the index is left alone. An index
    // "a.json" gets its samples in "a.pcm".
    WriteFile(std::filesystem::path(index).replace_extension(".pcm"), std::as_bytes(std::span(pcm)));
    const std::string text = baked.dump();
    WriteFile(index, std::as_bytes(std::span(text)));
}

} // namespace gleanwick
