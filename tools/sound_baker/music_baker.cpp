/*
 * Turns a score into a finished music track. Perform has abc2midi and fluidsynth do the playing
 * through scratch files beside the track, Master trims the result and sets its loudness, and
 * VorbisWriter encodes it. The samples stay in memory as two channels of equal length, which the
 * later steps rely on. The track itself is opened last, so a score that fails earlier leaves an
 * existing track as it was.
 */
#include "music_baker.h"

#include "waveform.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gleanwick {
namespace {

namespace fs = std::filesystem;

constexpr float MusicLoudness = -24.0f;
// The highest peak that Master accepts, about -4.4 dB.
constexpr float PeakCeiling = 0.6f;
// The encoder's own scale for variable bit rate, on which 1 is the best.
constexpr float Quality = 0.3f;

using Stereo = std::array<Waveform, 2>;

/// A file beside the track that lasts as long as one step of the work.
struct ScratchFile {
    fs::path path;

    // The path is taken by value, so changing its extension leaves the caller's track alone:
    // "a.ogg" gives "a.log".
    ScratchFile(fs::path track, const char* extension) : path(track.replace_extension(extension)) {}
    // A copy would delete the file while the other still needs it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        // The file may not exist, and a destructor that runs during an exception must not throw
        // another.
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

/// Runs a program to its end and answers all that it printed.
std::string Run(std::vector<std::string> arguments, const fs::path& track) {
    const ScratchFile log(track, ".log");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These pointers reach into arguments, which must not change until the program has been
        // started.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the redirection of the output, so that errors follow it into the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    int status = 0;
    // The program is looked up on the PATH, and waiting makes sense just when it has started.
    const bool ran = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&actions);

    std::string printed;
    // Text holds no zero byte, so this reads the whole log and not just one line.
    std::getline(std::ifstream(log.path), printed, '\0');
    // The status is also non-zero when a signal ended the program.
    if (!ran || status != 0) {
        throw std::runtime_error(fmt::format("{} failed\n{}", arguments[0], printed));
    }
    return printed;
}

Stereo ReadInterleaved(const fs::path& path) {
    std::vector<float> samples(fs::file_size(path) / sizeof(float));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    // Left and right alternate, so four floats make two frames.
    Stereo channels{Waveform(samples.size() / 2), Waveform(samples.size() / 2)};
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        channels[0][i] = samples[2 * i];
        channels[1][i] = samples[2 * i + 1];
    }
    return channels;
}

Stereo Perform(const fs::path& soundFont, const fs::path& score, const fs::path& track) {
    // Both files have to outlive the two programs: the second reads what the first wrote, and
    // ReadInterleaved reads the last result.
    const ScratchFile midi(track, ".mid");
    const ScratchFile raw(track, ".raw");
    // abc2midi reports a bar of the wrong length and still succeeds.
    const std::string remarks = Run({"abc2midi", score, "-o", midi.path}, track);
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(remarks);
    }
    // Raw floats without a header are the form that ReadInterleaved expects.
    std::vector<std::string> command{"fluidsynth", "-niq", "-O", "float", "-T", "raw", "-F", raw.path};
    for (const char* setting : {"dynamic-sample-loading=1", "lock-memory=0", "chorus.active=0", "reverb.room-size=0.6",
                                "reverb.damp=0.45", "reverb.width=0.9", "reverb.level=0.7"}) {
        command.insert(command.end(), {"-o", fmt::format("synth.{}", setting)});
    }
    // The same rate is given to the encoder later; a different one would shift pitch and speed.
    command.insert(command.end(), {"-r", std::to_string(SampleRate), soundFont, midi.path});
    Run(command, track);
    return ReadInterleaved(raw.path);
}

/// A track starts and ends in silence, so that it can follow itself or any other without a click.
void Master(Stereo& channels) {
    const float gain = GainOfDecibels(MusicLoudness - OverallLoudness(channels));
    const float peak = gain * std::max(PeakOf(channels[0]), PeakOf(channels[1]));
    if (peak <= 0.0f) {
        throw std::runtime_error("it makes no sound");
    }
    // A track that peaks too high is refused and not turned down, since it would then be quieter
    // than the loudness set for all music.
    if (peak > PeakCeiling) {
        throw std::runtime_error(fmt::format("its loudest note peaks at {:.1f} dB; soften it", DecibelsOfGain(peak)));
    }
    // The channels are not amplified yet, so the floor is scaled back: with a gain of 2, the 0.001
    // wanted afterwards is 0.0005 here.
    const float floor = GainOfDecibels(-60.0f) / gain;
    // The longer channel decides, which keeps both the same length.
    const std::size_t length = std::max(AudibleLength(channels[0], floor), AudibleLength(channels[1], floor));
    for (Waveform& channel : channels) {
        channel.resize(length);
        Amplify(channel, gain);
        FadeIn(channel, 0.003f);
        FadeOut(channel, 0.8f);
        // The silence is added after the fades, so that they shape the sound itself: 0.1 seconds
        // before it and 0.4 after.
        channel.insert(channel.begin(), FramesOf(0.1f), 0.0f);
        channel.resize(channel.size() + FramesOf(0.4f));
    }
}

/// Writes one stereo Ogg Vorbis file.
class VorbisWriter {
public:
    explicit VorbisWriter(const fs::path& path) : file(path, std::ios::binary) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, SampleRate, Quality) != 0) {
            throw std::runtime_error("the Vorbis encoder does not start");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&encoder, &info);
        vorbis_block_init(&encoder, &block);
        // The file holds a single stream, so any serial number will do.
        ogg_stream_init(&stream, 1);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&stream, &header);
        }
        // A flush ends the page even when it is not full, because in Ogg Vorbis the audio has to
        // begin on a fresh page.
        WritePages(ogg_stream_flush);
    }
    // The encoder points to info and the block to the encoder, so a copied object would refer to
    // the members of another.
    VorbisWriter(const VorbisWriter&) = delete;
    VorbisWriter& operator=(const VorbisWriter&) = delete;
    ~VorbisWriter() {
        // Cleared in the reverse order of their making, so nothing is freed while another part
        // still refers to it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // To be called once for each writer, as it also ends the stream.
    void Write(const Stereo& channels) {
        constexpr std::size_t Chunk = 4096;
        for (std::size_t first = 0; first < channels[0].size(); first += Chunk) {
            const std::size_t count = std::min(Chunk, channels[0].size() - first);
            // The buffers belong to the encoder, which takes them over when Encode reports how
            // many frames were filled.
            float** buffers = vorbis_analysis_buffer(&encoder, static_cast<int>(count));
            std::copy_n(&channels[0][first], count, buffers[0]);
            std::copy_n(&channels[1][first], count, buffers[1]);
            Encode(static_cast<int>(count));
        }
        // Zero frames tell the encoder that the sound is over, so that it hands out its last
        // blocks and marks the end.
        Encode(0);
        WritePages(ogg_stream_flush);
        if (!file.flush()) {
            throw std::runtime_error("the track cannot be written");
        }
    }

private:
    void Encode(int frames) {
        vorbis_analysis_wrote(&encoder, frames);
        // One chunk may complete several blocks or none, and the rest waits in the encoder for the
        // next call.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        WritePages(ogg_stream_pageout);
    }

    // The caller chooses how pages are cut: pageout waits for a full one, while flush also gives
    // out a part-filled one.
    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ofstream file;
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state encoder{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

} // namespace

void BakeMusic(const fs::path& soundFont, const fs::path& score, const fs::path& track) {
    try {
        Stereo channels = Perform(soundFont, score, track);
        Master(channels);
        VorbisWriter(track).Write(channels);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", score.string(), error.what()));
    }
}

} // namespace gleanwick
