/*
 * Turns an .iso file into a tree of statements, and then one statement's text into a verb, values
 * and options. ParseIso works by lines and braces and keeps each statement's text as it stands.
 * IsoWords splits that text for a given turn, so one statement can give other values on another
 * turn. Numbers stay as words until they are asked for, so a bad one throws when it is read and
 * not when the file is parsed.
 */
#include "iso_script.h"

#include "source.h"

#include <fmt/format.h>

#include <sstream>
#include <utility>

namespace gleanwick {

namespace {

// A number, or a sum of them such as "2-.1", which lets a part measure from its arguments.
float ParseSum(const std::string& word) {
    // For "2-.1", strtof reads 2 and stops at the minus, then reads -.1 with its sign, which gives
    // 1.9. An empty word sums to 0.
    float sum = 0;
    for (const char* next = word.c_str(); *next != '\0';) {
        char* end = nullptr;
        sum += std::strtof(next, &end);
        if (end == next) throw std::runtime_error(word + " is not a number");
        next = end;
    }
    return sum;
}

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::vector<IsoStatement> ParseIso(const std::filesystem::path& file) {
    // A stack of open blocks: open[0] is a nameless root that gathers the top level, and the back
    // is the innermost brace.
    std::vector<IsoStatement> open(1);
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        line = Trimmed(line);
        // Markup is kept whole, because a '#', ';' or brace inside it would otherwise be read as
        // syntax.
        if (line.starts_with('<')) {
            open.back().body.push_back({place, line});
            continue;
        }
        std::string text;
        // The added ';' ends a statement with its line, so that only a brace can carry it further.
        for (const char letter : line.substr(0, line.find('#')) + ';') {
            if (letter == '{') {
                open.push_back({place, Trimmed(std::exchange(text, ""))});
            } else if (letter != ';' && letter != '}') {
                text += letter;
            } else if (!Trimmed(text).empty()) {
                // A '}' also lands here first, so in "x { a }" the a joins the body of x before x
                // is closed.
                open.back().body.push_back({place, Trimmed(std::exchange(text, ""))});
            }
            if (letter != '}') continue;
            if (open.size() == 1) throw std::runtime_error(place + ": nothing to close");
            // The finished block has to move into its parent before the pop destroys it.
            open[open.size() - 2].body.push_back(std::move(open.back()));
            open.pop_back();
        }
    }
    if (open.size() > 1) throw std::runtime_error(open.back().place + ": the brace is never closed");
    return std::move(open[0].body);
}

IsoWords::IsoWords(std::string_view text, int turn) {
    for (const std::string& word : Split(text)) {
        const std::vector<std::string> choices = Split(word, "/");
        const std::size_t equals = word.find('=');
        if (verb.empty()) {
            verb = word;
        } else if (equals != std::string::npos) {
            options[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (word == "bare" || word == "thin" || word == "lit") {
            // The empty entry is enough for Has to find the flag.
            options[word];
        } else if (!choices.empty()) {
            // For "a/b/c", turn 4 picks 4 % 3 = 1, which is b. A word without a slash is its own
            // single choice.
            values.push_back(choices[turn % choices.size()]);
        }
    }
}

const std::string& IsoWords::Value(std::size_t index) const {
    if (index >= values.size()) throw std::runtime_error(verb + " needs more values");
    return values[index];
}

float IsoWords::Number(std::size_t index) const {
    return ParseSum(Value(index));
}

void IsoWords::Expect(std::size_t count) const {
    if (values.size() != count) throw std::runtime_error(fmt::format("{} needs {} values", verb, count));
}

float IsoWords::Option(const std::string& option, float fallback) const {
    return Has(option) ? ParseSum(options.at(option)) : fallback;
}

const std::string& IsoWords::Option(const std::string& option, const std::string& fallback) const {
    return Has(option) ? options.at(option) : fallback;
}

std::string IsoColor(const std::string& word) {
    static const std::map<std::string, std::string> palette{
        {"ink", "#4a3340"},  {"cream", "#fff6e5"}, {"paper", "#f7e6c8"},    {"rose", "#e9858b"},  {"coral", "#f29e6d"},
        {"gold", "#f6c85f"}, {"sage", "#93bf8f"},  {"teal", "#58a8a6"},     {"sky", "#8fc4e3"},   {"lilac", "#b39bd6"},
        {"wood", "#d29a62"}, {"plum", "#7b5477"},  {"darkwood", "#96603f"}, {"white", "#ffffff"}, {"none", "none"}};
    if (const auto named = palette.find(word); named != palette.end()) return named->second;
    if (!ParseHexColor(word)) throw std::runtime_error(word + " is not a colour");
    return "#" + word;
}

} // namespace gleanwick
