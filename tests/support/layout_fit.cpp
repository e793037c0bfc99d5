/*
 * Measures where pictures and letters land in screen pixels and compares them with the screen and
 * with the panels they lie on. Misfits sends a Walk down one object or down all layers, carrying
 * opacity, clip and current panel from parent to child. PanelsUnder searches the layers with
 * FindPanels, which follows the same rules for what is seen, and keeps the panels that overlap one
 * object. The remaining functions give single measurements for a test to compare.
 */
#include "support/layout_fit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/text_layout.h"
#include "engine/ui/window.h"

namespace LayoutFit {
namespace {

using namespace Engine;

// The height of a line of letters that must show, as a share of the text's size: from the tops of capitals and
// Chinese characters to the bottoms of descenders.
constexpr float LetterHeight = 1.0f;

// Drawn more faintly than this, a picture shows nothing.
constexpr float Unseen = 0.01f;

Bounds ToScreen(const GameObject& object, const Bounds& local) {
    const Bounds world = object.WorldTransform().Apply(local);
    const Vec2 a = InterfaceToScreen(world.Min), b = InterfaceToScreen(world.Max);
    // The corners are sorted again, so Min stays below Max even if the transform swaps them.
    return {glm::min(a, b), glm::max(a, b)};
}

Bounds Grown(const Bounds& bounds, float by) {
    return {bounds.Min - Vec2(by), bounds.Max + Vec2(by)};
}

std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

std::string Describe(const Bounds& b) {
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", b.Min.x, b.Max.x, b.Min.y, b.Max.y);
}

// Where a picture's pixels go, in screen pixels.
Bounds DrawnBounds(const GameObject& object, const Image& image) {
    Bounds local = object.Rect()->LocalBounds();
    if (image.Sprite && !image.Sprite.Data()->IsSliced() && image.KeepsAspect) {
        // The picture keeps its shape and is centred, so it may fill less than its rectangle. Art
        // of 50 x 50 in a rectangle of 200 x 100 has scales 4 and 2; the smaller gives half = 50,
        // so 100 x 100 is drawn.
        const Vec2 shape = image.Sprite.ArtSize(), scale = local.Size() / shape;
        const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
        local = {local.Center() - half, local.Center() + half};
    }
    return ToScreen(object, local);
}

// Where a text's letters go, in screen pixels; nothing for a text without letters.
std::optional<Bounds> LetterBounds(const GameObject& object, const Text& text) {
    const TextLayout layout(text.Content(), text.Style, object.Rect()->LocalBounds());
    std::optional<Bounds> all;
    for (const Letter& letter : layout.Letters) {
        if (letter.IsBlank()) continue;
        const Bounds box = layout.BoundsOf(letter, letter.Sprite ? TextLayout::SpriteHeight : LetterHeight);
        all = all ? Bounds{glm::min(all->Min, box.Min), glm::max(all->Max, box.Max)} : box;
    }
    // Nothing is returned rather than an empty box, so a blank text is not checked at all.
    if (!all) return std::nullopt;
    return ToScreen(object, *all);
}

// A panel, a card or a button's plate: a sliced picture or a plain colour, not an icon.
bool IsPanel(const Image& image) {
    return !image.Sprite || image.Sprite.Data()->IsSliced();
}

struct Walk {
    Bounds Screen;
    float Slack;
    // Walking the layers, a window drawn as one of its own is met as its own layer; below a given object, it is
    // part of what is asked about.
    bool TakesWindows;
    std::vector<std::string> Found;

    void Check(const std::string& path, const char* what, const Bounds& drawn, const Bounds& clip,
               const std::optional<Bounds>& panel) {
        const Bounds seen = drawn.Intersection(clip);
        // Wholly clipped, or wholly off the screen: neither can be seen, so neither is a misfit.
        if (!seen.HasArea() || !seen.Overlap(Screen)) return;
        if (drawn.Contains(Screen)) return;
        // The screen comes first and the panel only after it, so one picture or text gives at most
        // one line.
        if (!Grown(Screen, Slack).Contains(seen))
            Found.push_back(fmt::format("{} {} overhangs the screen: {}", path, what, Describe(seen)));
        else if (panel && !Grown(*panel, Slack).Contains(seen))
            Found.push_back(
                fmt::format("{} {} overhangs its panel: {} in {}", path, what, Describe(seen), Describe(*panel)));
    }

    void Visit(const ObjectRef& object, float opacity, Bounds clip, std::optional<Bounds> panel) {
        if (!object->IsActive() || object->WorldTransform().IsCollapsed()) return;
        // Opacities multiply down the tree: a group at 0.1 inside one at 0.05 leaves 0.005, below
        // Unseen, and its whole branch is skipped.
        if (const auto group = object->Get<CanvasGroup>()) opacity *= group->Alpha;
        if (opacity <= Unseen) return;
        const Handle<RectTransform> rect = object->Rect();
        if (rect) {
            const std::string path = PathOf(*object);
            if (const auto image = object->Get<Image>();
                image && image->IsLive() && image->Tint.a * opacity > Unseen && image->FillAmount > 0) {
                const Bounds drawn = DrawnBounds(*object, *image);
                Check(path, "picture", drawn, clip, std::nullopt);
                // From here on this picture is the panel, for the object's own text and for its
                // children, cut to the part that shows. An icon or a backdrop over the whole
                // screen leaves the outer panel in force.
                if (IsPanel(*image) && !drawn.Contains(Screen)) panel = drawn.Intersection(clip);
            }
            if (const auto text = object->Get<Text>(); text && text->IsLive() && text->Tint.a * opacity > Unseen)
                if (const auto letters = LetterBounds(*object, *text)) Check(path, "text", *letters, clip, panel);
            // Set after the object's own checks, so the clip cuts only what lies below it.
            if (object->Get<Clip>()) clip = clip.Intersection(ToScreen(*object, rect->LocalBounds()));
        }
        for (const ObjectRef& child : object->Children())
            if (TakesWindows || !Window::IsLifted(*child)) Visit(child, opacity, clip, panel);
    }
};

// Every panel drawn below `object` but those below `skipped`, with where it shows.
void FindPanels(const ObjectRef& object, const ObjectRef& skipped, float opacity, Bounds clip,
                std::vector<std::pair<std::string, Bounds>>& found) {
    // Stopping at `skipped` leaves out its children as well, so an object is never said to lie
    // over its own parts.
    if (object == skipped || !object->IsActive() || object->WorldTransform().IsCollapsed()) return;
    if (const auto group = object->Get<CanvasGroup>()) opacity *= group->Alpha;
    if (opacity <= Unseen) return;
    if (const Handle<RectTransform> rect = object->Rect()) {
        if (const auto image = object->Get<Image>();
            image && image->IsLive() && IsPanel(*image) && image->Tint.a * opacity > Unseen && image->FillAmount > 0)
            found.emplace_back(PathOf(*object), DrawnBounds(*object, *image).Intersection(clip));
        if (object->Get<Clip>()) clip = clip.Intersection(ToScreen(*object, rect->LocalBounds()));
    }
    for (const ObjectRef& child : object->Children())
        if (!Window::IsLifted(*child)) FindPanels(child, skipped, opacity, clip, found);
}

}  // namespace

std::vector<std::string> PanelsUnder(const ObjectRef& object, float slack) {
    // The box is shrunk by the slack, so that neighbours which only touch don't count. With a
    // slack of 1, an object ending at x 200 is tested up to 199 and misses a panel that starts at
    // 199.5.
    const Bounds screen{{0, 0}, Device::ScreenSize()}, box = Grown(ScreenBoxOf(object), -slack);
    std::vector<std::pair<std::string, Bounds>> panels;
    // The margin of a million pixels means that nothing clips until a Clip is met.
    for (const InterfaceLayer& layer : Canvas::Layers())
        FindPanels(layer.Root, object, layer.Opacity, Grown(screen, 1e6f), panels);
    std::vector<std::string> found;
    for (const auto& [path, shown] : panels)
        if (shown.HasArea() && !Grown(shown, slack).Contains(screen) && shown.Overlap(box))
            found.push_back(fmt::format("{} lies over {}: {}", object->Name(), path, Describe(shown)));
    return found;
}

std::vector<std::string> Misfits(const ObjectRef& root, float slack) {
    const Bounds screen{{0, 0}, Device::ScreenSize()};
    // Windows are followed only below a given root. Over all layers each lifted window is a layer
    // of its own, and following it from its parent too would report it twice.
    Walk walk{screen, slack, bool(root), {}};
    const Bounds everywhere = Grown(screen, 1e6f);
    if (root) {
        // The walk starts at full opacity and without a clip, so groups and clips above the root
        // have no effect.
        walk.Visit(root, 1, everywhere, std::nullopt);
        return walk.Found;
    }
    for (const InterfaceLayer& layer : Canvas::Layers())
        walk.Visit(layer.Root, layer.Opacity, everywhere, std::nullopt);
    return walk.Found;
}

Bounds LettersOf(const ObjectRef& text) {
    // The object must have a Text. One without letters gives an empty box.
    return LetterBounds(*text, *text->Get<Text>()).value_or(Bounds{});
}

Bounds ScreenBoxOf(const ObjectRef& object) {
    return ToScreen(*object, object->Rect()->LocalBounds());
}

float WidthShare(const ObjectRef& object) {
    // Clips are not applied, so the share can pass 1: a rectangle 540 wide on a screen of 1080
    // gives 0.5, one 1620 wide 1.5.
    return ToScreen(*object, object->Rect()->LocalBounds()).Size().x / Device::ScreenSize().x;
}

}  // namespace LayoutFit
