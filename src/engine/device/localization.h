// Texts by term, from assets/text, in the language the player chose.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Engine::Localization {

inline constexpr std::string_view English = "en", Chinese = "zh-Hans";

// A missing term is an error, and gives the term itself.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);

// The term's translation with "{0}", "{1}"... filled in.
template <class... Args>
std::string TranslateWith(std::string_view term, const Args&... args) {
    return fmt::format(fmt::runtime(Translate(term)), args...);
}

// The device's language until one is set; the choice is remembered.
const std::string& Language();
void SetLanguage(std::string_view language);
Event<>& LanguageChanged();

// For the runtime.
void Load();

}  // namespace Engine::Localization
