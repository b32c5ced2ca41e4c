/*
 * Demangles with the C++ ABI's own function and strips the prefixes wherever they stand, so also
 * inside template arguments.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace gleanwick {

std::string ReadableTypeName(const char* mangled) {
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : mangled;
    // The buffer comes from `malloc`; it is null when demangling failed, which `free` accepts.
    std::free(demangled);
    for (const std::string_view prefix : {"gleanwick::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

} // namespace gleanwick
