/*
 * Keeps one ICU iterator per kind in a cache and points it at each caller's text. Over gets the
 * iterator from Made and sets the text on it; if either step fails, Failed logs it once per kind
 * and answers null. Both overloads share the cached iterator, so a second call for the same kind
 * takes it away from a walk that is still going on.
 */
#include "engine/base/break_iterators.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"

#include <array>
#include <memory>

namespace gleanwick {
namespace {

using Kind = BreakIterators::Kind;

struct Close {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Opened without a text, which Over sets before each walk.
UBreakIterator* OpenFromIcu(Kind kind, UErrorCode& status) {
    return ubrk_open(kind == Kind::Grapheme ? UBRK_CHARACTER : UBRK_LINE, "", nullptr, 0, &status);
}

struct Cache {
    BreakIterators::Opener open = OpenFromIcu;
    std::array<std::unique_ptr<UBreakIterator, Close>, 2> iterators;
    std::array<bool, 2> isTried{};
    // Kept apart from isTried because a text can be refused even when the iterator was made.
    std::array<bool, 2> isReported{};
};

RunLocal<Cache> cache;

std::size_t IndexOf(Kind kind) {
    return kind == Kind::Grapheme ? 0 : 1;
}

/// Logs the first failure of a kind in a run, and answers none.
UBreakIterator* Failed(Kind kind, UErrorCode status) {
    if (!std::exchange(cache->isReported[IndexOf(kind)], true)) {
        Log::Warning("ICU cannot find {} ({}), so {}", kind == Kind::Grapheme ? "graphemes" : "line breaks",
                     u_errorName(status),
                     kind == Kind::Grapheme ? "each character counts as one" : "lines break after blanks only");
    }
    return nullptr;
}

/// The iterator of that kind, made when first asked for; none when it cannot be made.
UBreakIterator* Made(Kind kind, UErrorCode& status) {
    const std::size_t at = IndexOf(kind);
    // Marked before the attempt, so a failed open is not repeated for every later text.
    if (!std::exchange(cache->isTried[at], true)) {
        std::unique_ptr<UBreakIterator, Close> made(cache->open(kind, status));
        if (U_FAILURE(status)) made.reset();
        // An opener that answers none but gives no reason must still leave a failure for Over to
        // see.
        if (!made && U_SUCCESS(status)) status = U_INTERNAL_PROGRAM_ERROR;
        cache->iterators[at] = std::move(made);
    } else if (!cache->iterators[at]) {
        // The first try has already logged its own status, so this code only marks the call as
        // failed.
        status = U_INTERNAL_PROGRAM_ERROR;
    }
    return cache->iterators[at].get();
}

} // namespace

UBreakIterator* BreakIterators::Over(Kind kind, UText& text) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator = Made(kind, status);
    if (iterator) ubrk_setUText(iterator, &text, &status);
    return U_SUCCESS(status) && iterator ? iterator : Failed(kind, status);
}

UBreakIterator* BreakIterators::Over(Kind kind, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator = Made(kind, status);
    if (iterator)
        ubrk_setText(iterator, reinterpret_cast<const UChar*>(text.data()), static_cast<std::int32_t>(text.size()),
                     &status);
    return U_SUCCESS(status) && iterator ? iterator : Failed(kind, status);
}

// Replacing the whole cache closes the old iterators and clears the flags, so the next use tries
// the new opener and may log again.
void BreakIterators::OpenWith(Opener open) {
    *cache = {};
    cache->open = std::move(open);
}

} // namespace gleanwick
