/*
 * Runs the game in its window in real time and measures what this costs the game and the X server
 * that shows it. The loop first lets the game settle, then takes CPU times and drawing counts as a
 * baseline, and takes them again at the end; the figures are the differences over the time
 * between. The X server is found by searching the processes in /proc for one that serves the
 * display in DISPLAY. Frames are timed without the rest that follows them.
 */
#include "window_bench.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "first_frame.h"

#include <dirent.h>
#include <fstream>
#include <unistd.h>

namespace gleanwick {
namespace {

/// A hitch must not make the game leap ahead, as in the game's own loop.
constexpr float LongestFrame = 1.0f / 3;

std::vector<std::string> CommandLine(const std::string& pid) {
    std::ifstream file("/proc/" + pid + "/cmdline");
    std::vector<std::string> words;
    // The kernel separates the arguments with null characters. A process that has ended, or a
    // kernel thread, gives no words.
    for (std::string word; std::getline(file, word, '\0');)
        words.push_back(word);
    return words;
}

// The X server that shows the display the game is on, by its name and its display's number.
pid_t ServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display) throw std::runtime_error("There is no DISPLAY to measure the X server of");
    // Keeps the colon, as in ":99", because the server has its display in that form among its
    // arguments.
    const std::string number = std::string(display).substr(std::string(display).find(':'));
    DIR* processes = opendir("/proc");
    pid_t found = 0;
    for (dirent* entry = nullptr; !found && (entry = readdir(processes));) {
        const std::string pid = entry->d_name;
        // Only entries made up of digits are processes.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::vector<std::string> words = CommandLine(pid);
        if (words.empty()) continue;
        // A name without a slash stays whole, since npos + 1 is 0.
        const std::string name = words[0].substr(words[0].rfind('/') + 1);
        // Whole words are compared, so display ":1" is not mistaken for ":10".
        if ((name == "Xvfb" || name == "Xorg" || name == "X") && std::ranges::count(words, number) > 0) {
            found = std::stoi(pid);
        }
    }
    closedir(processes);
    if (!found) throw std::runtime_error(fmt::format("No X server of display {} was found", display));
    return found;
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is read up to its unit: "204800 kB" gives 200. The field must be passed with
        // its colon, and one that is not found gives 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

} // namespace

void ForgetPeakMemory() {
    // Writing 5 here makes Linux set the peak, VmHWM, back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

PictureCounts PictureCounts::Between(const Graphics::Counts& before, const Graphics::Counts& after) {
    PictureCounts counts{.pictures = static_cast<double>(after.pictures - before.pictures)};
    const auto perPicture = [&](std::int64_t Graphics::Counts::* count) {
        // Averages over the pictures, while `pictures` itself stays a total. Without any picture
        // the divisor is 1.
        return static_cast<double>(after.*count - before.*count) / std::max(counts.pictures, 1.0);
    };
    counts.drawnPixels = perPicture(&Graphics::Counts::pixelsDrawn);
    counts.shownPixels = perPicture(&Graphics::Counts::pixelsShown);
    counts.drawCalls = perPicture(&Graphics::Counts::drawCalls);
    counts.triangles = perPicture(&Graphics::Counts::triangles);
    counts.boxes = perPicture(&Graphics::Counts::boxes);
    return counts;
}

LoopFigures MeasureLoop(Engine& engine, const std::function<void()>& beforeFrame, std::chrono::seconds settling) {
    using Clock = std::chrono::steady_clock;
    // Looked up before the clock starts, so that the search does not use up settling time.
    const pid_t server = ServerPid();
    const Clock::time_point begin = Clock::now();
    const Clock::time_point measured = begin + settling;
    const Clock::time_point end = measured + IdleSpan;
    bool isMeasuring = false;
    double gameBefore = 0;
    double serverBefore = 0;
    Graphics::Counts countsBefore;
    LoopFigures figures;
    Clock::time_point frameStart = begin;
    for (Clock::time_point now = begin; now < end; now = Clock::now()) {
        // Entered once, at the first frame after settling.
        if (!isMeasuring && now >= measured) {
            isMeasuring = true;
            gameBefore = CpuSeconds(getpid());
            serverBefore = CpuSeconds(server);
            countsBefore = Graphics::Counted();
        }
        // The first frame gets 0 and one after a pause of 2 seconds gets a third of a second.
        const float deltaTime = std::min(std::chrono::duration<float>(now - frameStart).count(), LongestFrame);
        frameStart = now;
        beforeFrame();
        Graphics::Shown shown;
        const auto frame = [&] {
            engine.Step(deltaTime);
            shown = Graphics::ShowFrame();
        };
        if (isMeasuring) {
            figures.frames.Time(frame);
        } else {
            frame();
        }
        // Outside the sample, so resting does not lengthen the frame times.
        Graphics::Rest(shown);
    }
    // Measured up to now, because the last frame and its rest may run past `end`.
    const double seconds = std::chrono::duration<double>(Clock::now() - measured).count();
    figures.gamePercent = (CpuSeconds(getpid()) - gameBefore) / seconds * 100;
    figures.serverPercent = (CpuSeconds(server) - serverBefore) / seconds * 100;
    const Graphics::Counts counts = Graphics::Counted();
    figures.perPicture = PictureCounts::Between(countsBefore, counts);
    figures.picturesPerSecond = figures.perPicture.pictures / seconds;
    // Frames and pictures are counted apart: 300 frames with 50 pictures in 5 seconds give 60 and
    // 10 a second.
    figures.framesPerSecond = static_cast<double>(counts.frames - countsBefore.frames) / seconds;
    figures.peakMegabytes = PeakMegabytes();
    return figures;
}

} // namespace gleanwick
