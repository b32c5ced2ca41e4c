#pragma once

#include <string>
#include <typeinfo>

namespace gleanwick {

/// The name of a type as written in the source, without our namespace, from the name that `typeid` gives.
std::string ReadableTypeName(const char* mangled);

template <class T>
std::string TypeNameOf(const T& object) {
    return ReadableTypeName(typeid(object).name());
}

} // namespace gleanwick
