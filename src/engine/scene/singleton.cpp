/*
 * Turns a mangled type name into a dotted one, Engine::Stage into Engine.Stage, or keeps the
 * mangled name if demangling fails.
 */
#include "engine/scene/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    char* const readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace Engine
