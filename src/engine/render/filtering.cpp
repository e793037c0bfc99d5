#include "engine/render/filtering.h"

#include <algorithm>
#include <cmath>

#include "engine/process_state.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr Vec3 Luminance{0.299f, 0.587f, 0.114f};

// A picture filtered ahead may come out this many levels of 255 darker than one filtered pixel by pixel.
constexpr float MostLevelsLost = 2;

// A shape adding more light than it covers by this many levels or fewer is drawn in its place: as many as the ordinary
// filter takes white past full, in whole levels. Faded white lies all over the game's pictures, mostly along edges too
// thin or over colours too dark for the cut to show, and putting all of it off would cost every frame.
struct State {
    float MostLevelsOverCover = 0;
} state;
const ProcessState::Resets resets([] { state = {}; });

}  // namespace

ColorMatrix HueTurn(float degrees) {
    const float cosine = std::cos(Radians(degrees));
    const float shared = (1 - cosine) / 3, turned = std::sin(Radians(degrees)) / std::sqrt(3.0f);
    const float own = shared + cosine, ahead = shared + turned, behind = shared - turned;
    return {own, ahead, behind, behind, own, ahead, ahead, behind, own};
}

ColorMatrix MatrixOf(const ColorFilter& filter) {
    const ColorMatrix grey(Vec3(Luminance.r), Vec3(Luminance.g), Vec3(Luminance.b));
    return (grey * (1 - filter.Saturation) + ColorMatrix(filter.Saturation)) * HueTurn(filter.Hue) * filter.Value;
}

// The shader cuts off what smoothing between texels gives, so a texel past full makes up for a darker neighbour there;
// filtered ahead, it cannot. Between two texels, the most lost is where their mix just reaches full; drawn fainter, a
// texel past full may not reach it.
ClipLoss FilterPixels(Bitmap& picture, const ColorMatrix& filter) {
    constexpr float Full = 255;
    const int width = picture.Width, height = picture.Height;
    const auto filtered = [&](const std::uint8_t* pixel) { return filter * Vec3(pixel[0], pixel[1], pixel[2]); };
    const Bitmap original = picture;
    ClipLoss loss;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec3 color = filtered(original.At(x, y));
            std::uint8_t* pixel = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t(std::clamp(color[channel], 0.0f, Full) + 0.5f);
            if (glm::all(glm::lessThanEqual(color, Vec3(Full)))) continue;

            loss.Fainter = std::max(loss.Fainter, std::max({color.r, color.g, color.b}) - Full);
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                    const Vec3 near = filtered(original.At(nearX, nearY));
                    for (int channel = 0; channel < 3; ++channel) {
                        const float past = color[channel] - Full, shortOf = Full - near[channel];
                        if (past > 0 && shortOf > 0)
                            loss.InWhite = std::max(loss.InWhite, past * shortOf / (past + shortOf));
                    }
                }
        }
    return loss;
}

OverCovers OverCover(const Bitmap& picture, const ColorMatrix& filter, Vec3 tint) {
    const ColorMatrix tinted = filter * ColorMatrix(Vec3(tint.r, 0, 0), Vec3(0, tint.g, 0), Vec3(0, 0, tint.b));
    OverCovers most;
    for (auto pixel = picture.Pixels.begin(); pixel != picture.Pixels.end(); pixel += Bitmap::Channels) {
        const Vec3 color = tinted * Vec3(pixel[0], pixel[1], pixel[2]);
        float& kind = pixel[3] == 0xFF ? most.Opaque : most.Faded;
        kind = std::max(kind, std::max({color.r, color.g, color.b}) - float(pixel[3]));
    }
    return most;
}

// No channel of a premultiplied texel is brighter than its alpha, so a texel goes furthest past its alpha where it is
// full in just the channels that the filter adds to a channel from, and nothing in those that it takes from.
OverCovers MostOverCover(const ColorMatrix& filter, Vec3 tint) {
    const ColorMatrix tinted = filter * ColorMatrix(Vec3(tint.r, 0, 0), Vec3(0, tint.g, 0), Vec3(0, 0, tint.b));
    float most = 0;
    for (int channel = 0; channel < 3; ++channel) {
        float added = 0;
        for (int from = 0; from < 3; ++from) added += std::max(tinted[from][channel], 0.0f);
        most = std::max(most, added);
    }
    const float past = std::max(most - 1, 0.0f);
    return {past * 254, past * 255};
}

void Tints::Note(glm::vec4 premultiplied, const ColorMatrix& filter) {
    constexpr float FullAfterRounding = 254.5f / 255, InRange = 255.5f / 255;
    const Vec3 color(premultiplied);
    AreGrey = AreGrey && color.r == color.g && color.g == color.b;
    AreFull = AreFull && glm::all(glm::greaterThanEqual(color, Vec3(FullAfterRounding)));
    const Vec3 filtered = filter * color;
    StayInRange = StayInRange && glm::all(glm::lessThan(filtered, Vec3(InRange)));
    OverCover = std::max(OverCover, (std::max({filtered.r, filtered.g, filtered.b}) - premultiplied.a) * 255);
    Brightest = glm::max(Brightest, premultiplied);
}

Filtering FilteringOfWhite(const Tints& tints) {
    return tints.StayInRange ? Filtering::InTint : Filtering::InShader;
}

bool MayFilterAhead(const Tints& tints) {
    return tints.AreGrey;
}

bool IsOverBright(float overCover) {
    return overCover > state.MostLevelsOverCover;
}

void SetOrdinaryFilter(const ColorFilter& filter) {
    state.MostLevelsOverCover = std::max(std::ceil((filter.Value - 1) * 255), 0.0f);
}

bool LooksTheSameAhead(const Tints& tints, const ClipLoss& loss) {
    return tints.AreGrey && (tints.AreFull ? loss.InWhite : loss.Fainter) <= MostLevelsLost;
}

}  // namespace Engine
