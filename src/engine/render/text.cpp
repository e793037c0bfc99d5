/*
 * Keeps a text's content, lays it out when asked and paints its letters. Drawing and finding links
 * both go through one cached layout, which is rebuilt only when the content, the style or the box
 * differs from what it was made from. Content bound to a term is translated again when it is read
 * after a change of language. Typing leaves the layout alone and alters only a copy of its letters
 * while drawing.
 */
#include "engine/render/text.h"

#include <cmath>
#include <utility>

#include "engine/device/localization.h"
#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Shares of the text's size. A link is easier to hit than its letters are high.
constexpr float UnderlineDrop = 0.2f, UnderlineThickness = 0.06f, LinkHeight = 1.6f;

// A change of the size in pixels that is more than rounding.
constexpr float SizeNoise = 0.01f;
constexpr int FramesPerScramble = 4;

// The letters that show when `share` of them has been typed; scrambling fills the rest from the text's own.
std::vector<Letter> Typed(const std::vector<Letter>& letters, float share, bool isScrambled) {
    // Rounds down: 10 letters at a share of 0.55 show 5.
    const auto typedCount = static_cast<std::size_t>(std::max(share, 0.0f) * float(letters.size()));
    std::vector<Letter> shown = letters;
    if (!isScrambled) shown.resize(typedCount);

    // Frames 8 to 11 all give the seed 2, so the scrambled letters hold still for four frames.
    RandomGenerator random(static_cast<std::uint64_t>(Time::FrameCount() / FramesPerScramble));
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // Drawn for typed letters too, so that the letter picked for a place does not depend on
        // how many are typed. With no letters the loop never runs, and nothing is divided by zero.
        const Letter& other = letters[random.Next() % letters.size()];
        // Only the glyph changes; pen and advance stay, so the lines do not move. A sprite's glyph
        // is a mere placeholder and is not borrowed.
        if (index >= typedCount && !shown[index].IsBlank() && !other.Sprite) shown[index].Glyph = other.Glyph;
    }
    return shown;
}

// As wide as the letter's advance, so neighbours join into one line. At size 20 it starts 4 below
// the baseline and is 1.2 thick.
Bounds Underline(const Letter& letter, float size) {
    const Vec2 low = letter.Pen - Vec2(0, UnderlineDrop * size);
    return {low, low + Vec2(letter.Advance, UnderlineThickness) * size};
}

}  // namespace

// A layout, with what it was made from.
struct Text::Arrangement {
    std::string Content;
    TextStyle Style;
    Bounds Box;
    // Must stay the last member, since it is built from the three above.
    TextLayout Layout{Content, Style, Box};
};

Text::Text(const TextStyle& style, std::string content) : Style(style), _content(std::move(content)) {
    Tint = style.Tint;
}

// Defined here because the unique_ptr needs the complete Arrangement to delete it.
Text::~Text() = default;

const std::string& Text::Content() const {
    if (!_term.empty() && _contentLanguage != Localization::Language()) {
        _contentLanguage = Localization::Language();
        _content = Localization::Translate(_term);
    }
    return _content;
}

void Text::SetContent(std::string content) {
    _content = std::move(content);
    // A term left in place would overwrite the new content at the next change of language.
    _term.clear();
    _typedShare = 1;
}

void Text::SetTerm(std::string term) {
    SetContent(term.empty() ? "" : Localization::Translate(term));
    // Comes after SetContent, which clears the term. An empty term leaves an empty, unbound text.
    _term = std::move(term);
    _contentLanguage = Localization::Language();
}

// A layout takes each letter's shape, and a vertical layout asks every frame.
Vec2 Text::Measure(float width) const {
    TextStyle style = Style;
    // Gives the full size, and keeps a change of this flag alone from causing a new measure.
    style.ShrinksToFit = false;
    Measurement& last = _measured;
    if (!last.IsKnown || last.Width != width || last.Style != style || last.Content != Content()) {
        last = {Content(), style, width, TextLayout(Content(), style, {{0, 0}, {width, 0}}).Extent, true};
    }
    return last.Extent;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPosition) const {
    if (!Object->Rect()) return {};
    const Vec2 point = Object->Rect()->ScreenToLocal(screenPosition);
    const TextLayout& layout = Arranged().Layout;

    // A direct hit goes before the wider reach of a link on the next line.
    for (const float height : {Style.LineSpacing, LinkHeight})
        for (const Letter& letter : layout.Letters)
            if (!letter.Link.empty() && layout.BoundsOf(letter, height).Contains(point)) return letter.Link;
    return {};
}

Tween Text::Type(std::string content, float seconds, bool isScrambled) {
    const auto begin = [this, content = std::move(content), isScrambled]() -> TargetTweens::Applier {
        // Also ends any binding to a term and shows the whole text, until the first progress sets
        // the share.
        SetContent(content);
        _isScrambled = isScrambled;
        return [this](float progress) { _typedShare = progress; };
    };
    return Tweens().Custom(seconds, begin).Ease(Ease::Linear);
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = Arranged().Layout;
    // Has to run at every draw, as it records the size and frame that the next one compares with.
    const bool isResizing = NoteSize(layout.Size * painter.PixelsPerUnit(), painter.FrameNumber());
    std::vector<Letter> typed;
    const auto& letters = _typedShare < 1 ? typed = Typed(layout.Letters, _typedShare, _isScrambled) : layout.Letters;
    // Sprites and letters with a colour of their own take only the alpha of Tint, so they still
    // fade with the rest.
    const Color fade = Colors::White.WithAlpha(Tint.a);

    // Outlines get a pass of their own, so that none covers the letter next to it.
    for (const Letter& letter : letters) {
        if (Style.Outline.a <= 0 || letter.Sprite || letter.IsBlank()) continue;
        const Glyph outline{letter.Glyph.Character, letter.Glyph.IsBold, true};
        painter.DrawGlyph(outline, letter.Pen, layout.Size, Style.Outline * fade, isResizing);
    }
    for (const Letter& letter : letters) {
        const Color tint = letter.Tint ? *letter.Tint * fade : Tint;
        if (letter.Sprite)
            painter.DrawSprite(letter.Sprite, layout.BoundsOf(letter, TextLayout::SpriteHeight), fade);
        else if (!letter.IsBlank())
            painter.DrawGlyph(letter.Glyph, letter.Pen, layout.Size, tint, isResizing);
        if (!letter.Link.empty()) painter.DrawSprite({}, Underline(letter, layout.Size), tint);
    }
}

const Text::Arrangement& Text::Arranged() const {
    // Without a rectangle the box is empty and lies at the origin, which sets no limits and aligns
    // around the object's position.
    const Bounds box = Object->Rect() ? Object->Rect()->LocalBounds() : Bounds();
    const Arrangement* old = _arrangement.get();
    if (!old || old->Content != Content() || old->Style != Style || old->Box.Min != box.Min || old->Box.Max != box.Max)
        _arrangement = std::make_unique<Arrangement>(Content(), Style, box);
    return *_arrangement;
}

// Returns whether the text was drawn at another size in the frame before.
bool Text::NoteSize(float pixels, int frame) {
    const bool wasJustDrawn = std::exchange(_drawnFrame, frame) + 1 == frame;
    // The exchange stands before the && so that the new size is stored even when the text was not
    // drawn in the last frame.
    return std::abs(std::exchange(_drawnPixels, pixels) - pixels) > SizeNoise && wasJustDrawn;
}

}  // namespace Engine
