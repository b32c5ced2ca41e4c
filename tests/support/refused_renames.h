#pragma once

#include "engine/io/files.h"

#include <string>
#include <utility>

namespace gleanwick {

/// While it lives, every rename onto a path that ends in `ending` fails with the system's error number `error`, as
/// where the system refuses it.
class RefusedRenames {
public:
    RefusedRenames(std::string ending, int error) {
        Files::InjectFaults(
            [ending = std::move(ending)](Files::Step step, const std::string& path) {
                return step == Files::Step::Rename && path.ends_with(ending);
            },
            error);
    }
    ~RefusedRenames() { Files::InjectFaults({}); }
    RefusedRenames(const RefusedRenames&) = delete;
    RefusedRenames& operator=(const RefusedRenames&) = delete;
};

} // namespace gleanwick
