// A store for packaging tools that holds one object of each type, each with a JSON file of its own under "DictDatas".
#pragma once

#include <any>
#include <span>
#include <typeindex>

#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/process_state.h"
#include "platform/kit/json_util.h"

class DictSerializeUtil {
public:
    static DictSerializeUtil& Instance() {
        static Engine::ProcessState::Lazy<DictSerializeUtil> instance;
        return instance.Get([] { return new DictSerializeUtil; });
    }

    template <class T>
    T& GetData(bool forceLoad = false) {
        if (forceLoad || !_data.contains(typeid(T))) Load<T>();
        return std::any_cast<T&>(_data.at(typeid(T)));
    }

    template <class T>
    void SetData(T data) {
        _data[typeid(T)] = std::move(data);
    }

    // A missing or empty file gives a new object.
    template <class T>
    void Load() {
        const std::string path = GetFilePath<T>();
        SetData(Yrm::FileUtil::Exists(path) ? Yrm::FileUtil::ReadObject<T>(path) : CreateInstacne<T>());
    }

    // Does nothing unless such an object is held.
    template <class T>
    void Save(bool isPretty, const std::string& filePath = "") {
        if (!_data.contains(typeid(T))) return;
        Yrm::JsonUtil::SaveJson(GetData<T>(), filePath.empty() ? GetFilePath<T>() : filePath, isPretty);
    }

    // Named after the type; for a map, after the type of its innermost values, in the plural.
    template <class T>
    static std::string GetFilePath() {
        const std::string folder = Engine::Device::Info().PersistentFolder + "/DictDatas";
        Engine::Files::CreateFolders(folder);
        return folder + "/" + InnermostName<T>() + (Tessimar::RecordJson::Keyed<T> ? "s.json" : ".json");
    }

    // A value, and a key, for a new entry of a map that is being edited.
    template <class T>
    static T CreateInstacne() {
        return T{};
    }

    template <class Key, class Value>
    static Key CreateKeyInstacne(const std::map<Key, Value>& dictionary) {
        constexpr int FirstNumberKey = 10001;
        if constexpr (std::is_same_v<Key, std::string>)
            return "NewKey_" + std::to_string(dictionary.size() + 1);
        else if constexpr (std::is_arithmetic_v<Key>)
            return static_cast<Key>(dictionary.size() + FirstNumberKey);
        else
            return Key{};
    }

    // For an enumeration: the first of its values that is not a key yet.
    template <class Key, class Value>
    static std::optional<Key> CreateKeyInstacne(const std::map<Key, Value>& dictionary, std::span<const Key> values) {
        for (const Key value : values)
            if (!dictionary.contains(value)) return value;
        return std::nullopt;
    }

private:
    template <class T>
    static std::string InnermostName() {
        if constexpr (Tessimar::RecordJson::Keyed<T>) {
            return InnermostName<typename T::value_type::second_type>();
        } else {
            const std::string name = Engine::FullTypeName(typeid(T));
            return name.substr(name.rfind('.') + 1);
        }
    }

    std::map<std::type_index, std::any> _data;
};
