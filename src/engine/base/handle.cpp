/*
 * Reports the use of an empty handle as a logic error with a readable type name.
 */
#include "engine/base/handle.h"

#include "engine/base/type_name.h"

#include <stdexcept>

namespace gleanwick {

void detail::ThrowEmptyHandle(const char* typeName) {
    throw std::logic_error("Used an empty handle (" + ReadableTypeName(typeName) + ")");
}

} // namespace gleanwick
