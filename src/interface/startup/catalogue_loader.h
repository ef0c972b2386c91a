#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/net/http_request.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

class Slider;

/// Hands the mission catalogue to `MissionReader`: the packaged one, or a fetched one of a higher "Version".
class SplashLoadingManager final : public LongLived<SplashLoadingManager> {
public:
    /// Takes the packaged catalogue whatever is fetched.
    bool checkFromLocalRepo = false;
    Ref<Slider> loadingSlider;
    HttpLimits limits;

    void callToCheckLocally();
    void setLanguage();
    void loadScene();
    /// Fetches from the address `file`, unless a file of that name and extension exists.
    void IsFileExists(const std::string& file, const std::string& extension);
    /// Ends by opening the menu, however the fetch went.
    Routine download(std::string address);
    static std::string getPath(std::string_view name);

private:
    void onAlive() override { keepFirstCopy(); }
    void onFirstFrame() override;

    void showProgress(float progress);
    void readAfterFailure();
    Routine readNewer(std::string fetched);
};

/// How much of a fetched document a line of the log shows: the whole of a catalogue, and little enough of a hostile
/// one to show in a frame.
constexpr std::size_t loggedBytes = 1 << 16;

/// Reads a text resource into `MissionReader`.
void readPackagedCatalogue(std::string_view resource);

/// The documents folder beside the game's own, as a phone lays them out.
std::string GetiPhoneDocumentsPath();

} // namespace redoubt
