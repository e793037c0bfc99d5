/*
 * Draws the symbols of SVG sheets as sprites. Sheet parses a file, checks it, and collects both
 * the sprites with their still blank pictures and a rewritten document with a layer for each. That
 * document is the cache key: DrawAndPack renders it when the cache asks for new data, and Unpack
 * fills the pictures from the packed bytes. The order of the sprites ties the steps together, as
 * the packed data holds neither names nor sizes. DrawSprites does this for each sheet separately,
 * then joins the results in the order of the sheets.
 */
#include "sprites.h"

#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

namespace Bake {
namespace {

using Attributes = std::map<std::string, std::string>;

// Goes into the cache key beside the document. Change it when the drawing or the packed form
// changes, which the document does not show.
constexpr std::string_view Recipe = "sheet-1";

const Attributes Ink = {
    {"stroke", "#241733"}, {"stroke-width", "6"}, {"stroke-linejoin", "round"}, {"stroke-linecap", "round"}};

std::string Escaped(std::string_view text) {
    g_autofree char* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    return escaped;
}

// Returns the given defaults when the attribute is absent; otherwise it must hold exactly `Count`
// numbers, parted by blanks. For two numbers, "0.5" and "0.5 0 1" both throw, and so does "0.5,0".
template <std::size_t Count>
std::array<double, Count> Numbers(const Attributes& attributes, const std::string& name,
                                  std::array<double, Count> numbers) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) {
        return numbers;
    }
    std::istringstream in(found->second);
    for (double& number : numbers) {
        in >> number;
    }
    // The stream has failed when a number was missing or malformed; reading one more word finds
    // anything left over.
    if (std::string rest; !in || in >> rest) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should hold {} number(s)", name, found->second, Count));
    }
    return numbers;
}

Sprite SpriteOf(const Attributes& symbol) {
    if (!symbol.contains("id")) {
        throw std::runtime_error("a symbol needs an id");
    }
    Sprite sprite;
    sprite.Name = symbol.at("id");
    // A missing viewBox gives zeros, which the size check below rejects. The first two numbers are
    // not needed here, as the renderer applies the box's origin itself.
    const auto box = Numbers<4>(symbol, "viewBox", {});
    sprite.Size = {box[2], box[3]};
    sprite.Pivot = Numbers(symbol, "data-pivot", sprite.Pivot);
    sprite.Slice = Numbers(symbol, "data-slice", sprite.Slice);
    sprite.Density = Numbers<1>(symbol, "data-density", {sprite.Density})[0];

    // Rounded to whole pixels: 33 units at density 1.5 are 49.5 and become 50.
    const double width = std::round(box[2] * sprite.Density);
    const double height = std::round(box[3] * sprite.Density);
    // Stands before the picture is made, so that a slip in the sheet cannot ask for a huge one.
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSpriteSide) {
        throw std::runtime_error(fmt::format("\"{}\" is {} x {} pixels; viewBox times data-density must give 1 to {}",
                                             sprite.Name, width, height, LargestSpriteSide));
    }
    // Blank for now, but its size matters already: Unpack takes from it how many bytes to expect.
    sprite.Picture = Image(static_cast<int>(width), static_cast<int>(height));
    return sprite;
}

// The prefix keeps a layer apart from the symbol it shows, which has the bare name as its id.
std::string LayerId(const Sprite& sprite) {
    return "baked-" + sprite.Name;
}

// Reads a sheet and writes it out again as a document in which each sprite is a layer at the top left corner.
class Sheet {
public:
    explicit Sheet(const std::string& svg) {
        // With no handler for them, comments are left out of the document, so rewording one does
        // not cause a new drawing.
        const GMarkupParser parser{OnOpen, OnClose, OnText, nullptr, nullptr};
        g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(
            &parser, GMarkupParseFlags(G_MARKUP_TREAT_CDATA_AS_TEXT | G_MARKUP_PREFIX_ERROR_POSITION), this, nullptr);
        g_autoptr(GError) error = nullptr;
        if (!g_markup_parse_context_parse(context, svg.data(), static_cast<gssize>(svg.size()), &error) ||
            !g_markup_parse_context_end_parse(context, &error)) {
            throw std::runtime_error(error->message);
        }
        // Waits for the end of the sheet, because an id may be used before the element that
        // defines it.
        for (const std::string& id : usedIds) {
            if (!ids.contains(id)) {
                throw std::runtime_error(fmt::format("\"#{}\" is used, but nothing in this sheet has that id", id));
            }
        }
    }

    std::vector<Sprite> Sprites;
    std::string Document;

private:
    static void OnOpen(GMarkupParseContext*, const char* element, const char** names, const char** values,
                       gpointer sheet, GError** error) {
        // An exception must not pass through the parser's C code, so it becomes a GError here. The
        // parser adds the position to it, and the constructor throws it again.
        try {
            Attributes attributes;
            for (; *names != nullptr; ++names, ++values) {
                if (!attributes.emplace(*names, *values).second) {
                    throw std::runtime_error(fmt::format("{} is set twice", *names));
                }
            }
            static_cast<Sheet*>(sheet)->Open(element, std::move(attributes));
        } catch (const std::exception& fault) {
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, fault.what());
        }
    }

    static void OnClose(GMarkupParseContext*, const char* element, gpointer sheet, GError**) {
        static_cast<Sheet*>(sheet)->Close(element);
    }

    static void OnText(GMarkupParseContext*, const char* text, gsize size, gpointer sheet, GError**) {
        // The parser delivers text with its entities resolved, so it must be escaped again:
        // `&amp;` arrives as `&`.
        static_cast<Sheet*>(sheet)->Document += Escaped({text, size});
    }

    void Open(std::string_view element, Attributes attributes) {
        if (element == "text") {
            throw std::runtime_error("<text> depends on the machine's fonts; draw the letters as paths");
        }
        if (depth == 0) {
            // Without a viewBox the root scales nothing, so layers are measured in plain art units
            // whatever size the sheet had.
            attributes.erase("viewBox");
            attributes["width"] = attributes["height"] = "100%";
        } else if (depth == 1 && element == "symbol") {
            Sprites.push_back(SpriteOf(attributes));
        }
        // The added blanks make this match whole words: "thick ink" counts, "inkwell" does not.
        if (const auto classes = attributes.find("class");
            classes != attributes.end() && (" " + classes->second + " ").find(" ink ") != std::string::npos) {
            // Inserting does not replace what is there, so a shape with a stroke-width of its own
            // keeps it.
            attributes.insert(Ink.begin(), Ink.end());
        }
        NoteIds(attributes);

        Document += fmt::format("<{}", element);
        // The map yields names in sorted order, so reordering attributes in a sheet leaves the
        // document and its cache entry as they were.
        for (const auto& [name, value] : attributes) {
            Document += fmt::format(" {}=\"{}\"", name, Escaped(value));
        }
        // Elements are never written as self-closing; the parser reports an end for those too, and
        // Close writes it.
        Document += '>';
        ++depth;
    }

    void Close(std::string_view element) {
        // Zero means that the root is ending, so the layers go in as its last children. They have
        // no position, which puts them at the origin, and their size is that of the viewBox, so
        // nothing is scaled.
        if (--depth == 0) {
            for (const Sprite& sprite : Sprites) {
                Document += fmt::format(R"(<use id="{}" href="#{}" width="{}" height="{}"/>)", Escaped(LayerId(sprite)),
                                        Escaped(sprite.Name), sprite.Size[0], sprite.Size[1]);
            }
        }
        Document += fmt::format("</{}>", element);
    }

    // The renderer draws nothing, or the wrong thing, for a mistyped or repeated id, and does not say so.
    void NoteIds(const Attributes& attributes) {
        for (const auto& [name, value] : attributes) {
            if (name == "id" && !ids.insert(value).second) {
                throw std::runtime_error(fmt::format("the id \"{}\" is defined twice", value));
            }
            // Covers both `href` and `xlink:href`. Links that do not start with `#` are not
            // checked.
            if (name.ends_with("href") && value.starts_with('#')) {
                usedIds.insert(value.substr(1));
            }
        }
    }

    // The number of elements open: 0 when the root arrives, 1 for its children.
    int depth = 0;
    std::set<std::string> ids;
    std::set<std::string> usedIds;
};

void DrawLayer(RsvgHandle* document, Sprite& sprite) {
    Image& picture = sprite.Picture;
    cairo_t* cairo = cairo_create(picture.AsSurface().get());
    // Uses the rounded picture size and not the density, so that the drawing fills the picture to
    // its edges: 50 pixels for 33 units scale by about 1.515, not 1.5.
    cairo_scale(cairo, picture.Width / sprite.Size[0], picture.Height / sprite.Size[1]);

    // Half-transparent groups are drawn on a scratch surface as large as this.
    const RsvgRectangle canvas{0, 0, sprite.Size[0], sprite.Size[1]};
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_layer(document, cairo, ("#" + LayerId(sprite)).c_str(), &canvas, &error);
    // Comes before the check, so that the context is released on failure too.
    cairo_destroy(cairo);
    if (!drawn) {
        throw std::runtime_error(fmt::format("\"{}\": {}", sprite.Name, error->message));
    }
}

// Draws every sprite and returns their pixels, each picture compressed and one after the other.
std::string DrawAndPack(Sheet& sheet) {
    g_autoptr(GError) error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(sheet.Document.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(text, sheet.Document.size(), &error), g_object_unref);
    if (document == nullptr) {
        throw std::runtime_error(error->message);
    }
    std::string packed;
    for (Sprite& sprite : sheet.Sprites) {
        DrawLayer(document.get(), sprite);
        // The pixels are packed as they lie in memory, which is what Unpack reads back; the byte
        // order of the atlas is made later.
        const uLong size = sprite.Picture.Pixels.size() * sizeof(std::uint32_t);
        std::vector<Bytef> buffer(compressBound(size));
        uLongf used = buffer.size();
        compress2(buffer.data(), &used, reinterpret_cast<const Bytef*>(sprite.Picture.Pixels.data()), size,
                  Z_BEST_SPEED);
        packed.append(reinterpret_cast<const char*>(buffer.data()), used);
    }
    return packed;
}

// Expects the sprites in the order in which DrawAndPack packed them. Names, boxes and densities
// are all part of the document, so a change to one of them changes the key and old data is not
// laid over new sizes.
void Unpack(std::string_view packed, std::vector<Sprite>& sprites) {
    for (Sprite& sprite : sprites) {
        uLongf size = sprite.Picture.Pixels.size() * sizeof(std::uint32_t);
        // Goes in as the bytes left and comes back as those this stream took, so no lengths need
        // storing. With streams of 300 and 200 bytes, the first call is offered 500 and reports
        // 300, and the next starts there.
        uLong used = packed.size();
        if (uncompress2(reinterpret_cast<Bytef*>(sprite.Picture.Pixels.data()), &size,
                        reinterpret_cast<const Bytef*>(packed.data()), &used) != Z_OK) {
            throw std::runtime_error("its entry in the bake cache is damaged; delete the cache folder");
        }
        packed.remove_prefix(used);
    }
}

std::vector<Sprite> DrawSheet(const Path& file, const Cache& cache) {
    Sheet sheet(ReadFile(file));
    // Newly drawn sheets are unpacked as well, so both cases return pixels by the same route.
    Unpack(cache.Get(Recipe, sheet.Document, [&] { return DrawAndPack(sheet); }), sheet.Sprites);
    // A member of a local is not moved by a plain return; without the move, all the pictures would
    // be copied.
    return std::move(sheet.Sprites);
}

}  // namespace

std::vector<Sprite> DrawSprites(const std::vector<Path>& sheets, const Cache& cache) {
    // One place for each sheet, so jobs do not share data and the result does not depend on which
    // finishes first.
    std::vector<std::vector<Sprite>> drawn(sheets.size());
    InParallel(sheets.size(), [&](std::size_t index) {
        Blaming(sheets[index], [&] { drawn[index] = DrawSheet(sheets[index], cache); });
    });

    std::vector<Sprite> sprites;
    UniqueNames names("sprite");
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        for (Sprite& sprite : drawn[index]) {
            // The name is read before the sprite is moved away. Repeats within a sheet were
            // already refused as double ids, so this finds those between sheets.
            names.Add(sprite.Name, sheets[index]);
            sprites.push_back(std::move(sprite));
        }
    }
    names.Check();
    return sprites;
}

}  // namespace Bake
