#pragma once

namespace gleanwick {

/// Asks the system to back the heap with large pages. Pictures and a software driver's buffers otherwise cost
/// thousands of page faults, which is a third of the time that starting takes. The threads share a few heaps, so that
/// the game starts in a limited address space too.
void UseLargeHeapPages();

} // namespace gleanwick
