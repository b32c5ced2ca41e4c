/*
 * Fixes the number of each pronoun choice, with NonBinary as zero.
 */
#pragma once

namespace gleanwick {

enum class PlayerPronouns { NonBinary = 0, Female = 1, Male = 2 };

} // namespace gleanwick
