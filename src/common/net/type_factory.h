// A factory whose product a host can replace by injecting the constructor of another type.
#pragma once

#include <functional>

#include "common/contracts.h"
#include "common/log/log_helper.h"

namespace Quorvane::Net {

template <class Product>
class TypeFactory : public Common::IFactory<Product> {
public:
    // Gives null for arguments that the type cannot be made from.
    using Constructor = std::function<std::shared_ptr<Product>(const Arguments&)>;

    void Inject(Constructor type) {
        if (type) {
            constructor = std::move(type);
        } else {
            LogError("{}", refusal);
        }
    }

    std::shared_ptr<Product> Create(const Arguments& data) override { return constructor(data); }

protected:
    TypeFactory(Constructor type, const char* refusal) : constructor(std::move(type)), refusal(refusal) {}

    // A new T, if the arguments are exactly of the types `Params`.
    template <class T, class... Params>
    static std::shared_ptr<Product> TryMake(const Arguments& data) {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->std::shared_ptr<Product> {
            if (data.size() != sizeof...(Params) || (... || (data[I].type() != typeid(Params)))) return nullptr;
            return std::make_shared<T>(std::any_cast<Params>(data[I])...);
        }
        (std::index_sequence_for<Params...>{});
    }

private:
    Constructor constructor;
    const char* refusal;
};

}  // namespace Quorvane::Net
