/*
 * Assembles a hand-held weapon as a tree of named parts with clips, and saves a view of it for the
 * hands and a bare item. Parts and clips gather in model_ in centimetres and shares of a clip, and
 * only a copy is turned into metres and seconds on saving. Tracks find their parts by name, and
 * extras_ holds the names whose meshes the item leaves out. The left hand has to be held before a
 * magazine is added, since the reload is measured from that hand's pivot, and saving comes last.
 */
#include "models/parts/view_model.h"

#include <algorithm>

namespace art {
namespace {

constexpr float centimetre = 0.01f;
constexpr Vec3 loweredOffset{4, -30, -8}, loweredAngles{32, -18, 10};
constexpr Shading weaponShading{.occlusion = 0.35f, .reach = 0.025f, .partsApart = true};

// Meshes share the weapon's coordinates rather than starting from their pivots, so both are scaled
// alike, at every depth.
void toMetres(std::list<Part>& parts) {
    for (Part& part : parts) {
        part.pivot = part.pivot * centimetre;
        part.mesh = part.mesh.scaled(centimetre);
        toMetres(part.children);
    }
}

// Times are shares until here, so 0.5 in a 2 s clip becomes 1 s. Turns and scales hold no length
// and keep their values.
void toMetresAndSeconds(Clip& clip) {
    for (Clip::Track& track : clip.tracks)
        for (Key& key : track.keys) {
            key.time *= clip.seconds;
            if (track.channel == Clip::Channel::move) key.value = key.value * centimetre;
        }
}

/// Makes every clip pose all that any clip moves, so that one cut short leaves nothing out of place.
void completeClips(std::list<Clip>& clips) {
    std::set<std::pair<std::string, Clip::Channel>> moved;
    for (const Clip& clip : clips)
        for (const Clip::Track& track : clip.tracks) moved.emplace(track.part, track.channel);
    for (Clip& clip : clips) {
        // What is left after the erasures gets a single key at time 0 with the rest value: no
        // offset, no turn, or full size. A "hide" clip thus also puts back a pump that a "pump"
        // clip, cut short, left drawn.
        auto missing = moved;
        for (const Clip::Track& track : clip.tracks) missing.erase({track.part, track.channel});
        for (const auto& [part, channel] : missing)
            clip.tracks.push_back({part, channel, {{0, channel == Clip::Channel::scale ? Vec3{1, 1, 1} : Vec3{}}}});
    }
}

} // namespace

ViewModel::ViewModel(std::string name, Vec3 hipEye) : name_(std::move(name)), model_{.shading = weaponShading} {
    model_.part("gun", {0, -6, 0});
    model_.part("hipEye", hipEye);
}

Part& ViewModel::extra(Part& parent, const std::string& name, Vec3 pivot, Mesh mesh) {
    extras_.insert(name);
    return parent.part(name, pivot, std::move(mesh));
}

Part& ViewModel::hold(Side side, const Grasp& grasp, Part* parent) {
    const std::string name = side == Side::left ? "leftHand" : "rightHand";
    return extra(parent ? *parent : gun(), name, grasp.centre, arm(side, grasp));
}

void ViewModel::aimFrom(Vec3 eye) {
    model_.part("aimEye", eye);
}

void ViewModel::firesFrom(Vec3 muzzle, Vec3 ejectionPort) {
    gun().marker("muzzle", muzzle);
    gun().marker("port", ejectionPort);
}

Clip& ViewModel::clip(const std::string& name, float seconds) {
    return model_.clip(name, seconds);
}

Clip& ViewModel::drawClip(float seconds, const std::string& name) {
    return clip(name, seconds)
        .move("gun", {{0, loweredOffset}, {0.7f, {0, 0.6f, 0}, Ease::out}, {1, {}}})
        .turn("gun", {{0, loweredAngles}, {0.7f, {-2, 1, -3}, Ease::out}, {1, {}}});
}

Clip& ViewModel::hideClip(const std::string& name) {
    return clip(name, 0.6f)
        .move("gun", {{0, {}}, {0.6f, loweredOffset * 1.5f, Ease::in}})
        .turn("gun", {{0, {}}, {0.6f, loweredAngles, Ease::in}});
}

Clip& ViewModel::recoilClip(float seconds, float kick, float climb, const std::string& name) {
    // The kick peaks 0.04 s in, but no later than 0.3 of the clip. For 0.5 s that is a share of
    // 0.08; for 0.11 s the limit applies and the peak comes after 0.033 s.
    const float peak = std::min(0.3f, 0.04f / seconds);
    return clip(name, seconds)
        .move("gun", {{0, {0, 0, -kick / 2}}, {peak, {0, 0, -kick}, Ease::out}, {1, {}}})
        .turn("gun", {{0, {}}, {peak, {-climb, 0, climb * 0.2f}, Ease::out}, {1, {}}});
}

Clip& ViewModel::idleClip(float seconds) {
    // Both waves end on whole turns, so the sway starts and ends at zero and can loop without a
    // jump.
    const auto sway = [](float phase) {
        return Vec3{0.3f * sinDegrees(360 * phase), 0.25f * sinDegrees(720 * phase), 0};
    };
    return clip("idle", seconds).move("gun", sampled(1, sway));
}

// The jolt must lie between 0.2 and 0.81, or its keys, 0.02 before it and 0.03 after, would cross
// those at 0.18 and 0.84.
Clip& ViewModel::presentClip(const std::string& name, float seconds, Vec3 offset, Vec3 angles, float jolt) {
    const Vec3 knock{0, 1.4f, 0};
    return clip(name, seconds)
        .move("gun", {{0, {}},
                      {0.16f, offset},
                      {jolt - 0.02f, offset - knock * 0.5f},
                      {jolt + 0.03f, offset + knock, Ease::out},
                      {0.86f, offset},
                      {1, {}}})
        .turn("gun", {{0, {}},
                      {0.18f, angles},
                      {jolt - 0.02f, angles * 0.9f},
                      {jolt + 0.03f, angles * 1.1f, Ease::out},
                      {0.84f, angles * 0.85f},
                      {1, {}}});
}

Clip& ViewModel::magazine(const Mesh& mesh, Vec3 handle, Vec3 out, float seconds) {
    // The game hides "magazine" for the first half of a reload, so a second one, nested inside it, is what falls.
    gun().part("magazine", handle, mesh);
    const Vec3 centre = mesh.bounds().centre();
    extra(gun(), "spentMagazine", handle, mesh.at(-centre).scaled(0.96f).at(centre));

    // From 0.5 on, hand and magazine pass through the same offsets with the same easing, so the
    // hand seems to carry it until it is seated at 0.72. Only then, at 0.75, does the spent one
    // jump back inside it. With out as {0, -1, 0}, away is {-8, -43, -12}.
    const Vec3 seat = reach(handle), away = out * 9 + pouch, near = out * 7;
    return presentClip("reload", seconds, {-3, 7, 7}, {-14, -24, -26}, 0.72f)
        .move("spentMagazine", {{0.12f, {}},
                                {0.2f, out * 7, Ease::in},
                                {0.38f, out * 14 + Vec3{12, -70, 0}, Ease::in},
                                {0.75f, {}, Ease::step}})
        .turn("spentMagazine", {{0.2f, {}}, {0.38f, {30, 0, 40}}, {0.75f, {}, Ease::step}})
        .move("magazine",
              {{0, {}}, {0.2f, away, Ease::step}, {0.5f, away}, {0.64f, near, Ease::out}, {0.72f, {}, Ease::in}})
        .move("leftHand", {{0.04f, {}},
                           {0.3f, seat + away},
                           {0.5f, seat + away},
                           {0.64f, seat + near, Ease::out},
                           {0.72f, seat, Ease::in},
                           {0.77f, seat},
                           {0.94f, {}}});
}

Mesh ViewModel::bare(const Part& part) const {
    // An extra loses its own mesh, but its children are still visited and judged by their own
    // names.
    Mesh mesh = extras_.contains(part.name) ? Mesh{} : part.mesh;
    for (const Part& child : part.children) mesh += bare(child);
    return mesh;
}

void ViewModel::save(Oven& oven) {
    const Mesh mesh = bare(gun());
    saveItem(oven, name_, mesh.at(-mesh.bounds().centre()));
    saveView(oven);
}

void ViewModel::saveView(Oven& oven) {
    // Converting a copy leaves model_ in centimetres, so saving again would not scale it twice.
    Model model = model_;
    toMetres(model.parts);
    completeClips(model.clips);
    for (Clip& clip : model.clips) toMetresAndSeconds(clip);
    // The member functions named save hide the free one, which is why it is qualified.
    art::save(oven, "weapons/view/" + name_, std::move(model));
}

void saveItem(Oven& oven, const std::string& name, const Mesh& mesh) {
    save(oven, "weapons/" + name, mesh.scaled(centimetre), weaponShading);
}

} // namespace art
