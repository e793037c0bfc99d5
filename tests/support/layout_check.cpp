/*
 * Walks an interface tree from its root down and gathers a line of text for each fault. On the way
 * down Visit hands each child two things: the rectangle that the clips above leave, and the
 * nearest drawn box beneath. Check compares what shows with the screen, and Visit itself compares
 * letters with the box beneath. The two LayoutFaults functions start the walk, one from an object
 * and one from names.
 */
#include "support/layout_check.h"

#include <fmt/format.h>

#include <optional>

#include "engine/render/text_layout.h"

namespace {

using namespace Engine;

// Rounding in the layout, and the half pixel that a line on an edge may take.
constexpr float Slack = 0.5f;

std::string PathOf(const ObjectRef& object) {
    std::string path = object->Name();
    for (ObjectRef above = object->Parent(); above; above = above->Parent()) path = above->Name() + "/" + path;
    return path;
}

Bounds OnScreen(const ObjectRef& object, const Bounds& local) {
    const Bounds bounds = object->WorldTransform().Apply(local);
    return {InterfaceToScreen(bounds.Min), InterfaceToScreen(bounds.Max)};
}

// As the driver gives boxes: from the top left, y downwards.
std::string Describe(const Bounds& box) {
    // Screen y grows upwards, so it is turned over: on a screen 1920 high, a box from 1800 to 1900
    // is given as y 20 to 120.
    const float top = Device::ScreenSize().y - box.Max.y;
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.Min.x, box.Max.x, top, top + box.Size().y);
}

bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

template <class T>
bool Draws(const Handle<T>& renderer) {
    // A missing renderer counts as not drawn, so callers need no null check of their own.
    return renderer && renderer->IsLive() && renderer->Tint.a > 0;
}

// The letters that show, around their em boxes.
std::optional<Bounds> LettersOf(const ObjectRef& object, const Handle<Text>& text) {
    const Bounds box = object->Rect() ? object->Rect()->LocalBounds() : Bounds{};
    const TextLayout layout(text->Content(), text->Style, box);
    std::optional<Bounds> reach;
    for (const Letter& letter : layout.Letters) {
        if (letter.IsBlank()) continue;
        const Bounds drawn = layout.BoundsOf(letter, letter.Sprite ? TextLayout::SpriteHeight : 1);
        reach = reach ? Bounds{glm::min(reach->Min, drawn.Min), glm::max(reach->Max, drawn.Max)} : drawn;
    }
    // A text of blanks has no bounds, which differs from an empty box at the origin.
    if (!reach) return std::nullopt;
    return OnScreen(object, *reach);
}

struct Walk {
    std::vector<std::string> Faults;
    Bounds Screen{{0, 0}, Device::ScreenSize()};

    // `clip` is what the clipping rectangles above leave; `backing` the nearest thing drawn beneath, with its name.
    void Visit(const ObjectRef& object, Bounds clip, const std::pair<std::string, Bounds>* backing) {
        if (!object->IsActiveInScene() || object->WorldTransform().IsCollapsed()) return;
        // Returning here passes over the children too, as the group fades all that lies below it.
        if (const auto group = object->Get<CanvasGroup>(); group && group->Alpha <= 0) return;

        const Handle<RectTransform> rect = object->Rect();
        const Bounds box = rect ? OnScreen(object, rect->LocalBounds()) : Bounds{};
        const Handle<Graphic> graphic = object->Get<Graphic>();
        const bool isBacking = rect && Draws(graphic);
        if (isBacking) Check(object, box.Intersection(clip), "");

        if (const Handle<Text> text = object->Get<Text>(); Draws(text)) {
            if (const auto letters = LettersOf(object, text)) {
                // Only the letters left by the clips are judged, so text scrolled out of a list is
                // no fault.
                const Bounds seen = letters->Intersection(clip);
                Check(object, seen, "its text ");
                if (backing && seen.HasArea() && !Inside(seen, backing->second))
                    Faults.push_back(fmt::format("{}: its text lies at {}, outside {} at {}", PathOf(object),
                                                 Describe(seen), backing->first, Describe(backing->second)));
            }
        }

        // Children get a pointer to this pair. It stays valid because they are visited before this
        // call returns.
        const std::pair<std::string, Bounds> own{PathOf(object), box};
        const auto* below = isBacking ? &own : backing;
        // Narrowed only after the object's own picture and text were checked, so a Clip cuts its
        // children and not itself.
        if (rect && object->Get<Clip>()) clip = clip.Intersection(box);
        for (const ObjectRef& child : object->Children()) Visit(child, clip, below);
    }

    void Check(const ObjectRef& object, const Bounds& seen, const char* what) {
        // Slack applies on every side: on a screen 1080 wide, a right edge at 1080.4 passes and
        // one at 1080.6 is reported.
        if (!seen.HasArea() || Inside(seen, Screen)) return;
        Faults.push_back(fmt::format("{}: {}lies at {}, past the edges of the {:.0f} x {:.0f} screen", PathOf(object),
                                     what, Describe(seen), Screen.Max.x, Screen.Max.y));
    }
};

}  // namespace

std::vector<std::string> LayoutFaults(const ObjectRef& root) {
    Walk walk;
    // Far beyond any screen: nothing above the root clips.
    constexpr float Everywhere = 1e9f;
    walk.Visit(root, {{-Everywhere, -Everywhere}, {Everywhere, Everywhere}}, nullptr);
    return walk.Faults;
}

std::vector<std::string> LayoutFaults(std::initializer_list<const char*> roots) {
    std::vector<std::string> faults;
    for (const char* name : roots) {
        const ObjectRef root = GameObject::Find(name);
        // A name that finds no object is passed over, so one list can serve scenes that hold only
        // some of them.
        if (!root) continue;
        for (std::string& fault : LayoutFaults(root)) faults.push_back(std::move(fault));
    }
    return faults;
}
