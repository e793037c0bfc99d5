/*
 * Maps paths to builder functions and makes objects from them. Both forms of Instantiate go
 * through Make, which creates an empty object and has the builder fill it in during a
 * Stage::Build. When a builder instantiates another template, the creation steps of both wait for
 * the outermost build to end.
 */
#include "engine/scene/templates.h"

#include <map>
#include <optional>

#include "engine/process_state.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

// std::less<> lets a string_view be looked up without making a string of it.
std::map<std::string, std::function<void(ObjectRef)>, std::less<>> builders;
const ProcessState::Resets resets([] { builders.clear(); });

ObjectRef Make(std::string_view path, std::optional<Vec3> position, ObjectRef parent) {
    const auto entry = builders.find(path);
    if (entry == builders.end()) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));

    const ObjectRef object = GameObject::Create(entry->first, parent);
    Stage::Build([&] {
        entry->second(object);
        // After the builder, so that a given position overrides the one the template set.
        if (position) object->SetPosition(*position);
    });
    return object;
}

}  // namespace

void RegisterTemplates(std::initializer_list<Template> templates) {
    for (const Template& entry : templates) builders[entry.Path] = entry.Build;
}

bool HasTemplate(std::string_view path) {
    return builders.contains(path);
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : builders) paths.push_back(entry.first);
    return paths;
}

ObjectRef Instantiate(std::string_view path, ObjectRef parent) {
    return Make(path, std::nullopt, parent);
}

ObjectRef Instantiate(std::string_view path, Vec3 position, ObjectRef parent) {
    return Make(path, position, parent);
}

}  // namespace Engine
