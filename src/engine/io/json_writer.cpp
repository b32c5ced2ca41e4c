/*
 * Turns a Json value into text in one recursive pass that appends to a single string. Write picks
 * the form by the value's type, and WriteContainer calls Write again for what it holds, so the
 * nesting of the calls follows the nesting of the document. The count of open containers decides
 * both where lines still break and how far they are indented. ToText uses a new writer for each
 * call, so no depth or text carries over.
 */
#include "engine/io/json.h"

#include "engine/base/utf8.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>

namespace gleanwick {

namespace {

/// Indents the outer levels of a document and writes everything deeper on one line.
class DepthLimitingJsonWriter {
public:
    explicit DepthLimitingJsonWriter(int indentDepth) : maxDepth(indentDepth) {}

    std::string TakeText() { return std::move(text); }

    void Write(const Json& json, bool mayIndent) {
        // With an indentDepth of 2 the root gives 0 + 1 < 2 and is broken into lines, while a
        // container inside it gives 1 + 1 < 2 and is not. The result is handed down as mayIndent,
        // so nothing inside a one-line container can break a line again.
        const bool indented = mayIndent && !json.IsKeptOnOneLine() && currentDepth + 1 < maxDepth;
        if (json.IsObject()) {
            WriteContainer('{', json.AsObject(), '}', indented);
        } else if (json.IsArray()) {
            WriteContainer('[', json.AsArray(), ']', indented);
        } else if (json.IsString()) {
            WriteString(json.AsString());
        } else if (json.IsInteger()) {
            text += fmt::format_int(json.AsInteger()).c_str();
        } else if (json.IsNumber()) {
            WriteReal(json.AsNumber());
        } else if (json.IsBool()) {
            text += json.AsBool() ? "true" : "false";
        } else {
            text += "null";
        }
    }

private:
    void Write(const JsonMember& member, bool indented) {
        WriteString(member.name);
        text += indented ? ": " : ":";
        Write(member.value, indented);
    }

    template <class Entries>
    void WriteContainer(char opening, const Entries& entries, char closing, bool indented) {
        text += opening;
        ++currentDepth;
        for (const auto& entry : entries) {
            if (&entry != entries.data()) {
                text += ',';
            }
            if (indented) {
                BreakLine();
            }
            Write(entry, indented);
        }
        // Lowered before the break, so that the closing bracket lines up with the line that opened
        // it. An empty container gets no break and stays {} or [].
        --currentDepth;
        if (indented && !entries.empty()) {
            BreakLine();
        }
        text += closing;
    }

    void BreakLine() {
        text += '\n';
        text.append(static_cast<std::size_t>(currentDepth) * 2, ' ');
    }

    // JSON has no NaN or infinity, and one such value must not make a whole file unreadable.
    void WriteReal(double real) {
        const double finite = std::isfinite(real) ? real : 0;
        // A real that came from a float gets the float's short digits: 0.1f widened to double
        // would otherwise be written as 0.10000000149011612. The range is tested first because
        // converting a double beyond the range of float is undefined.
        const bool is32Bit = std::abs(finite) <= static_cast<double>(std::numeric_limits<float>::max()) &&
                             static_cast<double>(static_cast<float>(finite)) == finite;
        const std::string digits = is32Bit ? fmt::to_string(static_cast<float>(finite)) : fmt::to_string(finite);
        text += digits;
        // Digits with neither point nor exponent, such as 5, would be read back as an integer, so
        // they become 5.0, while 1e+20 stays as it is.
        if (digits.find_first_of(".e") == std::string::npos) {
            text += ".0";
        }
    }

    // Going through whole characters replaces broken UTF-8, for which the parser would refuse the file.
    void WriteString(std::string_view string) {
        text += '"';
        for (std::size_t offset = 0; offset < string.size();) {
            WriteCharacter(Utf8::Next(string, offset));
        }
        text += '"';
    }

    void WriteCharacter(char32_t character) {
        if (character == '\n') {
            text += "\\n";
        } else if (character < 0x20) {
            fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(character));
        } else {
            if (character == '"' || character == '\\') text += '\\';
            Utf8::Append(text, character);
        }
    }

    std::string text;
    int maxDepth;
    int currentDepth = 0;
};

} // namespace

std::string Json::ToText(int indentDepth) const {
    DepthLimitingJsonWriter writer(indentDepth);
    writer.Write(*this, true);
    return writer.TakeText();
}

} // namespace gleanwick
