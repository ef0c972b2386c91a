/*
 * Reads the start-up settings and builds the first scene: an intro, and a loading screen that the
 * intro is given to notify. The plan picks one of three routes for that screen: update files come
 * first, then a catalogue address, and a timed loading bar when it has neither. The update and
 * catalogue routes wait for the intro's StartSplash message, while the local check is scheduled
 * without it.
 */
#include "content/start/start_scene.h"

#include "content/menus/loading_screen.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/startup/catalogue_loader.h"
#include "interface/startup/intro.h"
#include "interface/startup/update_checker.h"
#include "platform/storage/data_node.h"

namespace redoubt {
namespace {

// All three routes share these two places, so the words and the bar line up whichever one runs.
const Placement statusLine = at(anchor::bottom, {0, 132}, {720, 34});
const Placement progressBar = at(anchor::bottom, {0, 112}, {720, 14});

/// Runs an action when the intro has faded.
class AfterIntro final : public Component {
public:
    explicit AfterIntro(std::function<void()> action) : action_(std::move(action)) {}

private:
    void onMessage(const Message& message) override {
        if (message.name == "StartSplash") action_();
    }

    std::function<void()> action_;
};

void addLoadingBar(SceneObject& screen, float seconds) {
    addControlsGuide(screen);
    theme::shadowed(theme::heading(screen, "Loading", statusLine, 24));
    auto& loading = screen.add<LoadingGameUI>();
    loading.loadingBar = theme::bar(screen, progressBar);
    loading.screenTime = seconds;
    loading.isShowVideo = true;
}

/// The fetch opens the menu itself, so that a slow one cannot end in the middle of a battle.
void addCatalogueFetch(SceneObject& screen, SplashLoadingManager& loader, const std::string& address) {
    addControlsGuide(screen);
    theme::shadowed(theme::heading(screen, "Loading", statusLine, 24));
    auto& progress = screen.add<Slider>();
    progress.interactable = false;
    progress.fillImage = theme::bar(screen, progressBar);
    loader.loadingSlider = progress;
    // The action runs long after this call, so it keeps its own copy of the address. The loader is
    // held by reference, which works because it belongs to the same scene as the screen.
    screen.add<AfterIntro>([&loader, address] { loader.start(loader.download(address)); });
}

void addUpdateScreen(SceneObject& screen, const StartPlan& plan) {
    SceneObject& panel = addWidget(screen, "Updates");
    panel.setActive(false);
    auto& updates = panel.add<StartUp>();
    // Files and addresses are matched by index, as readStartPlan fills them.
    updates.files = plan.updateFiles;
    updates.url = plan.updateAddresses;
    updates.limits = plan.limits;
    updates.progress = theme::label(panel, "", statusLine);
    updates.bar = theme::bar(panel, progressBar);
    updates.bar->setFill(0);
    updates.ActionButton =
        theme::primaryButton(panel, "Continue", at(anchor::bottom, {0, 36}, {260, theme::buttonHeight}));
    theme::withKey(*updates.ActionButton, Key::Enter).clicked.connect(updates, &StartUp::BtnAction);
    // The action sits on the screen and not on the panel, because the panel is still switched off
    // when the intro ends.
    screen.add<AfterIntro>([&panel] { panel.setActive(true); });
}

void addIntro(SceneObject& canvas, SceneObject& loadingScreen) {
    SceneObject& root = addWidget(canvas, "Intro");
    root.add<OpacityGroup>();
    auto& intro = root.add<SplashVideo>();
    intro.videoToPlay = "intro";
    intro.bgImage = theme::image(root, "", inset(), Color(0, 0, 0, 1));
    intro.image = addCoveringPicture(root, Picture::blank(16, 9));
    intro._CBObject = loadingScreen;
}

} // namespace

StartPlan readStartPlan() {
    const DataNode file = DataNode::load("startup");
    file.allowOnly({"loadingSeconds", "catalogueAddress", "updates"});
    StartPlan plan;
    file.read("loadingSeconds", plan.loadingSeconds);
    // Zero, a negative number and NaN all fail this test.
    file.require(plan.loadingSeconds > 0, "expected loadingSeconds above 0");
    file.read("catalogueAddress", plan.catalogueAddress);
    // Each entry adds to both lists, which keeps them equally long. With no entries both stay
    // empty, and buildStartScene moves on to the other routes.
    for (const DataNode& update : file.list("updates")) {
        update.allowOnly({"file", "address"});
        plan.updateFiles.push_back(update.get<std::string>("file"));
        plan.updateAddresses.push_back(update.get<std::string>("address"));
    }
    return plan;
}

void buildStartScene(Scene& scene, const StartPlan& plan) {
    addServices(scene);
    // The loader is made for each route, and gets its limits and language before any of them can
    // start it.
    auto& loader = scene.create("Catalogue loader").add<SplashLoadingManager>();
    loader.limits = plan.limits;
    loader.setLanguage();

    SceneObject& canvas = theme::canvas(scene, "Start");
    SceneObject& screen = addKeyArtScreen(canvas, "Loading");
    if (!plan.updateFiles.empty()) {
        addUpdateScreen(screen, plan);
    } else if (!plan.catalogueAddress.empty()) {
        addCatalogueFetch(screen, loader, plan.catalogueAddress);
    } else {
        // The check goes through callAfter instead of a direct call, which leaves room for the bar
        // and the intro to be built first.
        loader.callAfter(0, "callToCheckLocally", &SplashLoadingManager::callToCheckLocally);
        addLoadingBar(screen, plan.loadingSeconds);
    }
    // The music waits for the intro on each route, beside whatever other action the screen holds.
    screen.add<AfterIntro>([] { hub().soundController->PlayIntroMusic(); });
    addIntro(canvas, screen);
}

void installStart() {
    // The plan is read once, at registration, so a bad start-up file fails here and not when the
    // scene opens. The scene's builder keeps its own copy.
    scenes().add("Start", [plan = readStartPlan()](Scene& scene) { buildStartScene(scene, plan); });
    scenes().setBuildIndex(0, "Start");
}

} // namespace redoubt
