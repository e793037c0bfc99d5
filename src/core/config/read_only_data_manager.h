// Shipped data that never changes: room layouts, the default places of the controls, and the cell-code table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/save/settings_data.h"
#include "world/grid/block.h"

namespace Tessimar {

// A room drawn by hand: `Info` holds two characters a cell, and `Rate` is its weight in the draw.
struct LayoutRow {
    int Id = 0;
    std::string Name;
    int Rate = 0;
    std::string Info;
};

using Zaoxing = LayoutRow;

struct ReadOnlyDataRootobject {
    struct Blockdata {
        std::string Info;
        std::string Name;
    };

    struct LanguageRow {
        int Index = 0;
        std::string Info;
    };

    struct TipWordRow {
        int Id = 0;
        int TextId = 0;
    };

    float GameDataVersion = 0;
    std::vector<Blockdata> BlockData;
    std::vector<Zaoxing> ZaoXing;  // the shape rooms
    std::vector<LayoutRow> Challenge;
    std::vector<LayoutRow> SpecialMainGameRome;
    std::vector<LanguageRow> Language;
    std::vector<TipWordRow> TipWord;
    std::vector<CtrlData> WholeModeCtrlData;
    std::vector<CtrlData> ScatterModeCtrlData;
    std::vector<CtrlData> SlideModeCtrlData;
};

class ReadOnlyDataManager {
public:
    ReadOnlyDataManager();

    // An authoring aid: writes the data as plain JSON under the data folder.
    void SaveSetToJson() const;

    Tessimar::ReadOnlyDataRootobject ReadOnlyDataRootobject;
    std::vector<std::string> BlockInfoList;
    std::map<std::string, BlockDelegate> BlockDictionary;

    // Each row stands as many times as its rate, so an even draw is the weighted one.
    std::vector<Zaoxing> ZaoXingInfoList;
    std::vector<std::string> ChallengeInfoList;
    std::vector<std::string> SpecialMainGameRomeInfoList;
};

}  // namespace Tessimar
