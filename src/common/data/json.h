// JSON text to and from objects: a type takes part through its `to_json` and `from_json`. This header is heavy, so
// only .cpp files include it.
#pragma once

#include <nlohmann/json.hpp>

#include "common/data/data_helper.h"
#include "common/time/date_time.h"

namespace Quorvane {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const DateTime& time);
void from_json(const Json& json, DateTime& time);

// Reads one member of an object, and leaves `value` as it is when the member is absent. Only a text may be null.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    if (!object.is_object()) throw std::invalid_argument("a JSON object is expected");
    const auto member = object.find(name);
    if (member == object.end() || (std::same_as<T, std::string> && member->is_null())) return;
    member->get_to(value);
}

// Reads a tuple, which is stored as an object of "Item1", "Item2" and so on. An item that is absent is zero.
template <class... T>
void ReadItems(const Json& object, T&... items) {
    int position = 0;
    (ReadMember(object, ("Item" + std::to_string(++position)).c_str(), items = T{}), ...);
}

}  // namespace Quorvane

namespace Quorvane::Utils {

// Text that is not valid JSON for the type throws. An empty text and "null" give no value.
class IJson {
public:
    virtual ~IJson() = default;

    virtual std::string ToJson(const Json& data, bool isPretty) = 0;
    virtual Json ParseTree(const std::string& text) = 0;
    virtual void SaveJson(const Json& data, const std::string& filePath, bool isPretty) = 0;
    virtual Json LoadTree(const std::string& filePath) = 0;

    template <class T>
    std::optional<T> ParseJson(const std::string& text) {
        return Convert<T>(ParseTree(text));
    }

    template <class T>
    std::optional<T> LoadJson(const std::string& filePath) {
        return Convert<T>(LoadTree(filePath));
    }

private:
    template <class T>
    static std::optional<T> Convert(const Json& tree) {
        return tree.is_null() ? std::nullopt : std::optional<T>(tree.get<T>());
    }
};

// Forwards to the injected implementation; without one it logs an error and gives nothing.
class JsonHelper final : public Common::Singleton<JsonHelper>, public IJson, public Common::IInject<IJson> {
public:
    void Inject(std::shared_ptr<IJson> implementation) override { json = std::move(implementation); }

    std::string ToJson(const Json& data, bool isPretty) override;
    Json ParseTree(const std::string& text) override;
    void SaveJson(const Json& data, const std::string& filePath, bool isPretty) override;
    Json LoadTree(const std::string& filePath) override;

private:
    bool CanRun(std::string_view operation) const;

    std::shared_ptr<IJson> json;
};

}  // namespace Quorvane::Utils

namespace OstraCommon::Wrapper {

class ConcreteJson final : public Quorvane::Utils::IJson {
public:
    std::string ToJson(const Quorvane::Json& data, bool isPretty) override;
    Quorvane::Json ParseTree(const std::string& text) override;
    void SaveJson(const Quorvane::Json& data, const std::string& filePath, bool isPretty) override;
    Quorvane::Json LoadTree(const std::string& filePath) override;
};

}  // namespace OstraCommon::Wrapper

namespace Quorvane::Data {

template <class T>
std::optional<T> IDataAgent::GetObject(const std::string& key) {
    const std::string text = GetString(key, "");
    return text.empty() ? std::nullopt : Utils::JsonHelper::Instance().ParseJson<T>(text);
}

template <class T>
void IDataAgent::SetObject(const std::string& key, const T& value) {
    SetString(key, Utils::JsonHelper::Instance().ToJson(value, true));
}

template <class T>
void IFileAgent::WriteObject(const T& value, const std::string& path) {
    WriteFile(path, Utils::JsonHelper::Instance().ToJson(value, true));
}

template <class T>
std::optional<T> IFileAgent::ReadObject(const std::string& path) {
    const std::string text = ReadFile(path);
    return text.empty() ? std::nullopt : Utils::JsonHelper::Instance().ParseJson<T>(text);
}

}  // namespace Quorvane::Data
