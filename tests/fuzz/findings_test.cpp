/*
 * Runs each reader over its own examples and the stored fuzzer inputs, one test per reader, to
 * show that such input does no harm.
 */
#include "engine/io/files.h"
#include "support/hostile_input.h"

namespace gleanwick {
namespace {

class FuzzFindings : public HostileInput, public testing::WithParamInterface<HostileInput::Reader> {};

// What the fuzzer once found lies in findings/<reader>/.
TEST_P(FuzzFindings, AndTheExamplesDoNoHarm) {
    AllowLoggedError("");
    std::vector<std::string> inputs = (this->*GetParam().examples)();
    const std::string folder = fmt::format("{}/fuzz/findings/{}/", GLEANWICK_TESTS_DIR, GetParam().name);
    // A reader without a findings folder still runs its examples.
    for (const std::string& file : Files::IsFolder(folder) ? Files::List(folder) : std::vector<std::string>{}) {
        inputs.push_back(Files::Read(folder + file));
    }
    for (const std::string& input : inputs) {
        (this->*GetParam().feed)(input);
    }
}

// The reader's name becomes part of the test name, so it must be unique and valid there.
INSTANTIATE_TEST_SUITE_P(, FuzzFindings,
                         testing::ValuesIn(HostileInput::Readers().begin(), HostileInput::Readers().end()),
                         [](const auto& reader) { return std::string(reader.param.name); });

} // namespace
} // namespace gleanwick
