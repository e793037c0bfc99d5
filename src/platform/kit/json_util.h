// Records to and from JSON texts and files, plain or enciphered. A type takes part as core/json/record_json.h says;
// one that does not is refused by the compiler. Costly to compile: for source files only.
#pragma once

#include "core/json/record_json.h"
#include "engine/scene/singleton.h"
#include "platform/kit/crypt_util.h"
#include "platform/kit/file_util.h"

namespace SerializeJsonUtil {

// The text is ASCII: other characters are written as escapes.
std::string ToJson(const auto& data, bool isPretty = false) {
    return Tessimar::RecordJson::Write(data).dump(isPretty ? 4 : -1, ' ', true);
}

// Throws for a text that is not JSON of that type.
template <class T>
T ParseJson(std::string_view json) {
    return Tessimar::RecordJson::Parse<T>(json);
}

}  // namespace SerializeJsonUtil

namespace Yrm::FileUtil {

void WriteObject(const auto& object, const std::string& path) {
    WriteFile(path, SerializeJsonUtil::ToJson(object));
}

// An empty file gives T{}.
template <class T>
T ReadObject(const std::string& path) {
    const std::string text = ReadFile(path);
    return text.empty() ? T{} : SerializeJsonUtil::ParseJson<T>(text);
}

}  // namespace Yrm::FileUtil

namespace Yrm::JsonUtil {

using SerializeJsonUtil::ParseJson;
using SerializeJsonUtil::ToJson;

// Between characters beyond ASCII and their "\uXXXX" escapes. An incomplete escape stays as it is.
std::string EscapeString(std::string_view text);
std::string UnescapeString(std::string_view text);

// An empty text is logged under `source`, and gives no value.
template <class T>
std::optional<T> ParseUnlessEmpty(std::string_view json, std::string_view source) {
    if (!json.empty()) return ParseJson<T>(json);
    Engine::Log::Error("File content is empty:{}", source);
    return std::nullopt;
}

// The same for the text that `produce` gives; any failure is logged too.
template <class T>
std::optional<T> TryParse(std::string_view source, const auto& produce) {
    std::optional<T> value;
    Engine::Guarded(source, [&] { value = ParseUnlessEmpty<T>(produce(), source); });
    return value;
}

void SaveJson(const auto& object, const std::string& filePath, bool isPretty) {
    FileUtil::WriteFile(filePath, ToJson(object, isPretty));
}

template <class T>
std::optional<T> LoadJson(const std::string& filePath) {
    return ParseUnlessEmpty<T>(FileUtil::ReadFile(filePath), filePath);
}

void SaveJsonWithCrypt(const auto& object, const std::string& filePath, std::string_view secret) {
    FileUtil::WriteFile(filePath, CryptUtil::EncryptDES(ToJson(object), secret));
}

// A missing file gives no value, silently.
template <class T>
std::optional<T> LoadJsonWithCrypt(const std::string& filePath, std::string_view secret) {
    if (!FileUtil::Exists(filePath)) return std::nullopt;
    return TryParse<T>(filePath, [&] {
        const std::string text = FileUtil::ReadFile(filePath);
        return text.empty() ? text : CryptUtil::DecryptDES(text, secret);
    });
}

// The file holds the characters themselves in place of their escapes.
void SaveJsonWithUnicode(const auto& object, const std::string& filePath, bool isPretty) {
    FileUtil::WriteFile(filePath, UnescapeString(ToJson(object, isPretty)));
}

template <class T>
std::optional<T> LoadJsonWithUnicode(const std::string& filePath) {
    return TryParse<T>(filePath, [&] { return EscapeString(FileUtil::ReadFile(filePath)); });
}

template <class T>
std::optional<T> ParseJsonWithUnicode(std::string_view json) {
    return TryParse<T>(Engine::FullTypeName(typeid(T)), [&] { return EscapeString(json); });
}

}  // namespace Yrm::JsonUtil
