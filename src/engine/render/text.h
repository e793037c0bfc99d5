// Rich text, in English and Chinese: <b>, <color=#RRGGBB>, <sprite=NAME> and <link=ID>, each but the sprite with
// its closing tag. On an interface object it wraps inside the rectangle; on any other it is world-space text,
// aligned around the object's position, with its size in world units.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/noted.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface_version.h"

namespace Engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float Size = 16;
    Color Tint;
    Align Horizontal = Align::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;

    // Drawn around the glyphs unless clear.
    Color Outline = Colors::Clear;
    float LineSpacing = 1.2f;
    bool Wraps = true;

    // Gets smaller, down to 60 %, when it would not fit its rectangle.
    bool ShrinksToFit = true;

    // Off for what the player typed: tags are then shown as they stand.
    bool IsRich = true;

    bool operator==(const TextStyle&) const = default;
};

class Text final : public Renderer {
public:
    explicit Text(const TextStyle& style = {}, std::string content = {});
    ~Text() override;

    // Style.Tint is only the first value of Tint, which colours the text.
    TextStyle Style;

    // Whether it stops a finger; links need that.
    Noted<bool, &Interface::NoteChange> CatchesPointer = false;

    const std::string& Content() const;

    // Ends the binding to a term.
    void SetContent(std::string content);

    // Shows the term's translation, and follows the language.
    void SetTerm(std::string term);
    const std::string& Term() const { return _term; }

    // The room the text needs at its full size when wrapped at `width` (0: not wrapped).
    Vec2 Measure(float width = 0) const;

    // The id of the link under a screen position.
    std::optional<std::string> LinkAt(Vec2 screenPosition) const;

    // Types `content` out, evenly. When scrambled, the part still to come shows as changing letters.
    Tween Type(std::string content, float seconds, bool isScrambled = false);

    void Draw(Painter& painter) override;

private:
    struct Arrangement;
    // What the last measure was asked for, and found.
    struct Measurement {
        std::string Content;
        TextStyle Style;
        float Width = 0;
        Vec2 Extent;
        bool IsKnown = false;
    };

    const Arrangement& Arranged() const;
    // Whether the size differs from the one it had in the last frame painted, when it was painted in that one too.
    bool NoteSize(float pixels, int frame);

    mutable std::string _content, _contentLanguage;
    std::string _term;
    mutable std::unique_ptr<Arrangement> _arrangement;
    mutable Measurement _measured;
    float _typedShare = 1;
    bool _isScrambled = false;
    float _drawnPixels = 0;
    int _drawnFrame = -1;
};

}  // namespace Engine
