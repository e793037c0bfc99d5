// Writes the level's label, such as "2 - 4", on the text of its object.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class LevelTextCtrl final : public Component {
public:
    static std::string GetTextFromLevenNum(int levelNum, int perSmallLevelNum, int allBigLevelNum);

    void OnStart() override;
};

}  // namespace Tessimar
