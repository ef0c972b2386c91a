/*
 * Draws the game's menus, its start sequence and a video advert. showMenu does the shared work for
 * the menus: for each viewing it sets size and language, loads the menu scene afresh, calls the
 * given function to open a screen, and saves one picture under the viewing's suffix. The start and
 * advert exhibits run without it and gather several frames into a sheet.
 */
#include "content/theme/theme.h"
#include "interface/menus/language.h"
#include "interface/menus/screen_switcher.h"
#include "interface/popups/popup_manager.h"
#include "platform/scene/find.h"
#include "platform/storage/preferences.h"
#include "platform/video/video.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// In English at 16:9, in Russian at 4:3 and in Japanese at 21:9.
struct Viewing {
    // Language first, then shape: showMenu cuts at the first dash.
    const char* suffix;
    int language;
    glm::ivec2 size;
};
const Viewing viewings[] = {{"", 0, {1280, 720}}, {"russian-4x3", 3, {1024, 768}}, {"japanese-21x9", 7, {1680, 720}}};

/// Opens the menu of a player in the middle of the second mission, once for each viewing; in the studio's language at
/// each size when it has one.
void showMenu(Studio& studio, const std::function<void()>& open) {
    prefs().setString("unlockedMissions", "2_3");
    for (const Viewing& viewing : viewings) {
        studio.resize(viewing.size.x, viewing.size.y);
        std::string suffix = viewing.suffix;
        // The language is chosen before the scene loads, so that the menu starts up with it.
        if (studio.language().empty()) {
            prefs().setInt("DDValue", viewing.language);
            prefs().setString("Language", languages[viewing.language]);
        } else if (!suffix.empty()) {
            // The studio's language replaces the viewing's, so "russian-4x3" becomes "4x3".
            suffix = suffix.substr(suffix.find('-') + 1);
        }
        scenes().load("MainMenuNew");
        studio.runFor(2);
        open();
        studio.runFor(3);
        studio.save(suffix);
    }
}

void showStageSelection(Studio& studio) {
    showMenu(studio, [&] {
        showMenuScreen(MenuScreen::stageSelection);
        // The opening function runs the studio itself here, as the stage button is pressed only
        // after the screen has had time to appear.
        studio.runFor(2.5f);
        studio.press("Stage 1-1");
    });
}

void showRateUs(Studio& studio) {
    showMenu(studio, [] {
        showMenuScreen(MenuScreen::mainMenu);
        openWindow("RateUsScreen", *findByName("Menus"));
    });
}

void showStart(Studio& studio) {
    scenes().load(0);
    studio.runFor(0.7f);
    studio.snapStrip(8, 0.65f);
    studio.save("intro");
    studio.runFor(6);
    studio.save("loading");
    studio.resize(1024, 768);
    // Loaded again after the resize, so that the sequence plays from its start at 4:3.
    scenes().load(0);
    studio.runFor(0.7f);
    studio.snapStrip(4, 1.3f);
    studio.save("intro-4x3");
}

void showHouseAdvert(Studio& studio) {
    // Must outlive the scene builder, which reaches it by reference.
    Video advert("house_advert");
    studio.openScene(
        [&](Scene& scene) { theme::image(theme::canvas(scene, "Advert"), "", inset()).picture = advert.picture(); });
    for (int frame = 0; frame < 6; ++frame) {
        // Only the video advances, not the studio; the pictures fall from 0.72 s to 4.32 s into
        // it.
        advert.advance(0.72f);
        studio.snap();
    }
}

const GalleryWing wing([](Exhibits& exhibits) {
    const std::pair<const char*, MenuScreen::Id> screens[] = {{"main", MenuScreen::mainMenu},
                                                              {"missions", MenuScreen::missionSelection},
                                                              {"settings", MenuScreen::settings},
                                                              {"exit", MenuScreen::exit},
                                                              {"loading", MenuScreen::loading}};
    for (const auto& [name, screen] : screens)
        exhibits[std::string("menus/") + name] = [screen](Studio& studio) {
            showMenu(studio, [=] { showMenuScreen(screen); });
        };
    exhibits["menus/stages"] = showStageSelection;
    exhibits["menus/rate_us"] = showRateUs;
    exhibits["start/start"] = showStart;
    exhibits["start/house_advert"] = showHouseAdvert;
});

} // namespace
} // namespace redoubt
