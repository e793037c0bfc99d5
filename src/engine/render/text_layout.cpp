/*
 * Turns a string into placed letters in three stages: markup is read into letters, letters are
 * broken into lines, and each line is aligned in the box. Advances and line widths are shares of
 * the text's size, so trying a smaller size only means breaking the same letters again in a larger
 * room. Lines refer to letters by index, so the list has to stay unchanged until the last stage
 * moves the letters out.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

// The steps run 100, 96, 92 and so on down to exactly 60, so at most 11 sizes are tried.
constexpr int SmallestPercent = 60, ShrinkStepPercent = 4;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// In shares of the text's size. It lets a text fit a box that was made to its measure.
constexpr float Tolerance = 0.01f;

// Lies above the bound in StandsAlone, so a line may break on either side of a sprite.
constexpr char32_t SpriteCharacter = 0xFFFC;
constexpr std::u32string_view NeverFirst = U"，。、；：？！）】》」』〉”’…—％·,.;:?!)]}%";
constexpr std::u32string_view NeverLast = U"（【《「『〈“‘￥([{";

std::optional<Color> ParseColor(std::string_view hex) {
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Every character has to be a hex digit: parsing stops early at the G of 12345G, and the
    // colour is refused. Of eight digits the last two are the alpha, so 80 gives 128 / 255.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, value, 16).ptr != end) return {};
    return hex.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

// What follows `prefix` in a tag, without any quotes around it.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return {};
    tag.remove_prefix(prefix.size());
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Turns markup into letters. Whatever is not a tag that it knows is shown as it stands.
class MarkupReader {
public:
    std::vector<Letter> Read(std::string_view content, bool isRich) {
        const std::u32string text = Utf8::Decode(content);
        for (std::size_t at = 0; at < text.size(); ++at) {
            const std::size_t close = isRich && text[at] == '<' ? text.find('>', at) : text.npos;
            // When the tag is unknown, only the '<' is shown and reading goes on right after it.
            // In "1<2 <b>x" the first try is "2 <b", which fails, and the real <b> is still found
            // later.
            if (close != text.npos && ReadTag(Utf8::Encode(text.substr(at + 1, close - at - 1))))
                at = close;
            else if (text[at] != '\r')
                AddGlyph(text[at] == '\t' ? ' ' : text[at]);
        }
        // Gives the letters away, so a reader serves for one text.
        return std::move(_letters);
    }

private:
    bool ReadTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            _isBold = tag == "b";
        } else if (const auto color = ParseColor(ValueAfter(tag, "color=#").value_or(""))) {
            _colors.push_back(color);
        } else if (tag == "/color") {
            // The bottom entry, no colour, has to stay because AddGlyph reads the back of the
            // list. A surplus closing tag is swallowed.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (const auto link = ValueAfter(tag, "link="); link || tag == "/link") {
            // Links do not nest: a new one replaces the last, and the closing tag leaves none.
            _link = link.value_or("");
        } else if (const auto name = ValueAfter(tag, "sprite=")) {
            // Converting the name to a Sprite logs an error if there is none; the tag then
            // vanishes instead of showing as text.
            AddSprite(std::string(*name));
        } else {
            return false;
        }
        return true;
    }

    void AddGlyph(char32_t character) {
        const Glyph glyph{character, _isBold};
        _letters.push_back({glyph, {}, _colors.back(), _link, character == '\n' ? 0 : Font::Advance(glyph)});
    }

    void AddSprite(Sprite sprite) {
        if (!sprite) return;
        // Keeps the picture's proportions: art of 64 by 32 gets an advance of 2.3.
        const float width = TextLayout::SpriteHeight * sprite.ArtSize().x / sprite.ArtSize().y;
        _letters.push_back({{SpriteCharacter}, sprite, {}, _link, width});
    }

    std::vector<Letter> _letters;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::string _link;
    bool _isBold = false;
};

// Chinese characters and their punctuation, and sprites.
bool StandsAlone(char32_t character) {
    return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Comes before the punctuation rules, so a space allows a break whatever follows it.
    if (before == ' ') return true;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    // A hyphen allows a break before a letter but not before a digit, so "3-5" stays whole.
    return StandsAlone(before) || StandsAlone(after) || (before == '-' && after > '9');
}

// The letters from Begin up to but not including End. Blanks dropped at a break belong to no line.
struct Line {
    std::size_t Begin = 0, End = 0;
    float Width = 0;
};

// Widths are in shares of the text's size.
struct Paragraphs {
    std::vector<Line> Lines;
    float Width = 0;
    bool SplitsAWord = false;

    Paragraphs(const std::vector<Letter>& letters, float limit) {
        std::size_t begin = 0, lastBreak = 0;
        float width = 0;
        for (std::size_t at = 0; at < letters.size();) {
            const Letter& letter = letters[at];
            // The index of the letter that would start the next line. One left from an earlier
            // line is not above begin, and so is ignored.
            if (at > begin && MayBreakBetween(letters[at - 1].Glyph.Character, letter.Glyph.Character)) lastBreak = at;
            width += letter.Advance;

            if (letter.Glyph.Character == '\n') {
                EndParagraph(letters, begin, at++, limit);
            } else if (width > limit + Tolerance && at > begin && !letter.IsBlank()) {
                // Goes back to the last break and measures the letters after it again. With a
                // limit of 3 and advances of 1, "ab cd" overflows at c and breaks there, leaving
                // "ab". Without a break the word is cut before this letter, which Fits refuses.
                // Because a line's first letter never gets here, even one wider than the limit is
                // placed and the loop moves on.
                if (lastBreak > begin)
                    at = lastBreak;
                else
                    SplitsAWord = true;
                EndLine(letters, begin, EndOfInk(letters, begin, at));
            } else {
                ++at;
                continue;
            }
            begin = at;
            width = 0;
        }
        // Runs even with no letters, so there is at least one line, which the height in Fits
        // counts on.
        EndParagraph(letters, begin, letters.size(), limit);
        // Waits until all lines are final, since KeepCompany changes widths.
        for (const Line& line : Lines) Width = std::max(Width, line.Width);
    }

private:
    // Where the current paragraph's first line is.
    std::size_t _paragraph = 0;

    static std::size_t EndOfInk(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
        while (end > begin && letters[end - 1].IsBlank()) --end;
        return end;
    }

    void EndLine(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
        Line& line = Lines.emplace_back(Line{begin, end});
        for (std::size_t at = begin; at < end; ++at) line.Width += letters[at].Advance;
    }

    void EndParagraph(const std::vector<Letter>& letters, std::size_t begin, std::size_t end, float limit) {
        // Unlike at a wrapped line, blanks at the end of a paragraph are kept and count towards
        // its width.
        EndLine(letters, begin, end);
        // Needs two lines in this same paragraph, so no character is taken from the one before.
        if (Lines.size() - _paragraph >= 2) KeepCompany(letters, Lines[Lines.size() - 2], Lines.back(), limit);
        _paragraph = Lines.size();
    }

    // A Chinese character left alone on a paragraph's last line takes the one before it along, when the line above
    // keeps two and the last line still fits.
    static void KeepCompany(const std::vector<Letter>& letters, Line& above, Line& last, float limit) {
        // If blanks were dropped between the lines, their ranges do not meet and nothing is moved.
        if (!IsLoneCharacter(letters, last) || above.End != last.Begin || above.End < above.Begin + 3) return;
        const std::size_t moved = above.End - 1;
        const Letter& letter = letters[moved];
        if (!IsCharacter(letter) || !MayBreakBetween(letters[moved - 1].Glyph.Character, letter.Glyph.Character))
            return;
        if (last.Width + letter.Advance > limit + Tolerance) return;
        // Both ends move together, so the letter belongs to exactly one line.
        above.End = last.Begin = moved;
        above.Width -= letter.Advance;
        last.Width += letter.Advance;
    }

    // A Chinese character, not its punctuation nor a sprite.
    static bool IsCharacter(const Letter& letter) {
        const char32_t character = letter.Glyph.Character;
        return StandsAlone(character) && character != SpriteCharacter &&
               NeverFirst.find(character) == NeverFirst.npos && NeverLast.find(character) == NeverLast.npos;
    }

    // One Chinese character, with nothing after it but the punctuation that closes it.
    static bool IsLoneCharacter(const std::vector<Letter>& letters, const Line& line) {
        if (line.End == line.Begin || !IsCharacter(letters[line.Begin])) return false;
        const auto closes = [](const Letter& letter) {
            return NeverFirst.find(letter.Glyph.Character) != NeverFirst.npos;
        };
        return std::all_of(letters.begin() + long(line.Begin) + 1, letters.begin() + long(line.End), closes);
    }
};

// The room for the text, in shares of its size.
Vec2 RoomAt(float size, const Bounds& box) {
    // A box 200 wide has room for 10 at size 20, and for 20 at size 10.
    const Vec2 room = box.Size() / size;
    return {room.x > 0 ? room.x : Unlimited, room.y > 0 ? room.y : Unlimited};
}

Paragraphs BreakLines(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
    return {letters, style.Wraps ? room.x : Unlimited};
}

// The spacing above the first line and below the last may stick out.
bool Fits(const Paragraphs& paragraphs, const TextStyle& style, Vec2 room) {
    // Three lines at a spacing of 1.2 need 2 * 1.2 + 1 = 3.4.
    const float height = float(paragraphs.Lines.size() - 1) * style.LineSpacing + 1;
    return !paragraphs.SplitsAWord && paragraphs.Width <= room.x + Tolerance && height <= room.y + Tolerance;
}

float FittingSize(const std::vector<Letter>& letters, const TextStyle& style, const Bounds& box) {
    if (!style.ShrinksToFit) return style.Size;
    for (int percent = 100;; percent -= ShrinkStepPercent) {
        const float size = style.Size * (float(percent) / 100);
        const Vec2 room = RoomAt(size, box);
        // The smallest size is taken whether the text fits or not, which also ends the loop.
        if (percent <= SmallestPercent || Fits(BreakLines(letters, style, room), style, room)) return size;
    }
}

// Both kinds of alignment list start, middle and end: this is the share of the spare room that comes first.
template <class Alignment>
float Lead(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return float(static_cast<int>(alignment)) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view content, const TextStyle& style, const Bounds& box) {
    // Leaves no letters and a size of zero.
    if (content.empty() || style.Size <= 0) return;
    std::vector<Letter> letters = MarkupReader().Read(content, style.IsRich);
    Size = FittingSize(letters, style, box);
    const Paragraphs paragraphs = BreakLines(letters, style, RoomAt(Size, box));
    const float lineHeight = style.LineSpacing * Size;
    Extent = {paragraphs.Width * Size, float(paragraphs.Lines.size()) * lineHeight};

    // With a box 100 high and a text 60 high, the middle starts 20 below the top and the bottom
    // 40. In a box without height the spare room is negative, which centres the text on the
    // origin.
    const float top = box.Max.y - (box.Size().y - Extent.y) * Lead(style.Vertical);
    // The pen is on the baseline, which lies Font::Middle below the centre of the line.
    Vec2 pen(0, top - lineHeight / 2 - Font::Middle * Size);
    for (const Line& line : paragraphs.Lines) {
        pen.x = box.Min.x + (box.Size().x - line.Width * Size) * Lead(style.Horizontal);
        for (std::size_t at = line.Begin; at < line.End; ++at) {
            // Line ranges do not overlap, so no letter is moved out twice.
            Letter& letter = Letters.emplace_back(std::move(letters[at]));
            letter.Pen = pen;
            pen.x += letter.Advance * Size;
        }
        pen.y -= lineHeight;
    }
}

Bounds TextLayout::BoundsOf(const Letter& letter, float height) const {
    // Undoes the step from the line's centre to the baseline, so the bounds reach equally far
    // above and below that centre.
    const Vec2 low = letter.Pen + Vec2(0, Font::Middle - height / 2) * Size;
    return {low, low + Vec2(letter.Advance, height) * Size};
}

}  // namespace Engine
