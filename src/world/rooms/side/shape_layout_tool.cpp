/*
 * Runs a small editor for room layouts, drawn as a grid of cells that each hold a two-character
 * code. OnStart builds the cells, from MapDataInfo when it is long enough, and one button for each
 * brush. A button sets choiceState, OnUpdate turns touches into calls of PaintAt, and SetInfo
 * changes a cell's code, picture and label together. LayoutString joins the codes into one string,
 * which WriteLayout logs.
 */
#include "world/rooms/side/shape_layout_tool.h"

#include "common/style/palette.h"
#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/my_tools.h"
#include "scenes/ui/scene_parts.h"
#include "world/grid/cell_codes.h"

namespace Tessimar {
namespace {

constexpr Vec3 IndicatorPosition{-0.32f, 0, 0};
constexpr Vec2 CameraPosition{1.76f, 1.3f};
constexpr float CameraSize = 4.3f, CodeTextSize = 0.09f, CellDepth = 1, CellFill = 0.94f;
// A step of 40 leaves 10 between brushes 30 wide, and 4 between their labels, which are 36 wide.
constexpr Vec2 BrushSize{30}, BrushStep{40, 52}, ActionSize{140, 36};
constexpr int BrushesPerRow = 8;
// The two action buttons stand 76 to either side of the middle. At 140 wide, that leaves a gap of
// 12.
constexpr float BrushesTop = 140, ActionsY = -275, ActionsX = 76;
constexpr Color FloorTint(0.36f, 0.31f, 0.47f);
constexpr float FloorBehind = 0.1f;

// The placeholders show as plain squares of one colour each.
Color PlaceholderTint(int slot) {
    constexpr Color tints[] = {Color(0.95f, 0.45f, 0.45f), Color(0.45f, 0.8f, 0.45f), Color(0.45f, 0.6f, 0.95f),
                               Color(0.95f, 0.8f, 0.35f)};
    return tints[slot];
}

}  // namespace

// Each code must be exactly two characters long, because layouts are joined without separators and
// cut up again by position. That is why the placeholders stop at one digit, "z0" to "z3".
std::vector<forCreateZaoXingData::BrickInfo> MapEditorData() {
    std::vector<forCreateZaoXingData::BrickInfo> brushes{
        {"white", std::string(CellCode::Empty), FloorTint},
        {"bloodBall", std::string(CellCode::Ball)},
        {"l1a1_1", std::string(CellCode::Wall)},
        {"treeWall", std::string(CellCode::TreeWall)},
        {"starWall", "17"},
        {"cloudWall", "18"},
        {"balloon", std::string(CellCode::Balloon)},
        {"oneDiamond", std::string(CellCode::Diamond)},
        {"fireRune", std::string(CellCode::FireRune)},
        {"thornWhite", std::string(CellCode::Thorn)},
    };
    for (int slot = 0; slot < 4; ++slot) brushes.push_back({"white", fmt::format("z{}", slot), PlaceholderTint(slot)});
    return brushes;
}

// Needs thisSpriteRenderer to be set. A code that no brush has is still stored and shown on the
// label, but the cell keeps its former picture and tint.
void forCreateZaoXingData::Data::SetInfo(const std::string& info, const std::vector<BrickInfo>& brushes) {
    for (const BrickInfo& brush : brushes) {
        if (brush.Info != info) continue;
        thisSpriteRenderer->Sprite = brush.Sprite;
        thisSpriteRenderer->Tint = brush.Tint;
    }
    _info = info;
    if (const ObjectRef label = Object->Child("code")) label->Get<Text>()->SetContent(info);
}

void forCreateZaoXingData::OnStart() {
    if (BrickInfoList.empty()) BrickInfoList = MapEditorData();
    _indicator = MyTools::CreateGameObject("z_CreateZaoxingScene/testBrick", IndicatorPosition)->Get<SpriteRenderer>();
    // Two characters for each cell. A shorter string is ignored as a whole, and the grid starts
    // with a ring of walls instead.
    const bool isLoading = MapDataInfo.size() >= static_cast<std::size_t>(2 * Xnum * Ynum);
    for (int i = 0; i < Ynum; ++i)
        for (int j = 0; j < Xnum; ++j) {
            Data& cell = Array(i, j);
            cell.Object = MyTools::CreateGameObject("z_CreateZaoxingScene/testBrick",
                                                    Vec3(CellPitch * j, CellPitch * i, CellDepth), Object);
            cell.Object->SetName(fmt::format("{},{}", j, i));
            cell.thisSpriteRenderer = cell.Object->Get<SpriteRenderer>();
            // The label has to exist before SetInfo runs, which looks it up by the name "code" and
            // skips it when it is missing.
            const ObjectRef label = GameObject::Create("code", cell.Object);
            label->Add<Text>(TextStyle{.Size = CodeTextSize, .Tint = Palette::Night});
            if (isLoading) {
                // Rows follow one another in the string. With an Xnum of 13, row 1, column 2
                // starts at 2 * (13 + 2) = 30.
                cell.SetInfo(MapDataInfo.substr(2 * (i * Xnum + j), 2), BrickInfoList);
            } else {
                const bool isEdge = i == 0 || i == Ynum - 1 || j == 0 || j == Xnum - 1;
                cell.SetInfo(isEdge ? std::string(CellCode::Wall) : cell.GetInfo(), BrickInfoList);
            }
        }

    const ObjectRef buttons = GameObject::Find("BrickButtons");
    // A scene without the button panel still gets its grid, but no brush buttons and no first
    // choice shown on the indicator.
    if (!buttons) return;
    for (std::size_t index = 0; index < BrickInfoList.size(); ++index) {
        const BrickInfo& brush = BrickInfoList[index];
        // Centres a full row on 0: columns 0 to 7 lie at -140 to 140. Index 13 falls in column 5
        // of the second row, at (60, -52).
        const Vec2 at(BrushStep.x * (static_cast<float>(index % BrushesPerRow) - (BrushesPerRow - 1) / 2.0f),
                      -BrushStep.y * static_cast<float>(index / BrushesPerRow));
        const auto button =
            Style::AddImageButton(buttons, "BrickButton" + brush.Info, {at, BrushSize}, brush.Sprite, brush.Tint);
        Style::AddLabel(button->Object, "Text", {{0, -21}, {36, 12}}, {}, Style::Sized(Style::Body, 10))
            ->SetContent(brush.Info);
        // The brush is captured by value, so the button does not depend on BrickInfoList staying
        // as it is.
        button->OnClick.Add([tool = Handle(this), brush] {
            if (tool) tool->ClickBrickButton(brush);
        });
    }
    ClickBrickButton(*std::ranges::find(BrickInfoList, choiceState, &BrickInfo::Info));
}

void forCreateZaoXingData::ClickBrickButton(const BrickInfo& brush) {
    choiceState = brush.Info;
    _indicator->Sprite = brush.Sprite;
    _indicator->Tint = brush.Tint;
}

// Cells are centred on multiples of CellPitch, hence the added half: 0.4 of a pitch gives cell 0
// and 0.6 gives cell 1. The floor matters below zero, where -0.6 gives -1 and is rejected, while a
// plain cast would paint cell 0. The row comes first, as in Array(i, j).
void forCreateZaoXingData::PaintAt(Vec2 world, const std::string& info) {
    const Point cell(static_cast<int>(std::floor(world.y / CellPitch + 0.5f)),
                     static_cast<int>(std::floor(world.x / CellPitch + 0.5f)));
    if (Array.Contains(cell)) Array[cell].SetInfo(info, BrickInfoList);
}

std::string forCreateZaoXingData::LayoutString() const {
    std::string layout;
    for (const Data& cell : Array) layout += cell.GetInfo();
    return layout;
}

// A warning, so that it shows whatever the log keeps.
void forCreateZaoXingData::WriteLayout() const {
    Log::Warning("{}", LayoutString());
}

// Only the start of the first finger's touch paints, so dragging does not draw a line. The
// secondary press paints the empty code, whatever brush is chosen.
void forCreateZaoXingData::OnUpdate() {
    const Handle<Camera> camera = Camera::Main();
    for (const Touch& touch : Input::Touches())
        if (touch.Finger == 0 && touch.Phase == TouchPhase::Began)
            PaintAt(camera->ScreenToWorld(touch.Position), choiceState);
    if (Input::WasSecondaryPressed())
        PaintAt(camera->ScreenToWorld(Input::PointerPosition()), std::string(CellCode::Empty));
    if (Input::WasPressed(Key::T)) WriteLayout();
    if (Input::WasBackPressed()) MySceneManager::LoadScene(SceneName::Menu, DataManager::BeforeLoadSceneDo);
}

// Pictures with clear parts, such as a ball, show over a floor of their own.
void BuildShapeToolCell(ObjectRef object) {
    // Filling 0.94 of the pitch leaves a thin gap that shows the grid.
    const Vec2 size(forCreateZaoXingData::CellPitch * CellFill);
    object->Add<SpriteRenderer>("white", FloorTint)->DrawnSize = size;
    // SetInfo changes only the cell's own renderer, so this child keeps the floor colour under
    // every brush.
    const ObjectRef floor = GameObject::Create("floor", object);
    floor->SetLocalPosition({0, 0, FloorBehind});
    floor->Add<SpriteRenderer>("white", FloorTint)->DrawnSize = size;
}

void BuildShapeLayoutScene() {
    const ObjectRef camera = AddMainCamera();
    // Moves the camera across the grid but keeps the depth that AddMainCamera gave it.
    camera->SetPosition({CameraPosition, camera->Position().z});
    camera->Get<Camera>()->OrthographicSize = CameraSize;

    const ObjectRef canvas = AddCanvas("Canvas");
    // Made before the tool, whose OnStart finds it by this name.
    const ObjectRef buttons = GameObject::Create("BrickButtons", canvas);
    buttons->Add<RectTransform>(Place{{0, -BrushesTop}, {0, 0}});
    const auto tool = GameObject::Create("ShapeLayoutTool")->Add<forCreateZaoXingData>();
    Style::AddButton(canvas, "WriteLayoutButton", {{-ActionsX, ActionsY}, ActionSize}, "shape_tool_write",
                     Style::ButtonKind::Main)
        ->OnClick.Add([tool] {
            if (tool) tool->WriteLayout();
        });
    Style::AddButton(canvas, "ShapeToolBackButton", {{ActionsX, ActionsY}, ActionSize}, "shape_tool_back")
        ->OnClick.Add([] { MySceneManager::LoadScene(SceneName::Menu, DataManager::BeforeLoadSceneDo); });
}

}  // namespace Tessimar
