// The developer's scene for drawing room layouts cell by cell. A left click paints the chosen brush, a right click
// rubs out to floor, and T (or the Write button) writes the layout string, bottom row first, to the log, ready to be
// pasted into the read-only data. It is opened from the debug panel of the dev profile, and the game never calls it.
#pragma once

#include "core/prelude.h"
#include "world/grid/grid.h"

namespace Tessimar {

inline constexpr const char* ShapeLayoutSceneName = "z_CreateZaoxingScene";

class forCreateZaoXingData : public Component {
public:
    // A brush: the cell code it paints and how a cell painted with it looks.
    struct BrickInfo {
        Engine::Sprite Sprite;
        std::string Info;
        Color Tint = Colors::White;
    };

    // One cell of the drawing.
    class Data {
    public:
        ObjectRef Object;
        Handle<SpriteRenderer> thisSpriteRenderer;

        // Every brush of that code sets the picture, the last one winning; the code changes even when none does.
        void SetInfo(const std::string& info, const std::vector<BrickInfo>& brushes);
        const std::string& GetInfo() const { return _info; }
        Handle<SpriteRenderer> GetSpriteRender() const { return thisSpriteRenderer; }

    private:
        std::string _info = "00";
    };

    static constexpr int Xnum = 13, Ynum = 15;
    static constexpr float CellPitch = 0.32f;

    // A whole layout string to start from; empty gives a stone border round empty floor.
    std::string MapDataInfo;
    std::string choiceState = "02";
    std::vector<BrickInfo> BrickInfoList;
    Grid<Data> Array{Ynum, Xnum};

    void ClickBrickButton(const BrickInfo& brush);

    // Paints the cell under that world point, if there is one.
    void PaintAt(Vec2 world, const std::string& info);

    std::string LayoutString() const;
    void WriteLayout() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<SpriteRenderer> _indicator;
    Handle<Text> _choiceText;
};

// The brushes, in button order.
std::vector<forCreateZaoXingData::BrickInfo> MapEditorData();

void BuildShapeLayoutScene();
void BuildShapeToolCell(ObjectRef object);

}  // namespace Tessimar
