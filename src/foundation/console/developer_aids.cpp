/*
 * Applies a test scene's resolution and volume on its first frame, and offers small helpers for
 * logging, pictures, text and angles. Utils1 keeps no state; LoadInput looks up the scene's
 * Settings at each call.
 */
#include "foundation/console/developer_aids.h"

#include <ranges>

#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void Settings::onFirstFrame() {
    SetResolution(startIndex, false);
    volume = clamp01(volume);
    audio().setMasterVolume(volume);
}

void Settings::SetResolution(int index, bool fullScreen) {
    // An index outside the list throws, so `resolutions` needs an entry at startIndex before the
    // first frame.
    currentResolution = resolutions.at(index);
    screen().requestedMode = {{currentResolution.width, currentResolution.height}, fullScreen};
}

std::string Settings::GetResolutionInString(ScreenResolution resolution) {
    return format("{}x{}", resolution.width, resolution.height);
}

void Utils1::CLog(std::string_view tag, std::string_view message, std::string_view color) {
    const std::string text = format("{}{}", tag, message);
    // The tag is joined on before the split, so only the first line carries it: tag "A:" with
    // "x$y" logs "A:x" and "y".
    for (const auto part : std::views::split(text, '$'))
        logInfo("<color={}>{}</color>", color, std::string(part.begin(), part.end()));
}

Picture Utils1::CreateTexture1x1(Color color) {
    // Channels run from 0 to 1. Rounding matters because the conversion to a byte cuts off the
    // fraction: 0.25 gives 63.75, stored as 64 and not 63.
    const glm::u8vec4 pixel(glm::round(color * 255.0f));
    Picture picture = Picture::blank(1, 1);
    picture.write(0, 0, 1, 1, std::array{pixel.r, pixel.g, pixel.b, pixel.a});
    return picture;
}

std::string Utils1::CreateRandomString(int length) {
    constexpr std::string_view alphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    while (std::ssize(text) < length) text += dice().pick(alphabet);
    return text;
}

bool Utils1::IsStringEmpty(std::string_view text) {
    // An empty text counts as empty too, but a tab does not.
    return text.find_first_not_of(' ') == text.npos;
}

float Utils1::ClampAngle(float angle, float min, float max) {
    // The sign is kept: 400 becomes 40 and -370 becomes -10, while exactly 360 stays.
    if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
    return glm::clamp(angle, min, max);
}

void Utils1::StopAnimationsInLayer(ClipPlayer& player, int layer) {
    player.stopLayer(layer);
}

CustomInput Utils1::LoadInput() {
    return findFirst<Settings>()->customInput;
}

} // namespace redoubt
