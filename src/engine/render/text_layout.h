// Reads rich text, breaks it into lines and places its letters in a box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text.h"

namespace Engine {

// A glyph, or the sprite that stands in its place.
struct Letter {
    Engine::Glyph Glyph;
    Engine::Sprite Sprite;
    std::optional<Color> Tint;
    std::string Link;

    // As a share of the text's size.
    float Advance = 0;

    // Where it starts on its baseline.
    Vec2 Pen;

    bool IsBlank() const { return Glyph.Character == ' ' || Glyph.Character == '\n'; }
};

struct TextLayout {
    // The height of an inline sprite, as a share of the text's size.
    static constexpr float SpriteHeight = 1.15f;

    // A box with no width or height sets no limit in that direction.
    TextLayout(std::string_view content, const TextStyle& style, const Bounds& box);

    // Line by line, without the blanks at which lines were broken.
    std::vector<Letter> Letters;

    // After any shrinking.
    float Size = 0;
    Vec2 Extent;

    // What a letter takes up: its advance, by `height` times the text's size around its middle.
    Bounds BoundsOf(const Letter& letter, float height) const;
};

}  // namespace Engine
