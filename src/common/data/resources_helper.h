// Stored assets by path: the template lists of the view kit, its sprite lists and its texts.
#pragma once

#include <optional>
#include <string>

#include "common/contracts.h"
#include "common/singleton.h"

namespace Quorvane::Resources {

class IResources {
public:
    virtual ~IResources() = default;

    virtual std::any LoadAsset(const std::string& resPath) = 0;

    // None when there is no asset at that path, or it is not a T.
    template <class T>
    std::optional<T> Load(const std::string& resPath) {
        const std::any asset = LoadAsset(resPath);
        const T* value = std::any_cast<T>(&asset);
        return value ? std::optional(*value) : std::nullopt;
    }
};

// Forwards to the injected implementation; using it before `Inject` throws.
class ResourcesHelper final : public Common::Singleton<ResourcesHelper>,
                              public IResources,
                              public Common::IInject<IResources> {
public:
    void Inject(std::shared_ptr<IResources> resources) override { _resources = std::move(resources); }
    std::any LoadAsset(const std::string& resPath) override;

private:
    std::shared_ptr<IResources> _resources;
};

}  // namespace Quorvane::Resources

namespace OstraCommon::Wrapper {

// A text among the baked assets, read when it is asked for.
struct TextAsset {
    std::string File;

    std::string Text() const;
};

// The assets that the folders stored when they registered their templates.
class ConcreteResources final : public Quorvane::Resources::IResources {
public:
    static void Store(const std::string& resPath, std::any asset);

    std::any LoadAsset(const std::string& resPath) override;
};

}  // namespace OstraCommon::Wrapper
