/*
 * Renders a list of layers into one channel by recursion. Render derives a tuning for each layer
 * and mixes in what RenderLayer returns, which comes from a notes, noise or speech renderer, or
 * from RenderPatch, which calls Render again on the patch's own list. On the way down pitch shifts
 * add up and stretches multiply. The constructor fills the instruments and patches and rendering
 * leaves them unchanged, while the one Dice is handed through the calls, so the order of draws
 * affects the result.
 */
#include "synthesiser.h"

#include <array>
#include <ranges>

namespace gleanwick {
namespace {

// Returns owned copies, not views, because RenderNotes passes temporary strings that are gone by
// the time its loops read the words.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, separator)) {
        words.emplace_back(word.begin(), word.end());
    }
    // Repeated separators and empty text yield empty words. HertzOf reads the first and last
    // character of a note, so none may reach it.
    std::erase(words, "");
    return words;
}

/// "A4" is 440 Hz; "F#5" and "Bb3" are the notes between.
float HertzOf(std::string_view note) {
    // The position in this string is the number of semitones above C, with a space for each black
    // key: C is 0, E 4, F 5, A 9.
    const std::size_t step = std::string_view("C D EF G A B").find(note.front());
    // For a one-letter note the count wraps round to a huge value and the accidental comes out
    // empty; the letter then also serves as the octave and fails the range check.
    const std::string_view accidental = note.substr(1, note.size() - 2);
    const char octave = note.back();
    if (step == std::string_view::npos || octave < '0' || octave > '8' ||
        (!accidental.empty() && accidental != "#" && accidental != "b")) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
    }
    // The 9 moves the zero point from C to A: "A4" gives 9 + 0 - 9 = 0, and "Bb3" gives 11 - 12 -
    // 1 - 9 = -11, about 233 Hz.
    const int semitones = static_cast<int>(step) + 12 * (octave - '4') + (accidental == "#") - (accidental == "b") - 9;
    return 440.0f * RatioOfSemitones(static_cast<float>(semitones));
}

Instrument ReadInstrument(const Description& description) {
    AllowOnly(description, {"attack", "length", "partials"});
    Instrument instrument;
    instrument.attack = MemberOr(description, "attack", instrument.attack);
    instrument.length = MemberOr(description, "length", instrument.length);
    for (const Description& partial : description.at("partials")) {
        instrument.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
    }
    return instrument;
}

Waveform RenderNoise(const Description& layer, const Synthesiser::Tuning& tuning, Dice& dice) {
    const auto band = MemberOr(layer, "noise", std::array<float, 2>{});
    Noise noise;
    // Both ends of the band shift by the same ratio, so the interval between them survives a
    // transposition.
    noise.fromHertz = band[0] * RatioOfSemitones(tuning.transpose);
    noise.toHertz = band[1] * RatioOfSemitones(tuning.transpose);
    noise.resonance = MemberOr(layer, "resonance", noise.resonance);
    noise.attack = MemberOr(layer, "attack", noise.attack) * tuning.stretch;
    noise.length = MemberOr(layer, "length", noise.length) * tuning.stretch;
    noise.grainsPerSecond = MemberOr(layer, "grains", noise.grainsPerSecond);
    // Tests the tuned values, so a stretch of 0 is refused as well as a 0 in the layer. The grains
    // are not tested and may be 0.
    if (std::min({noise.fromHertz, noise.toHertz, noise.resonance, noise.attack, noise.length}) <= 0.0f) {
        throw std::runtime_error("the frequencies, resonance, attack and length of a noise must be above 0");
    }
    return Hiss(noise, dice);
}

/// Each syllable is [text, semitones above A3, bend, seconds]; the text "?" is babble, different in every take.
Waveform RenderSpeech(const Description& layer, const Synthesiser::Tuning& tuning, Dice& dice) {
    constexpr std::array Babble{"ba", "bo", "bi", "da", "du", "de", "ma", "mi",
                                "mo", "na", "nu", "la", "lo", "wa", "yo"};
    Waveform wave;
    float time = 0.0f;
    for (const Description& entry : layer.at("say")) {
        const std::string text = entry.at(0);
        if (text.empty()) {
            throw std::runtime_error("a syllable is empty");
        }
        const bool isBabble = text == "?";
        const float pitch = entry.at(1).get<float>() + tuning.transpose + (isBabble ? 1.5f * dice.Signed() : 0.0f);
        // For written text the syllable only views `text`, which must therefore live until Sing
        // returns. A pitch of 0 gives 220 Hz.
        const Syllable syllable{.text = isBabble ? Babble[dice.Below(Babble.size())] : std::string_view(text),
                                .hertz = 220.0f * RatioOfSemitones(pitch),
                                .bend = entry.at(2),
                                .length = entry.at(3).get<float>() * tuning.stretch,
                                .breath = tuning.breath};
        MixInto(wave, Sing(syllable, dice), FramesOf(time), 1.0f);
        // The next syllable starts at 92% of this one, so that they run together: after one of 0.5
        // s it starts 0.46 s later.
        time += 0.92f * syllable.length;
    }
    return wave;
}

} // namespace

Synthesiser::Synthesiser(const Description& library) : patches(library.at("patches")) {
    // Instruments are parsed here, so a malformed one fails at construction, while patches stay
    // raw and are read only when a layer uses them.
    for (const auto& entry : library.at("instruments").items()) {
        instruments[entry.key()] = Within(entry.key(), [&] { return ReadInstrument(entry.value()); });
    }
}

Waveform Synthesiser::Render(const Description& layers, const Tuning& tuning, Dice& dice) const {
    Waveform wave;
    for (const Description& layer : layers) {
        AllowOnly(layer, {"at", "gain", "transpose", "stretch", "vary", "use", "play", "notes", "step", "swell",
                          "glide", "noise", "resonance", "attack", "length", "grains", "say"});
        Tuning own = tuning;
        // The dice are thrown even if "vary" is 0, so adding it to a layer does not shift the
        // draws of later ones.
        own.transpose += MemberOr(layer, "transpose", 0.0f) + MemberOr(layer, "vary", 0.0f) * dice.Signed();
        own.stretch *= MemberOr(layer, "stretch", 1.0f);
        // The start follows the stretch handed in, not the layer's own. With 2 handed in, "at" 0.5
        // and an own stretch of 3, the layer starts at 1 s and is rendered with a stretch of 6.
        const std::size_t offset = FramesOf(MemberOr(layer, "at", 0.0f) * tuning.stretch);
        MixInto(wave, RenderLayer(layer, own, dice), offset, MemberOr(layer, "gain", 1.0f));
    }
    return wave;
}

// The first key found decides, in this order; a layer with both "use" and "play" is rendered as a
// patch.
Waveform Synthesiser::RenderLayer(const Description& layer, const Tuning& tuning, Dice& dice) const {
    if (layer.contains("use")) {
        return RenderPatch(layer, tuning, dice);
    }
    if (layer.contains("play")) {
        return RenderNotes(layer, tuning);
    }
    if (layer.contains("noise")) {
        return RenderNoise(layer, tuning, dice);
    }
    if (layer.contains("say")) {
        return RenderSpeech(layer, tuning, dice);
    }
    throw std::runtime_error(R"(a layer needs "use", "play", "noise" or "say")");
}

// Takes the tuning by value so that the depth counts nesting only: patches side by side do not add
// up. From depth 0, eight levels pass and the ninth throws, which ends a cycle before it exhausts
// the stack.
Waveform Synthesiser::RenderPatch(const Description& layer, Tuning tuning, Dice& dice) const {
    const std::string name = layer.at("use");
    if (++tuning.depth > 8) {
        throw std::runtime_error("a patch uses itself");
    }
    return Within(name, [&] { return Render(patches.at(name), tuning, dice); });
}

Waveform Synthesiser::RenderNotes(const Description& layer, const Tuning& tuning) const {
    const std::string name = layer.at("play");
    if (!instruments.contains(name)) {
        throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
    }
    const Instrument& instrument = instruments.at(name);
    // The length of a note is independent of the step, so notes longer than a step ring on over
    // the next ones.
    const float length = MemberOr(layer, "length", instrument.length) * tuning.stretch;
    const float step = MemberOr(layer, "step", 0.08f) * tuning.stretch;
    const auto glide = MemberOr(layer, "glide", std::array{0.0f, 0.0f, 1.0f});

    Waveform wave;
    float time = 0.0f;
    float gain = 1.0f;
    for (const std::string& chord : Split(layer.at("notes").get<std::string>(), ' ')) {
        // "A4+C5 . E5" strikes two notes at once, rests for a step, then strikes E5. The rest
        // becomes an empty list, so the loop body is skipped but time and swell still advance.
        for (const std::string& note : Split(chord == "." ? "" : chord, '+')) {
            const float hertz = HertzOf(note) * RatioOfSemitones(tuning.transpose);
            // Only the third glide value is a time, so only it is stretched.
            const Glide bend{glide[0], glide[1], glide[2] * tuning.stretch};
            MixInto(wave, Strike(instrument, hertz, length, bend), FramesOf(time), gain);
        }
        time += step;
        // The swell compounds: 0.5 gives gains of 1, 0.5, 0.25 and so on.
        gain *= MemberOr(layer, "swell", 1.0f);
    }
    return wave;
}

} // namespace gleanwick
