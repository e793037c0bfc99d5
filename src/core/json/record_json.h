// Reads and writes plain records as JSON. A record takes part by listing its stored members, in stored order:
//
//     void Fields(auto& field, Pet& pet) { field("Name", pet.Name); field("Age", pet.Age); }
//
// Reading ignores unknown keys, leaves absent ones at their defaults and throws on a value of the wrong kind.
// This header is costly to compile: include it from source files and from other *_fields.h headers only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/device/json_nesting.h"

namespace Tessimar::RecordJson {

using Json = nlohmann::ordered_json;

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

// A map, or a list of pairs that keeps its order; either is stored as an object.
template <class T>
concept Keyed = requires {
    typename T::value_type::second_type;
};

inline void Expect(bool holds, std::string_view kind, const Json& found) {
    if (!holds) {
        throw std::runtime_error(fmt::format("expected {}, found {}", kind, found.type_name()));
    }
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(const Json& object, const char* key, T& member) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    try {
        Read(*found, member);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (IsA<T, std::basic_string>) {
        value = json.is_null() ? T() : json.get<T>();
    } else if constexpr (IsA<T, std::optional>) {
        json.is_null() ? value.reset() : Read(json, value.emplace());
    } else if constexpr (IsA<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (Keyed<T>) {
        Expect(json.is_object() || json.is_null(), "an object", json);
        value.clear();
        for (const auto& entry : json.items())
            Read(entry.value(), value.insert(value.end(), typename T::value_type(entry.key(), {}))->second);
    } else if constexpr (IsA<T, std::vector>) {
        Expect(json.is_array() || json.is_null(), "a list", json);
        value.clear();
        for (const Json& element : json) {
            Read(element, value.emplace_back());
        }
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
        Expect(json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>()), "a 32-bit integer", json);
        value = static_cast<T>(json.get<int>());
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = json.get<T>();
    } else {
        Expect(json.is_object(), "an object", json);
        auto field = [&](const char* key, auto& member) { ReadMember(json, key, member); };
        Fields(field, value);
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (IsA<T, std::optional> || IsA<T, std::shared_ptr>) {
        return value ? Write(*value) : Json();
    } else if constexpr (Keyed<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = Write(element);
        return object;
    } else if constexpr (IsA<T, std::vector>) {
        Json list = Json::array();
        for (const auto& element : value) {
            list.push_back(Write(element));
        }
        return list;
    } else if constexpr (std::is_same_v<T, float>) {
        // Widened as it is, 0.9f would be written 0.8999999761581421.
        return std::isfinite(value) ? Json::parse(fmt::to_string(value)) : Json(0);
    } else if constexpr (std::is_scalar_v<T> || IsA<T, std::basic_string>) {
        return value;
    } else {
        Json object = Json::object();
        auto field = [&](const char* key, const auto& member) { object[key] = Write(member); };
        // One list of members serves both directions, so it takes the record as changeable.
        Fields(field, const_cast<T&>(value));
        return object;
    }
}

// Throws for a text that nests deeper than any record.
template <class T>
T Parse(std::string_view text) {
    Engine::JsonNesting::Require(text);
    T value{};
    Read(Json::parse(text), value);
    return value;
}

template <class T>
std::string Print(const T& value, bool isPretty = false) {
    return Write(value).dump(isPretty ? 2 : -1);
}

}  // namespace Tessimar::RecordJson
