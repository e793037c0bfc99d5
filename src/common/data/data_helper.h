// Key/value entries and files, as the library sees them. The operations that take a type are defined in json.h.
#pragma once

#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/contracts.h"
#include "common/singleton.h"

namespace Quorvane::Data {

class IDataAgent {
public:
    virtual ~IDataAgent() = default;

    virtual bool HasKey(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void Save() = 0;
    virtual void DeleteData() = 0;

    template <class T>
    std::optional<T> GetObject(const std::string& key);
    template <class T>
    void SetObject(const std::string& key, const T& value);
};

// A file that cannot be read or written throws.
class IFileAgent {
public:
    virtual ~IFileAgent() = default;

    virtual std::string InternalPersistentPath() = 0;
    virtual void WriteFile(const std::string& path, const std::string& contents) = 0;
    virtual std::string ReadFile(const std::string& path) = 0;
    virtual void WriteByte(const std::string& path, ByteSpan contents) = 0;
    virtual Bytes ReadByte(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;

    template <class T>
    void WriteObject(const T& value, const std::string& path);
    template <class T>
    std::optional<T> ReadObject(const std::string& path);
};

// Forwards to the installed agents; using it before `Init` throws.
class DataHelper final : public Common::Singleton<DataHelper>,
                         public Common::InitEx<IDataAgent, IFileAgent>,
                         public IDataAgent,
                         public IFileAgent {
public:
    void Init(std::shared_ptr<IDataAgent> entries, std::shared_ptr<IFileAgent> files, bool force) override;

    bool HasKey(const std::string& key) override { return Entries().HasKey(key); }
    void SetInt(const std::string& key, int value) override { Entries().SetInt(key, value); }
    int GetInt(const std::string& key, int defaultValue) override { return Entries().GetInt(key, defaultValue); }
    void SetString(const std::string& key, const std::string& value) override { Entries().SetString(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetFloat(const std::string& key, float value) override { Entries().SetFloat(key, value); }
    float GetFloat(const std::string& key, float defaultValue) override;
    void Save() override { Entries().Save(); }
    void DeleteData() override { Entries().DeleteData(); }

    std::string InternalPersistentPath() override { return Files().InternalPersistentPath(); }
    void WriteFile(const std::string& path, const std::string& contents) override { Files().WriteFile(path, contents); }
    std::string ReadFile(const std::string& path) override { return Files().ReadFile(path); }
    void WriteByte(const std::string& path, ByteSpan contents) override { Files().WriteByte(path, contents); }
    Bytes ReadByte(const std::string& path) override { return Files().ReadByte(path); }
    bool Exists(const std::string& path) override { return Files().Exists(path); }
    void DeleteFile(const std::string& path) override { Files().DeleteFile(path); }

private:
    IDataAgent& Entries() const;
    IFileAgent& Files() const;

    std::shared_ptr<IDataAgent> dataAgent;
    std::shared_ptr<IFileAgent> fileAgent;
};

}  // namespace Quorvane::Data
