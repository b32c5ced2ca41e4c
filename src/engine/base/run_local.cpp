#include "engine/base/run_local.h"

#include <vector>

namespace gleanwick {
namespace {

struct Made {
    void* object;
    void (*reset)(void*);
};

std::vector<Made>& MadeThisRun() {
    static auto* made = new std::vector<Made>; // Never destroyed: static destructors may still reach it.
    return *made;
}

} // namespace

void detail::ResetAtEndOfRun(void* object, void (*reset)(void*)) {
    MadeThisRun().push_back({object, reset});
}

void EndRun() {
    // A destructor may make another value, which then goes next.
    while (!MadeThisRun().empty()) {
        const Made last = MadeThisRun().back();
        MadeThisRun().pop_back();
        last.reset(last.object);
    }
}

} // namespace gleanwick
