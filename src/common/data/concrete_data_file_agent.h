// The library's entries and files, kept in the engine's preferences and on the device's file system.
#pragma once

#include "common/data/data_helper.h"
#include "engine/device/files.h"

namespace OstraCommon::Wrapper {

// The device's files as the library and the platform kit both reach them. The writers make missing folders. Text
// may go anywhere but among the shipped assets, bytes only to the persistent folder; a refusal is logged and the
// caller is not told. Content past `limit`, the bound it is read with, is refused. Shipped files are read within the
// assets' bound, others within `limit`; a file that can't be read throws std::system_error with the cause.
namespace DeviceFiles {

std::string InternalPersistentPath();
void WriteText(const std::string& path, std::string_view contents, std::size_t limit = Engine::Files::LargestRecord);
void WriteBytes(const std::string& path, std::string_view bytes, std::size_t limit = Engine::Files::LargestRecord);
std::string Read(const std::string& path, std::size_t limit = Engine::Files::LargestRecord);

}  // namespace DeviceFiles

class ConcreteDataFileAgent final : public Quorvane::Data::IDataAgent, public Quorvane::Data::IFileAgent {
public:
    bool HasKey(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void DeleteData() override;

    // The engine writes every change at once.
    void Save() override {}

    // As DeviceFiles has them.
    void WriteFile(const std::string& path, const std::string& contents) override;
    void WriteByte(const std::string& path, Quorvane::ByteSpan contents) override;
    std::string InternalPersistentPath() override;
    std::string ReadFile(const std::string& path) override;
    Quorvane::Bytes ReadByte(const std::string& path) override;

    bool Exists(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
};

}  // namespace OstraCommon::Wrapper
