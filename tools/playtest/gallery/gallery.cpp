/*
 * Collects the exhibits and draws those asked for into PNG sheets. Each GalleryWing adds a
 * function to wings() while the program starts; drawGallery later calls them all to fill one map,
 * filters it by name and hands each exhibit to drawExhibit, once per wanted language. There a new
 * Studio runs the exhibit: snap gathers frames, save lays them out and writes them, and finish
 * writes whatever is left. An exhibit's exception is logged, and the next one still gets its turn.
 */
#include "playtest/gallery/gallery.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "interface/menus/language.h"
#include "platform/core/error.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"
#include "platform/ui/localisation.h"
#include "playtest/commands.h"

namespace redoubt {
namespace {

constexpr int widestSheet = 1920;

// A static inside a function exists from the first call, so wings in other files can register in
// whatever order the files are initialised.
std::vector<void (*)(Exhibits&)>& wings() {
    static std::vector<void (*)(Exhibits&)> lists;
    return lists;
}

// Needs at least one frame, which save provides. Cells take the largest width and height, as the
// size may change between snaps; eight frames of 800 x 300 give 2 columns and 4 rows, a sheet of
// 1600 x 1200.
Bitmap layOut(const std::vector<Bitmap>& frames) {
    glm::ivec2 cell(0);
    for (const Bitmap& frame : frames) cell = glm::max(cell, frame.size);
    const int count = int(frames.size());
    const int columns = std::clamp(widestSheet / cell.x, 1, count);

    Bitmap sheet{cell * glm::ivec2(columns, (count + columns - 1) / columns)};
    sheet.bytes.resize(std::size_t(sheet.size.x * sheet.size.y) * 4);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns), size = frames[i].size;
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&frames[i].bytes[y * size.x * 4], size.x * 4,
                        &sheet.bytes[((corner.y + y) * sheet.size.x + corner.x) * 4]);
    }
    return sheet;
}

std::string inLowerCase(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return lower;
}

/// One exhibit that fails leaves the others to be drawn.
bool drawExhibit(const Exhibits::value_type& exhibit, const std::filesystem::path& folder, const std::string& language,
                 std::uint64_t seed) {
    // Stands outside the try because its error count is read afterwards. If the exhibit throws,
    // finish is skipped and frames not yet saved are not written.
    Studio studio(folder / exhibit.first, seed, language);
    try {
        exhibit.second(studio);
        studio.finish();
    } catch (const std::exception& failure) {
        logError("{}: {}", exhibit.first, failure.what());
    }
    return studio.errors() == 0;
}

} // namespace

GalleryWing::GalleryWing(void (*list)(Exhibits&)) {
    wings().push_back(list);
}

bool drawGallery(const std::filesystem::path& folder, const std::string& filter, const std::string& language,
                 std::uint64_t seed) {
    std::vector<std::string> wanted;
    if (language == "all") wanted.assign(languages.begin(), languages.end());
    for (const auto name : languages) {
        if (inLowerCase(name) == inLowerCase(language)) wanted.emplace_back(name);
    }
    if (!language.empty() && wanted.empty()) throw FatalError(format("No language is called \"{}\"", language));

    Exhibits exhibits;
    for (const auto list : wings()) list(exhibits);
    std::erase_if(exhibits, [&](const auto& exhibit) { return exhibit.first.find(filter) == std::string::npos; });
    if (exhibits.empty()) throw FatalError(format("No exhibit's name holds \"{}\"", filter));

    // Combined with &=, which does not cut short, so the rest are still drawn after one has
    // failed.
    bool faultless = true;
    if (wanted.empty()) {
        for (const auto& exhibit : exhibits) faultless &= drawExhibit(exhibit, folder, {}, seed);
    }
    for (const std::string& name : wanted) {
        for (const auto& exhibit : exhibits) faultless &= drawExhibit(exhibit, folder / inLowerCase(name), name, seed);
    }
    return faultless;
}

Studio::Studio(std::filesystem::path stem, std::uint64_t seed, std::string language)
    : GameRun(seed), stem_(std::move(stem)), language_(std::move(language)) {
    if (language_.empty()) return;
    prefs().setString("Language", language_);
    prefs().setInt("DDValue", int(std::ranges::find(languages, language_) - languages.begin()));
    localisation().switchTo(language_);
}

void Studio::resize(int width, int height) {
    screen().size = {width, height};
}

void Studio::openScene(SceneBuilder build) {
    scenes().add("Exhibit", std::move(build));
    scenes().load("Exhibit");
    step(2);
}

Camera& Studio::look(Vec3 from, Vec3 at, float fieldOfView) {
    if (!camera_) {
        camera_ = createObject("Studio camera").add<Camera>();
        camera_->object().setTag("MainCamera");
        camera_->depth = 100;
    }
    camera_->object().place(from, lookRotation(at - from));
    camera_->fieldOfView = fieldOfView;
    // A twentieth of the distance keeps close subjects in view, such as a small effect less than 1
    // m away; from 6 m on it stays at 0.3.
    camera_->nearClip = std::min(glm::distance(from, at) / 20, 0.3f);
    return *camera_;
}

// Finds the least distance at which all eight corners are in view, then adds 4%. It reads the
// screen's size, so resize must come first.
Camera& Studio::lookAt(const Bounds& box, float heading, float height) {
    constexpr float fieldOfView = 26, margin = 1.04f;
    const Quat facing = fromAngles({height, heading + 180, 0});
    const Vec2 slope = Vec2(screen().size) / float(screen().size.y) * std::tan(glm::radians(fieldOfView / 2));
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset = box.size() * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
        const Vec3 seen = glm::conjugate(facing) * offset;
        // A corner at depth z past the centre fits if |x| <= slope.x * (distance + z), solved here
        // for distance. With slope.x = 0.25, a corner 1 m aside and 1 m nearer than the centre
        // asks for 5 m.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return look(box.centre() - facing * worldForward * (distance * margin), box.centre(), fieldOfView);
}

// Only drawn: whatever must rest on it needs a collider, which the exhibits add themselves.
SceneObject& Studio::addGround(float height) {
    SceneObject& ground = createObject("Ground");
    auto& surface = ground.add<MeshRenderer>(squareMesh());
    surface.material.tint = rgb(0xbfa582);
    surface.fixed = true;
    surface.castsShadows = false;
    ground.setLocalPosition({0, height, 0});
    ground.setLocalScale({3000, 1, 3000});
    return ground;
}

void Studio::snap() {
    sheet_.push_back(capture());
    for (std::string& fault : textFaults()) {
        if (faults_.insert(fault).second) logError("{}: {}", stem_.string(), fault);
    }
}

void Studio::snapStrip(int frames, float interval) {
    for (int i = 0; i < frames; ++i) {
        if (i > 0) runFor(interval);
        snap();
    }
}

void Studio::save(const std::string& suffix) {
    if (sheet_.empty()) snap();
    const std::filesystem::path file = stem_.string() + (suffix.empty() ? "" : "-") + suffix + ".png";
    std::filesystem::create_directories(file.parent_path());
    writePng(file, layOut(std::exchange(sheet_, {})));
    saved_ = true;
    // Streaming a path adds the quotes and escapes that make it a JSON string.
    std::cout << "{\"picture\": " << file << "}" << std::endl;
}

void Studio::finish() {
    if (!saved_ || !sheet_.empty()) save();
}

} // namespace redoubt
