#include "engine/render/frame_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/time.h"
#include "engine/render/render_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr Bounds Whole{{0, 0}, {1, 1}};

// Heights and widths in art units, speeds in radians a second, phases in radians per world unit.
constexpr float BobHeight = 3.5f, BobSwell = 0.05f, BobSpeed = 3.2f;
constexpr Vec2 BobPhase{2.7f, 4.1f};
constexpr float RimWidth = 6;
constexpr int RimCopies = 8;
constexpr Color RimColor = Color::Hex(0xFFF4E0);

// Glyphs smaller than this are not drawn; larger ones than that are enlarged from it.
constexpr float SmallestGlyphPixels = 1, LargestGlyphPixels = 256;
constexpr float SmallestResizingPixels = 16;

// Quads smaller than this share of the screen, about 170 pixels on a side at 720 x 1280, are not cut into opaque and
// clear parts: the driver's work on the triangles would cost more than the pixels that the cut spares.
constexpr float SmallestCutShare = 1.0f / 32;

// On a canvas, an art unit is as long as the picture is shown.
float UnitsPerArtUnit(const Renderer& renderer) {
    const Handle<RectTransform> rect = renderer.Object->Rect();
    const auto* picture = rect ? dynamic_cast<const Picture*>(&renderer) : nullptr;
    if (!picture || !picture->Sprite) return 1 / ArtUnitsPerWorldUnit;
    const Vec2 scale = rect->Size() / picture->Sprite.ArtSize();
    return std::min(scale.x, scale.y);
}

Affine PoseTransform(const Renderer& renderer) {
    Pose pose = renderer.Pose;
    if (renderer.Material.Look == Material::Effect::Bob) {
        const double phase = Time::Now() * BobSpeed + glm::dot(renderer.Object->WorldTransform().Origin, BobPhase);
        pose.Offset.y += BobHeight * float(std::sin(phase));
        pose.Scale *= 1 + BobSwell * float(std::cos(phase));
    }
    const Vec2 mirror = renderer.Mirror();
    const Vec2 across = pose.Rotation == 0 ? Vec2(1, 0) : Rotated({1, 0}, pose.Rotation);
    const Vec2 offset = pose.Offset == Vec2(0) ? Vec2(0) : pose.Offset * UnitsPerArtUnit(renderer);
    return {across * pose.Scale.x * mirror, Vec2(-across.y, across.x) * pose.Scale.y * mirror, offset * mirror};
}

float Cross(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

// The area that a mesh covers, per whole sprite that it shows.
float AreaPerSprite(const Mesh& mesh) {
    float area = 0, shown = 0;
    for (std::size_t first = 0; first + 2 < mesh.Triangles.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices.at(mesh.Triangles[first + index]); };
        const Mesh::Vertex a = corner(0), b = corner(1), c = corner(2);
        area += Cross(b.Position - a.Position, c.Position - a.Position);
        shown += Cross(b.Uv - a.Uv, c.Uv - a.Uv);
    }
    return shown > 0 ? area / shown : area;
}

Bounds BoundsOf(const Mesh& mesh) {
    Bounds bounds{mesh.Vertices.at(0).Position, mesh.Vertices.at(0).Position};
    for (const Mesh::Vertex& vertex : mesh.Vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

// Neither turned nor slanted, though perhaps mirrored or stretched: pieces cut from a quad then meet exactly.
bool IsAxisAligned(const Affine& transform) {
    return transform.AxisX.y == 0 && transform.AxisY.x == 0;
}

bool IsUpright(const Affine& transform) {
    constexpr float Slack = 0.0001f;
    const float scale = transform.AxisY.y;
    return std::abs(transform.AxisX.x - scale) + std::abs(transform.AxisX.y) + std::abs(transform.AxisY.x) <
           Slack * scale;
}

}  // namespace

void FramePainter::DrawFrame(const Bounds& screen) {
    ++_frameNumber;
    const Handle<Camera> camera = Camera::Main();
    _filter = _cameraFilter = camera && camera->Filter ? MatrixOf(*camera->Filter) : ColorMatrix(1);
    _extra = {};
    _clips = {{{0, 0}, Device::ScreenSize()}};
    _lastShadeBefore = std::exchange(_lastShadeDrawn, nullptr);
    _lastShade = nullptr;
    _isPastLastShade = false;

    const Color background = camera ? camera->Background : Colors::Black;
    const Vec3 filtered = _filter * Vec3(background.r, background.g, background.b);
    _batcher.BeginFrame(screen, {filtered.r, filtered.g, filtered.b});

    if (camera) {
        _view = camera->View();
        for (Renderer* renderer : RenderList::World()) Paint(*renderer, 1);
    }
    Canvas::DrawAll(*this);
    _batcher.EndFrame();
    _textures.EndFrame();
    _lastShadeDrawn = _lastShade;
}

FrameStatistics FramePainter::Statistics() const {
    FrameStatistics statistics = _batcher.Statistics();
    statistics.Pictures = _textures.Counts();
    return statistics;
}

void FramePainter::BeginInterface(bool isFiltered) {
    const float scale = Device::ScreenSize().y / InterfaceHeight;
    _view = {{scale, 0}, {0, scale}, Device::ScreenSize() * 0.5f};
    _filter = isFiltered ? _cameraFilter : ColorMatrix(1);
}

void FramePainter::Paint(Renderer& renderer, float opacity) {
    if (&renderer == _lastShadeBefore.Get()) _isPastLastShade = true;
    _opacity = opacity * renderer.Pose.Alpha;
    if (_opacity <= 0 || renderer.Tint.a <= 0) return;
    const Affine toPixels = _view * _extra * renderer.Object->WorldTransform() * PoseTransform(renderer);
    if (toPixels.IsCollapsed()) return;

    const Material& material = renderer.Material;
    _matrix = material.HueShift == 0 ? _filter : _filter * HueTurn(material.HueShift);
    _filterNumber = _matrix == ColorMatrix(1) ? 0 : _textures.FilterNumber(_matrix);
    _isRim = false;
    _isAdditive = material.Look == Material::Effect::Additive;
    _isShade = material.Look == Material::Effect::Shade;
    if (_isShade) _lastShade = &renderer;
    Guarded(renderer.Object->Name(), [&] {
        if (material.Look == Material::Effect::Outline) PaintRim(renderer, toPixels);
        _toPixels = toPixels;
        renderer.Draw(*this);
    });
    // Also where the drawing of a shade threw before it ended.
    _isShade = false;
    _batcher.EndShade();
}

void FramePainter::PaintRim(Renderer& renderer, const Affine& toPixels) {
    const float width = RimWidth * UnitsPerArtUnit(renderer);
    _isRim = true;
    for (int copy = 0; copy < RimCopies; ++copy) {
        _toPixels = toPixels * Affine{.Origin = Rotated({width, 0}, 360.0f * float(copy) / RimCopies)};
        renderer.Draw(*this);
    }
    _isRim = false;
}

void FramePainter::PushClip(const Bounds& bounds) {
    const Bounds pixels = (_view * _extra).Apply(bounds), outer = _clips.back();
    _clips.push_back({glm::max(pixels.Min, outer.Min), glm::min(pixels.Max, outer.Max)});
    _batcher.SetClip(_clips.back());
}

void FramePainter::PopClip() {
    _clips.pop_back();
    _batcher.SetClip(_clips.back());
}

void FramePainter::DrawSprite(Sprite sprite, const Bounds& bounds, Color tint) {
    if (!IsInSight(_toPixels.Apply(bounds))) return;
    Tints tints;
    Note(tints, tint);
    const TextureRegion region = RegionOf(sprite, PixelsPerTexel(sprite, bounds.Size()), tints);

    // The clear margin is left out, but for the one pixel into which the edge is blurred.
    const Bounds& visible = sprite ? sprite.Data()->Visible : Whole;
    const Vec2 blur = 1.0f / region.Pixels;
    const Bounds shares{glm::max(visible.Min - blur, Whole.Min), glm::min(visible.Max + blur, Whole.Max)};
    const Bounds part{glm::mix(bounds.Min, bounds.Max, shares.Min), glm::mix(bounds.Min, bounds.Max, shares.Max)};
    if (IsShadeLaidIn()) NoteShade(sprite, bounds, part, shares, tint);
    AddQuad(region, _toPixels, part, shares, tint);
    _batcher.EndShade();
}

// Read from a texture of its own, where nothing lies beside it to bleed in; plain white from the middle of its one
// texel.
void FramePainter::NoteShade(Sprite sprite, const Bounds& bounds, const Bounds& part, const Bounds& shares,
                             Color tint) {
    TextureRegion region;
    if (sprite) {
        region = _textures.OfSpriteAlone(*sprite.Data(), PixelsPerTexel(sprite, bounds.Size()));
    } else {
        region = _textures.PlainWhite();
        region.LowUv = region.HighUv = (region.LowUv + region.HighUv) * 0.5f;
    }
    const Bounds pixels{_toPixels.Apply(part.Min), _toPixels.Apply(part.Max)};
    NoteShade(region, pixels, shares, pixels, tint);
}

// The picture's `shares` lie at the corners `at`, in pixels, and it shows on `area` alone.
void FramePainter::NoteShade(const TextureRegion& region, const Bounds& at, const Bounds& shares, const Bounds& area,
                             Color tint) {
    const Vec2 uvPerShare = region.HighUv - region.LowUv, sharesPerPixel = shares.Size() / at.Size();
    _batcher.NoteShade({.Texture = region.Texture,
                        .Origin = region.LowUv + uvPerShare * (shares.Min - at.Min * sharesPerPixel),
                        .PerPixel = uvPerShare * sharesPerPixel,
                        .Area = {glm::min(area.Min, area.Max), glm::max(area.Min, area.Max)},
                        .Tint = Premultiplied(tint),
                        .Matrix = _matrix});
}

void FramePainter::DrawMesh(Sprite sprite, const Mesh& mesh, Color tint) {
    if (mesh.Triangles.size() < 3 || !IsInSight(_toPixels.Apply(BoundsOf(mesh)))) return;
    // A mesh is mostly of one colour, such as tiles, so a colour is looked at and packed again only where it changes.
    Tints tints;
    if (_matrix != ColorMatrix(1))
        for (std::size_t index = 0; index < mesh.Vertices.size(); ++index)
            if (index == 0 || !(mesh.Vertices[index].Tint == mesh.Vertices[index - 1].Tint))
                Note(tints, mesh.Vertices[index].Tint * tint);
    const TextureRegion region = RegionOf(sprite, PixelsPerTexel(sprite, Vec2(std::sqrt(AreaPerSprite(mesh)))), tints);
    std::optional<std::pair<Color, PackedColor>> packed;
    const auto packedOf = [&](Color vertexTint) {
        if (!packed || !(packed->first == vertexTint)) packed.emplace(vertexTint, Pack(vertexTint * tint));
        return packed->second;
    };
    _meshVertices.resize(mesh.Triangles.size() / 3 * 3);
    const bool mayBeOpaque = !_isAdditive && !_isRim && region.Opaque.HasArea();
    std::size_t runStart = 0;
    bool isRunOpaque = false;
    for (std::size_t first = 0; first < _meshVertices.size(); first += 3) {
        bool isOpaque = mayBeOpaque;
        for (std::size_t index = first; index < first + 3; ++index) {
            const Mesh::Vertex& vertex = mesh.Vertices.at(mesh.Triangles[index]);
            const Vec2 share = glm::clamp(vertex.Uv, 0.0f, 1.0f);
            _meshVertices[index] = {_toPixels.Apply(vertex.Position), region.UvAt(share), packedOf(vertex.Tint)};
            isOpaque = isOpaque && _meshVertices[index].Color[3] == 0xFF && region.Opaque.Contains(share);
        }
        if (isOpaque != isRunOpaque && first > runStart) {
            _batcher.AddTriangles(region.Texture, std::span(_meshVertices).subspan(runStart, first - runStart),
                                  isRunOpaque);
            runStart = first;
        }
        isRunOpaque = isOpaque;
    }
    _batcher.AddTriangles(region.Texture, std::span(_meshVertices).subspan(runStart), isRunOpaque);
}

// A repeated shade needs a texture whose sides are powers of two, for the driver to repeat it.
void FramePainter::DrawTiled(Sprite sprite, const Bounds& bounds, Vec2 tile, Color tint) {
    if (sprite && IsShadeLaidIn()) {
        const TextureRegion region = _textures.OfSpriteAlone(*sprite.Data(), PixelsPerTexel(sprite, tile), true);
        const auto isPowerOfTwo = [](float side) { return std::has_single_bit(unsigned(side)); };
        const Bounds tilePixels{_toPixels.Apply(bounds.Min), _toPixels.Apply(bounds.Min + tile)};
        if (isPowerOfTwo(region.Pixels.x) && isPowerOfTwo(region.Pixels.y))
            NoteShade(region, tilePixels, Whole, _toPixels.Apply(bounds), tint);
    }
    DrawMesh(sprite, Mesh::Tiles(bounds, tile), tint);
    _batcher.EndShade();
}

void FramePainter::DrawSliced(Sprite sprite, const Bounds& bounds, float unitsPerArtUnit, Color tint) {
    if (!sprite || !sprite.Data()->IsSliced()) return DrawSprite(sprite, bounds, tint);
    if (!IsInSight(_toPixels.Apply(bounds))) return;

    // Borders that do not fit shrink together, so that corners stay round.
    const SpriteData& data = *sprite.Data();
    const Vec2 borders = data.LowBorder + data.HighBorder;
    float scale = unitsPerArtUnit;
    for (const int axis : {0, 1})
        if (borders[axis] > 0) scale = std::min(scale, bounds.Size()[axis] / borders[axis]);
    if (scale <= 0) return;

    Tints tints;
    Note(tints, tint);
    const TextureRegion region = RegionOf(sprite, PixelsPerTexel(sprite, data.Size * scale), tints);
    const std::array cuts{bounds.Min, bounds.Min + data.LowBorder * scale, bounds.Max - data.HighBorder * scale,
                          bounds.Max};
    const std::array shares{Whole.Min, data.LowBorder / data.Size, 1.0f - data.HighBorder / data.Size, Whole.Max};
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            AddQuad(region, _toPixels, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}, tint);
}

void FramePainter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color tint, bool isResizing) {
    const float pixels = size * PixelsPerUnit();
    if (pixels < SmallestGlyphPixels || !IsInSight(_toPixels.Apply(Bounds{pen - size, pen + 2 * size}))) return;

    const float wanted =
        isResizing ? std::exp2(std::ceil(std::log2(std::max(pixels, SmallestResizingPixels)))) : pixels;
    const float rasterized = std::min(wanted, LargestGlyphPixels);
    Tints tints;
    Note(tints, tint);
    Filter(FilteringOfWhite(tints), tints);
    const TextureRegion region = _textures.OfGlyph(glyph, rasterized);

    // The text's origin and the pen are rounded apart, so that the letters of a moving text keep their distances.
    const float unit = size / rasterized;
    Affine toPixels = _toPixels * Affine{{unit, 0}, {0, unit}, pen};
    if (rasterized == pixels && IsUpright(_toPixels))
        toPixels = {.Origin = glm::round(_toPixels.Origin) + glm::round(pen / unit)};
    AddQuad(region, toPixels, {region.Offset, region.Offset + region.Pixels}, Whole, tint);
}

bool FramePainter::IsInSight(const Bounds& pixels) const {
    return pixels.Overlap(_clips.back());
}

void FramePainter::Note(Tints& tints, Color tint) const {
    if (_matrix != ColorMatrix(1)) tints.Note(Premultiplied(tint), _matrix);
}

// A plain colour is filtered in its tint, a rim's silhouette as white shapes are, and a coloured picture ahead once the
// filter has settled, where the rule allows. How far a picture goes past what it covers is measured in its brightest
// tint.
TextureRegion FramePainter::RegionOf(Sprite sprite, float pixelsPerTexel, const Tints& tints) {
    if (!sprite) {
        Filter(Filtering::InTint, tints);
        return _textures.PlainWhite();
    }
    if (_isRim) {
        Filter(FilteringOfWhite(tints), tints);
        return _textures.OfSprite(*sprite.Data(), pixelsPerTexel, true);
    }
    if (_filterNumber != 0 && MayFilterAhead(tints)) {
        const TextureRegion filtered = _textures.OfSprite(*sprite.Data(), pixelsPerTexel, false, _filterNumber);
        if (LooksTheSameAhead(tints, filtered.Loss)) {
            Filter(Filtering::InPicture, tints, sprite, pixelsPerTexel);
            return filtered;
        }
    }
    // Made before the picture is measured, which then measures it as kept rather than reading it again.
    const TextureRegion region = _textures.OfSprite(*sprite.Data(), pixelsPerTexel, false);
    Filter(Filtering::InShader, tints, sprite, pixelsPerTexel);
    return region;
}

void FramePainter::Filter(Filtering filtering, const Tints& tints, Sprite picture, float pixelsPerTexel) {
    _filtering = _matrix != ColorMatrix(1) ? filtering : Filtering::InShader;
    _batcher.SetColorMatrix(_filtering == Filtering::InShader ? _matrix : ColorMatrix(1));
    _batcher.SetOverBright(IsPutOff(tints, picture, pixelsPerTexel));
}

// What is put off until the rest of the frame has been drawn, so that the shades drawn over it are laid into it: a
// filtered shape whose light goes well past what it covers, wherever it may lie under a shade, and what is later drawn
// over it (which the batcher sees to). The shades laid in are those whose picture can be read pixel for pixel from
// where they lie, up to as many as the batcher takes. How far a picture goes past what it covers is measured in its
// brightest tint, and only where that can matter. Light that adds covers nothing, so all that it shows goes past: as
// much as a white picture would.
bool FramePainter::IsPutOff(const Tints& tints, Sprite picture, float pixelsPerTexel) {
    if (_matrix == ColorMatrix(1) || !MayBeUnderShade()) return false;
    if (!picture || _isAdditive) return IsOverBright(tints.OverCover);
    return IsOverBright(_textures.OverCover(*picture.Data(), pixelsPerTexel, _matrix, _filterNumber, tints.Brightest));
}

bool FramePainter::IsShadeLaidIn() const {
    return _isShade && !_isRim && IsAxisAligned(_toPixels) && _batcher.IsAnythingPutOff();
}

// Along the axis that needs more detail.
float FramePainter::PixelsPerTexel(Sprite sprite, Vec2 drawnSize) const {
    if (!sprite) return 1;
    const Vec2 pixels = glm::abs(drawnSize) * Vec2(glm::length(_toPixels.AxisX), glm::length(_toPixels.AxisY));
    return std::max(pixels.x / sprite.Data()->Pixels.x, pixels.y / sprite.Data()->Pixels.y);
}

// As drawn: the rim's colour for a rim, faded, and with the colour multiplied by alpha.
glm::vec4 FramePainter::Premultiplied(Color tint) const {
    if (_isRim) tint = RimColor.WithAlpha(tint.a);
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f) * std::min(_opacity, 1.0f);
    return {glm::clamp(Vec3(tint.r, tint.g, tint.b), 0.0f, 1.0f) * alpha, _isAdditive ? 0 : alpha};
}

FramePainter::PackedColor FramePainter::Pack(Color tint) const {
    glm::vec4 color = Premultiplied(tint);
    if (_filtering == Filtering::InTint) color = glm::vec4(_matrix * Vec3(color), color.a);
    const auto byte = [](float value) { return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void FramePainter::AddQuad(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds,
                           const Bounds& shares, Color tint) {
    const PackedColor color = Pack(tint);
    const bool mayBeOpaque = color[3] == 0xFF && !_isAdditive && !_isRim;
    const float pixels = std::abs(toPixels.Determinant() * bounds.Size().x * bounds.Size().y);
    if ((region.Clear.empty() && !(mayBeOpaque && region.Opaque.HasArea())) ||
        pixels < SmallestCutShare * Device::ScreenSize().x * Device::ScreenSize().y || !IsAxisAligned(toPixels) ||
        !shares.HasArea())
        return AddPiece(region, toPixels, bounds, shares, shares, color, false);

    // Band by band from the bottom, the clear middle of each is left out; rows between such bands go whole.
    const auto addRows = [&](float low, float high, float clearLeft, float clearRight) {
        if (high <= low) return;
        AddSolidAndRest(region, toPixels, bounds, shares, {{shares.Min.x, low}, {clearLeft, high}}, color);
        AddSolidAndRest(region, toPixels, bounds, shares, {{clearRight, low}, {shares.Max.x, high}}, color);
    };
    float whole = shares.Min.y;
    for (const ClearBand& band : region.Clear) {
        const float low = std::max(band.Low, whole), high = std::min(band.High, shares.Max.y);
        const float left = std::max(band.Left, shares.Min.x), right = std::min(band.Right, shares.Max.x);
        if (high <= low || right <= left) continue;
        addRows(whole, low, shares.Max.x, shares.Max.x);
        addRows(low, high, left, right);
        whole = high;
    }
    addRows(whole, shares.Max.y, shares.Max.x, shares.Max.x);
}

// The opaque core of the piece without blending, and the rest around it with.
void FramePainter::AddSolidAndRest(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds,
                                   const Bounds& shares, const Bounds& piece, PackedColor color) {
    if (!piece.HasArea()) return;
    const Bounds solid = color[3] == 0xFF && !_isAdditive && !_isRim ? piece.Intersection(region.Opaque) : Bounds{};
    if (!solid.HasArea()) return AddPiece(region, toPixels, bounds, shares, piece, color, false);
    AddPiece(region, toPixels, bounds, shares, solid, color, true);
    AddPiece(region, toPixels, bounds, shares, {piece.Min, {piece.Max.x, solid.Min.y}}, color, false);
    AddPiece(region, toPixels, bounds, shares, {{piece.Min.x, solid.Max.y}, piece.Max}, color, false);
    AddPiece(region, toPixels, bounds, shares, {{piece.Min.x, solid.Min.y}, {solid.Min.x, solid.Max.y}}, color, false);
    AddPiece(region, toPixels, bounds, shares, {{solid.Max.x, solid.Min.y}, {piece.Max.x, solid.Max.y}}, color, false);
}

// A part of the quad, given in shares of the picture like the quad's own shares.
void FramePainter::AddPiece(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds,
                            const Bounds& shares, const Bounds& piece, PackedColor color, bool isOpaque) {
    if (!piece.HasArea()) return;
    const auto place = [&](Vec2 share) {
        const Vec2 along = (share - shares.Min) / shares.Size();
        return toPixels.Apply(bounds.Min * (1.0f - along) + bounds.Max * along);
    };
    const Vec2 low = region.UvAt(piece.Min), high = region.UvAt(piece.Max);
    _batcher.AddQuad(region.Texture,
                     {{{place(piece.Min), low, color},
                       {place({piece.Max.x, piece.Min.y}), {high.x, low.y}, color},
                       {place(piece.Max), high, color},
                       {place({piece.Min.x, piece.Max.y}), {low.x, high.y}, color}}},
                     isOpaque,
                     IsAxisAligned(toPixels) && IsTexelExact(place(piece.Min), place(piece.Max),
                                                             piece.Min * region.Pixels, piece.Max * region.Pixels));
}

}  // namespace Engine
