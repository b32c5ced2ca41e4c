#pragma once

#include <filesystem>

namespace gleanwick {

/// Synthesises every event of a bank into `index` (JSON) and, beside it, a ".pcm" file of all their samples.
void BakeBank(const std::filesystem::path& library, const std::filesystem::path& bank,
              const std::filesystem::path& index);

} // namespace gleanwick
