// Shipped data files as records. Costly to compile: for source files only.
#pragma once

#include "core/config/shipped_data.h"
#include "core/json/record_json.h"
#include "engine/device/device.h"
#include "engine/device/files.h"

namespace Tessimar::ShippedData {

// A file that holds only `null` gives an empty record.
template <class Record>
Record Read(std::string_view resource) {
    const std::string text = ReadText(resource);
    try {
        return RecordJson::Parse<std::optional<Record>>(text).value_or(Record{});
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is malformed: {}", resource, error.what()));
    }
}

// For authors: the shipped files are read-only, so the new version goes under "Resources" in the data folder.
template <class Record>
void WriteDraft(std::string_view resource, const Record& record) {
    const std::string path = fmt::format("{}/Resources/{}.json", Engine::Device::Info().PersistentFolder, resource);
    Engine::Files::CreateFolders(path.substr(0, path.rfind('/')));
    Engine::Files::Write(path, RecordJson::Print(record));
}

}  // namespace Tessimar::ShippedData
