#pragma once

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <functional>
#include <string_view>

/// ICU's break iterators, one of each kind, made at its first use in a run, since making one reads its rules afresh.
/// When ICU cannot make one or take a text, that is logged once a run and the callers fall back: every character is
/// then a grapheme of its own, and a line may break after each blank. Main thread only, and one walk of a kind at a
/// time.
namespace gleanwick::BreakIterators {

enum class Kind { Grapheme, Line };

/// The iterator of that kind over `text`, which must outlive the walk; none when ICU cannot make it or take the text.
UBreakIterator* Over(Kind kind, UText& text);
UBreakIterator* Over(Kind kind, std::u16string_view text);

/// How the iterators of this run are made from now on; a test puts in one that fails. `open` answers none when it
/// fails, and then says why in `status`.
using Opener = std::function<UBreakIterator*(Kind kind, UErrorCode& status)>;
void OpenWith(Opener open);

} // namespace gleanwick::BreakIterators
