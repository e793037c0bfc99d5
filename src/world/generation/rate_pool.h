// Two small ways of drawing at random: without replacement, and by weight.
#pragma once

#include <numeric>
#include <optional>
#include <vector>

#include "engine/device/random.h"

namespace Tessimar {

// Hands out each of its elements once, in random order.
template <class T>
class RatePool {
public:
    explicit RatePool(std::vector<T> data) : _dataArray(data), _backUpDataArray(std::move(data)) {}

    // Makes all elements available again.
    void InitRateData() { _dataArray = _backUpDataArray; }

    std::optional<T> GetOneElement() {
        if (_dataArray.empty()) return std::nullopt;
        T& slot = _dataArray[Engine::Random::Range(0, static_cast<int>(_dataArray.size()))];
        T drawn = slot;
        slot = _dataArray.back();
        _dataArray.pop_back();
        return drawn;
    }

private:
    std::vector<T> _dataArray, _backUpDataArray;
};

class ProbabilityTool {
public:
    void Init(std::vector<int> weights) { _weights = std::move(weights); }

    // Each index is as likely as its weight; 0 when all weights are 0.
    int GetIndex() const {
        int left = Engine::Random::Range(1, std::reduce(_weights.begin(), _weights.end()) + 1);
        for (std::size_t index = 0; index < _weights.size(); ++index) {
            left -= _weights[index];
            if (left <= 0) return static_cast<int>(index);
        }
        return 0;
    }

private:
    std::vector<int> _weights;
};

}  // namespace Tessimar
