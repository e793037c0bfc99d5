#include "common/data/json.h"

#include "common/log/log_helper.h"
#include "common/text.h"
#include "engine/device/json_nesting.h"

namespace Quorvane {

void to_json(Json& json, const DateTime& time) {
    json = time.ToIsoString();
}

void from_json(const Json& json, DateTime& time) {
    const auto parsed = DateTime::TryParse(json.get<std::string>());
    if (!parsed) throw std::invalid_argument("a date and time is expected");
    time = *parsed;
}

}  // namespace Quorvane

namespace Quorvane::Utils {

std::string JsonHelper::ToJson(const Json& data, bool isPretty) {
    return CanRun("ToJson") ? json->ToJson(data, isPretty) : "";
}

Json JsonHelper::ParseTree(const std::string& text) {
    return CanRun("ParseJson") ? json->ParseTree(text) : Json();
}

void JsonHelper::SaveJson(const Json& data, const std::string& filePath, bool isPretty) {
    if (CanRun("SaveJson")) json->SaveJson(data, filePath, isPretty);
}

Json JsonHelper::LoadTree(const std::string& filePath) {
    return CanRun("LoadJson") ? json->LoadTree(filePath) : Json();
}

bool JsonHelper::CanRun(std::string_view operation) const {
    if (!json) LogError("{} fail, IJson is null", operation);
    return json != nullptr;
}

}  // namespace Quorvane::Utils

namespace OstraCommon::Wrapper {

using Quorvane::Json;
using Quorvane::Data::DataHelper;

std::string ConcreteJson::ToJson(const Json& data, bool isPretty) {
    return data.dump(isPretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json ConcreteJson::ParseTree(const std::string& text) {
    if (Quorvane::Trim(text).empty()) return {};
    Engine::JsonNesting::Require(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The reader's own message quotes the text, which may hold a player's name and would end up in the log.
        throw std::invalid_argument(fmt::format("the text is not valid JSON at byte {}", error.byte));
    }
}

void ConcreteJson::SaveJson(const Json& data, const std::string& filePath, bool isPretty) {
    DataHelper::Instance().WriteFile(filePath, ToJson(data, isPretty));
}

Json ConcreteJson::LoadTree(const std::string& filePath) {
    return ParseTree(DataHelper::Instance().ReadFile(filePath));
}

}  // namespace OstraCommon::Wrapper
