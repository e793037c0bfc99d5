/*
 * Holds every term's two texts in memory and picks one by the current language. Load fills the
 * table and takes the language from the preferences, so those must be loaded first; it raises no
 * LanguageChanged.
 */
#include "engine/device/localization.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/files.h"

namespace Engine::Localization {
namespace {

constexpr const char* LanguageKey = "Language";

struct Translations {
    std::string InEnglish, InChinese;
};

std::map<std::string, Translations, std::less<>> terms;
std::string language(English);

// Only an exact match selects Chinese: "zh-Hant" or "de" both give English.
std::string Supported(std::string_view wanted) {
    return std::string(wanted == Chinese ? Chinese : English);
}

void LoadFile(const std::string& path) {
    const auto table = nlohmann::json::parse(Files::Read(path, Files::LargestAsset).value());
    // The first definition of a term stays. A term that lacks either text throws, which ends this
    // file's loading but keeps the terms already added.
    for (const auto& [term, texts] : table.items())
        if (!terms.try_emplace(term, Translations{texts.at(English), texts.at(Chinese)}).second)
            Log::Error("the term \"{}\" is defined twice", term);
}

}  // namespace

std::string Translate(std::string_view term) {
    const auto entry = terms.find(term);
    if (entry != terms.end()) return language == Chinese ? entry->second.InChinese : entry->second.InEnglish;
    Log::Error("there is no text for the term \"{}\"", term);
    return std::string(term);
}

bool HasTerm(std::string_view term) {
    return terms.contains(term);
}

const std::string& Language() {
    return language;
}

void SetLanguage(std::string_view wanted) {
    // Stored even when the language stays the same, so that a choice equal to the device's
    // language is remembered too.
    Preferences::SetString(LanguageKey, Supported(wanted));
    if (Supported(wanted) == language) return;
    language = Supported(wanted);
    LanguageChanged().Raise();
}

Event<>& LanguageChanged() {
    static StaticEvent<> event;
    return event;
}

void Load() {
    language = Supported(Preferences::GetString(LanguageKey, Device::Info().Language));
    terms.clear();
    for (const std::string& path : Files::List(Device::Info().AssetFolder + "/text"))
        Guarded(path, [&] { LoadFile(path); });
}

}  // namespace Engine::Localization
