// Reads and writes plain records as JSON. A record takes part by listing its stored members, in stored order:
//
//     void Fields(auto& field, Pet& pet) { field("Name", pet.Name); field("Age", pet.Age); }
//
// Reading ignores unknown keys, leaves absent ones at their defaults and throws on a value of the wrong kind. Parsing
// a text drops what reading would ignore as it goes, and can cut lists short (see Cuts), so that a file padded with
// rows or keys costs no more memory than what is kept of it.
// This header is costly to compile: include it from source files and from other *_fields.h headers only.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    // A value that the parse dropped is as good as absent.
    if (found == object.end() || found->is_discarded()) {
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

// How much of a list a parse keeps: at most `Most` elements, and of those only the rows that `Takes` accepts (each
// seen whole, in order, until `Most` are kept). A row that is not kept is dropped as soon as it has been parsed.
// `Starts` is told as each list under the key begins: where a key comes twice, what is read is the last.
// A forgiving cut drops what is of the wrong kind instead of refusing the text: an element that is a list or record
// where the list holds plain values, and the list itself when it is given as anything else (which then reads as
// empty). `Takes` then sees each plain element too, so that it can drop those of the wrong kind.
struct ListCut {
    std::size_t Most = std::numeric_limits<std::size_t>::max();
    std::function<bool(const Json& row)> Takes;
    std::function<void()> Starts;
    bool IsForgiving = false;
};

// By the key that holds the list, wherever it lies; "" for the whole text.
using Cuts = std::map<std::string, ListCut, std::less<>>;

// What a type reads: a plain value, a list or keyed map of elements, or a record with its members.
struct Shape {
    enum class Kind { Value, List, Keyed, Record };
    Kind Is = Kind::Value;
    const Shape* Element = nullptr;
    std::map<std::string, const Shape*, std::less<>> Members;
};

template <class T>
const Shape& ShapeOf() {
    if constexpr (IsA<T, std::optional>) {
        return ShapeOf<typename T::value_type>();
    } else if constexpr (IsA<T, std::shared_ptr>) {
        return ShapeOf<typename T::element_type>();
    } else {
        static const Shape shape = [] {
            Shape made;
            if constexpr (IsA<T, std::basic_string> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            } else if constexpr (Keyed<T>) {
                made.Is = Shape::Kind::Keyed;
                made.Element = &ShapeOf<typename T::value_type::second_type>();
            } else if constexpr (IsA<T, std::vector>) {
                made.Is = Shape::Kind::List;
                made.Element = &ShapeOf<typename T::value_type>();
            } else {
                made.Is = Shape::Kind::Record;
                T record{};
                auto field = [&](const char* key, auto& member) {
                    made.Members[key] = &ShapeOf<std::remove_cvref_t<decltype(member)>>();
                };
                Fields(field, record);
            }
            return made;
        }();
        return shape;
    }
}

// Follows the parser through the text, and tells it what to drop: the keys that the shape lacks, the elements beyond
// a list's cut and the rows that the cut does not take. A container where the shape wants another kind of value is
// refused at once, as reading it would be.
class Pruner {
public:
    Pruner(const Shape& root, const Cuts& cuts) : _root(root), _cuts(cuts) {}

    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        Frame* parent = depth > 0 && std::cmp_less_equal(depth, _frames.size()) ? &_frames[depth - 1] : nullptr;
        switch (event) {
            case Event::key: return parent ? OnKey(*parent, parsed.get_ref<const std::string&>()) : true;
            case Event::value: return parent ? OnValue(*parent, parsed) : true;
            case Event::object_start:
            case Event::array_start: return OnStart(depth, parent, event == Event::array_start);
            case Event::object_end: return OnObjectEnd(parent, parsed);
            case Event::array_end: return true;
        }
        return true;
    }

private:
    struct Frame {
        const Shape* Expected = nullptr;  // null where anything goes, as in what is dropped anyway
        const ListCut* Cut = nullptr;
        std::size_t Taken = 0;
        const Shape* Next = nullptr;  // the shape of the member whose key came last
        const ListCut* NextCut = nullptr;
    };

    bool OnKey(Frame& frame, const std::string& key) {
        frame.Next = nullptr;
        frame.NextCut = nullptr;
        if (!frame.Expected) return true;
        if (frame.Expected->Is == Shape::Kind::Keyed) {
            frame.Next = frame.Expected->Element;
            return Counts(frame);
        }
        const auto member = frame.Expected->Members.find(key);
        if (member == frame.Expected->Members.end()) return false;
        frame.Next = member->second;
        const auto cut = _cuts.find(key);
        frame.NextCut = cut == _cuts.end() ? nullptr : &cut->second;
        return true;
    }

    bool OnValue(Frame& parent, const Json& parsed) {
        if (IsList(parent)) {
            const ListCut* cut = parent.Cut;
            if (cut && cut->IsForgiving && cut->Takes && !cut->Takes(parsed)) return false;
            return Counts(parent);
        }
        // A forgiving list given as a plain value.
        const bool isListWanted = parent.Next && parent.Next->Is == Shape::Kind::List;
        return !(isListWanted && parent.NextCut && parent.NextCut->IsForgiving && !parsed.is_null());
    }

    bool OnStart(int depth, Frame* parent, bool isList) {
        const Shape* shape = &_root;
        const auto rootCut = _cuts.find("");
        const ListCut* cut = rootCut == _cuts.end() ? nullptr : &rootCut->second;
        bool isTaken = true;
        bool isForgiven = cut && cut->IsForgiving;
        if (parent && IsList(*parent)) {
            shape = parent->Expected->Element;
            cut = nullptr;
            isForgiven = parent->Cut && parent->Cut->IsForgiving;
            isTaken = !(isForgiven && shape && !IsWanted(*shape, isList)) && Counts(*parent);
        } else if (parent) {
            shape = parent->Next;
            cut = parent->NextCut;
            isForgiven = cut && cut->IsForgiving;
        }
        if (isTaken && shape && isForgiven && !IsWanted(*shape, isList)) isTaken = false;
        _frames.resize(depth);
        _frames.push_back({isTaken ? shape : nullptr, isTaken ? cut : nullptr});
        if (!isTaken || !shape) return isTaken;
        if (cut && cut->Starts) cut->Starts();
        const bool wantsList = shape->Is == Shape::Kind::List;
        const bool wantsObject = shape->Is == Shape::Kind::Record || shape->Is == Shape::Kind::Keyed;
        if (!IsWanted(*shape, isList)) {
            const char* wanted = wantsList ? "a list" : wantsObject ? "an object" : "a value";
            throw std::runtime_error(fmt::format("expected {}, found {}", wanted, isList ? "a list" : "an object"));
        }
        return true;
    }

    bool OnObjectEnd(Frame* parent, const Json& parsed) {
        if (!parent || !IsList(*parent) || !parent->Cut || !parent->Cut->Takes) return true;
        if (parent->Cut->Takes(parsed)) return true;
        --parent->Taken;
        return false;
    }

    static bool IsList(const Frame& frame) { return frame.Expected && frame.Expected->Is == Shape::Kind::List; }

    // Whether a list, or else a record, is what the shape wants there.
    static bool IsWanted(const Shape& shape, bool isList) {
        if (isList) return shape.Is == Shape::Kind::List;
        return shape.Is == Shape::Kind::Record || shape.Is == Shape::Kind::Keyed;
    }

    // Counts one more element of a list or keyed map, unless its cut is full.
    static bool Counts(Frame& frame) {
        if (!frame.Cut) return true;
        if (frame.Taken >= frame.Cut->Most) return false;
        ++frame.Taken;
        return true;
    }

    const Shape& _root;
    const Cuts& _cuts;
    std::vector<Frame> _frames;
};

// Throws for a text that nests deeper than any record.
template <class T>
T Parse(std::string_view text, const Cuts& cuts = {}) {
    Engine::JsonNesting::Require(text);
    T value{};
    Pruner pruner(ShapeOf<T>(), cuts);
    Read(Json::parse(text, std::ref(pruner)), value);
    return value;
}

template <class T>
std::string Print(const T& value, bool isPretty = false) {
    return Write(value).dump(isPretty ? 2 : -1);
}

}  // namespace Tessimar::RecordJson
