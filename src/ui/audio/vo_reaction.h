#pragma once

namespace gleanwick {

/// The kind of vocal reaction; voice events take its number as the parameter "VO_Reaction".
enum class VO_Reaction { Thinking = 0, Excited = 1, Idle = 2, Cutscene = 3 };

} // namespace gleanwick
