#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class ClipPlayer;

/// A test scene's keys; none is set at first.
struct CustomInput {
    std::optional<Key> KEY_BROWSE_WEAPONS, KEY_TOGGLE_RUN_WALK, KEY_RELOAD, KEY_TRY_ATTACK, KEY_TOGGLE_VIEW;
};

struct ScreenResolution {
    int width = 1024;
    int height = 576;
};

/// Gives a test scene a resolution, a master volume and keys of its own.
class Settings final : public Component {
public:
    CustomInput customInput;
    std::vector<ScreenResolution> resolutions;
    int startIndex = 0;
    float volume = 0.3f;
    ScreenResolution currentResolution;

    void SetResolution(int index, bool fullScreen);
    static std::string GetResolutionInString(ScreenResolution resolution);

private:
    void onFirstFrame() override;
};

struct Utils1 {
    /// Logs in a colour, a line for each part between "$" signs.
    static void CLog(std::string_view tag, std::string_view message, std::string_view color);
    static Picture CreateTexture1x1(Color color);
    /// Of letters and digits that cannot be taken for each other.
    static std::string CreateRandomString(int length);
    /// Nothing but spaces.
    static bool IsStringEmpty(std::string_view text);
    /// Takes one whole turn off an angle beyond 360 either way, then clamps it.
    static float ClampAngle(float angle, float min, float max);
    static void StopAnimationsInLayer(ClipPlayer& player, int layer);
    /// The keys of the scene's `Settings`.
    static CustomInput LoadInput();
};

} // namespace redoubt
