if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 frees temporaries inside co_await twice. Use Clang 19, or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Wimplicit-fallthrough)
# Fused multiply-add would make a seeded run differ between machines.
add_compile_options(-ffp-contract=off)

if(GLEANWICK_WERROR)
    add_compile_options(-Werror)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Lets ccache reuse precompiled headers.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # std::stable_sort of libstdc++ 12 calls a deprecated function, and Clang blames the caller.
    add_compile_options(-Wno-deprecated-declarations)
endif()

# Settings of the engine, the game and the tests. The bakers go without: sanitizers would only slow them down.
add_library(gleanwick_options INTERFACE)
target_compile_definitions(gleanwick_options INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(GLEANWICK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_compile_options(gleanwick_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(gleanwick_options INTERFACE ${sanitizers})
endif()

set(GLEANWICK_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)
