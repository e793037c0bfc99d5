/*
 * Reads the hand-drawn rooms, block data and control places from one shipped JSON record and
 * spreads them into the lists from which rooms are drawn. The Fields overloads bind JSON keys to
 * members, and the same ones serve the constructor's reading and SaveSetToJson's writing. The
 * record has to be read first, since the constructor's body fills the lists from it.
 */
#include "core/config/read_only_data_manager.h"

#include "core/config/shipped_json.h"
#include "core/save/save_fields.h"
#include "core/tools/my_static_tools.h"
#include "world/cells/cell_table.h"

namespace Tessimar {

void Fields(auto& field, LayoutRow& row) {
    field("Id", row.Id);
    field("Name", row.Name);
    field("Rate", row.Rate);
    field("Info", row.Info);
}

void Fields(auto& field, ReadOnlyDataRootobject::Blockdata& row) {
    field("Info", row.Info);
    field("Name", row.Name);
}

void Fields(auto& field, ReadOnlyDataRootobject::LanguageRow& row) {
    field("Index", row.Index);
    field("Info", row.Info);
}

void Fields(auto& field, ReadOnlyDataRootobject::TipWordRow& row) {
    field("Id", row.Id);
    field("TextId", row.TextId);
}

void Fields(auto& field, ReadOnlyDataRootobject& root) {
    field("GameDataVersion", root.GameDataVersion);
    field("BlockData", root.BlockData);
    field("ZaoXing", root.ZaoXing);
    field("Challenge", root.Challenge);
    field("SpecialMainGameRome", root.SpecialMainGameRome);
    field("Language", root.Language);
    field("TipWord", root.TipWord);
    field("WholeModeCtrlData", root.WholeModeCtrlData);
    field("ScatterModeCtrlData", root.ScatterModeCtrlData);
    field("SlideModeCtrlData", root.SlideModeCtrlData);
}

namespace {

// Reading uses only the part after the slash, so this finds RO.json, while a draft keeps the whole
// path below its Resources folder.
constexpr const char* Resource = "GameDataJson/RO";

}  // namespace

ReadOnlyDataManager::ReadOnlyDataManager()
    : ReadOnlyDataRootobject(ShippedData::Read<Tessimar::ReadOnlyDataRootobject>(Resource)),
      BlockDictionary(CreateBlockDictionary()) {
    const auto& root = ReadOnlyDataRootobject;
    for (const auto& row : root.BlockData) BlockInfoList.push_back(row.Info);
    // A row of rate 3 goes in three times. Shape rooms keep the whole row, the other two kinds
    // only its layout text.
    for (const LayoutRow& row : root.ZaoXing) MyStaticTools::AddWeighted(ZaoXingInfoList, row, row.Rate);
    for (const LayoutRow& row : root.Challenge) MyStaticTools::AddWeighted(ChallengeInfoList, row.Info, row.Rate);
    for (const LayoutRow& row : root.SpecialMainGameRome)
        MyStaticTools::AddWeighted(SpecialMainGameRomeInfoList, row.Info, row.Rate);
}

void ReadOnlyDataManager::SaveSetToJson() const {
    ShippedData::WriteDraft(Resource, ReadOnlyDataRootobject);
}

}  // namespace Tessimar
