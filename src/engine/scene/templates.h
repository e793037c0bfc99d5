// Object templates: small functions that fill in an empty object, registered by path.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Template {
    std::string Path;

    // Creation steps wait until this returns, so it can add components and fill in their fields in any order.
    std::function<void(ObjectRef)> Build;
};

// A later template replaces an earlier one of the same path.
void RegisterTemplates(std::initializer_list<Template> templates);
bool HasTemplate(std::string_view path);
std::vector<std::string> TemplatePaths();

// A new instance, named by its path, at the template's own local placement. Throws for an unknown path.
ObjectRef Instantiate(std::string_view path, ObjectRef parent = {});

// The same at a world position, which is in place before the creation steps run.
ObjectRef Instantiate(std::string_view path, Vec3 position, ObjectRef parent = {});

}  // namespace Engine
