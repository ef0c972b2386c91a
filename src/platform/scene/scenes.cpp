/*
 * Queues scene loads and carries them out when runRequests is called. Each request builds its own
 * scene through advance, one step per call in the background or all steps at once otherwise, and
 * open then puts it among the open scenes and wakes its components. Closing goes through clear,
 * which switches a scene off, destroys its roots and leaves the memory to the world's freeBuried.
 * While a step runs, building_ makes home() return the unfinished scene instead of the active one.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/private/clock_state.h"
#include "platform/scene/private/world.h"

namespace redoubt {

SceneObject& Scene::create(std::string name, Vec3 position, Vec3 angles) {
    SceneObject& object = world().create(std::move(name));
    object.attach(*this);
    object.place(position, fromAngles(angles));
    object.refreshActivity();
    return object;
}

Scenes::Scenes() {
    // active_ is dereferenced without a test, so one scene has to be open from the start.
    active_ = open_.emplace_back(new Scene("", false)).get();
}

void Scenes::add(const std::string& name, SceneBuilder build) {
    addInSteps(name, {std::move(build)});
}

void Scenes::addInSteps(const std::string& name, std::vector<SceneBuilder> steps) {
    builders_[name] = std::move(steps);
}

void Scenes::addAlias(const std::string& alias, const std::string& name) {
    aliases_[alias] = name;
}

void Scenes::setBuildIndex(int index, const std::string& name) {
    buildIndices_[index] = name;
}

void Scenes::load(std::string_view name) {
    request(name, Mode::replace, false);
}

void Scenes::load(int buildIndex) {
    const auto found = buildIndices_.find(buildIndex);
    if (found == buildIndices_.end()) return logError("There is no scene at build index {}", buildIndex);
    load(found->second);
}

void Scenes::loadOnTop(std::string_view name) {
    request(name, Mode::onTop, false);
}

std::shared_ptr<const SceneLoad> Scenes::loadInBackground(std::string_view name, Mode mode) {
    return request(name, mode, true);
}

void Scenes::makeActive(std::string_view name) {
    const auto found = std::ranges::find(open_, name, &Scene::name);
    if (found == open_.end()) return logError("The scene \"{}\" is not open", name);
    active_ = found->get();
}

bool Scenes::isOpen(std::string_view name) const {
    return std::ranges::find(open_, name, &Scene::name) != open_.end();
}

std::shared_ptr<const SceneLoad> Scenes::request(std::string_view name, Mode mode, bool inBackground) {
    const auto alias = aliases_.find(name);
    // An alias is followed once, not through further aliases. The request, and so the scene it
    // opens, keeps the name that was asked for, which is the one makeActive and isOpen then
    // compare.
    const auto builder = builders_.find(alias == aliases_.end() ? name : alias->second);
    if (builder == builders_.end()) {
        logError("There is no scene named \"{}\"", name);
        // Not null, so that a caller can read it, but tied to no request: it stays at progress 0
        // and not done.
        return std::make_shared<SceneLoad>();
    }
    // The background flag is not compared, so a plain load joins an equal background load that is
    // still pending.
    for (const auto& pending : requests_)
        if (pending->name == name && pending->mode == mode && !pending->status->isDone) return pending->status;
    // The steps are copied, so registering the name again does not affect a load already queued.
    return requests_.emplace_back(new Request{std::string(name), mode, inBackground, builder->second})->status;
}

void Scenes::runRequests() {
    // By position: what a loading scene asks for waits for the next frame.
    for (std::size_t i = 0, count = requests_.size(); i < count; ++i) advance(*requests_[i]);
    // Finished requests go only after the loop, since erasing inside it would shift the positions.
    // Callers still share the status.
    std::erase_if(requests_, [](const auto& request) { return request->status->isDone; });
}

void Scenes::advance(Request& request) {
    if (!request.scene) request.scene.reset(new Scene(request.name, true));
    // A plain load frees the old scene first, so that the two are never in memory together.
    if (request.mode == Mode::replace && !request.inBackground) closeOpenScenes();

    building_ = request.scene.get();
    while (request.stepsDone < request.steps.size()) {
        request.steps[request.stepsDone++](*building_);
        if (request.inBackground) break;
    }
    building_ = nullptr;

    // A scene without steps opens at once, which also keeps the division below from meeting a
    // zero. With one of four steps done, progress is 0.25.
    if (request.stepsDone == request.steps.size()) return open(request);
    request.status->progress = static_cast<float>(request.stepsDone) / static_cast<float>(request.steps.size());
}

void Scenes::open(Request& request) {
    Scene& scene = *request.scene;
    if (request.mode == Mode::replace) {
        // The roots are destroyed while their scenes still exist, because each root points back to
        // its scene. Only then are the scenes freed, and active_ moves off the one it pointed to.
        closeOpenScenes();
        open_.clear();
        active_ = &scene;
        gameClock().sceneLoadTime = gameClock().gameTime;
    }
    // The scene is listed and its request done before any component wakes, so a hook that asks for
    // the same scene again queues a new load instead of merging into this one.
    open_.push_back(std::move(request.scene));
    *request.status = {1, true};

    scene.building_ = false;
    std::vector<Component*> components;
    // Every root is marked before the first component reacts, so early hooks already find the
    // later roots active.
    for (SceneObject* root : scene.roots_) root->markActivity(components);
    for (Component* component : components) component->followActivity();
}

void Scenes::closeOpenScenes() {
    // A destruction hook may leave a new object behind, in any of them.
    while (std::ranges::any_of(open_, [](const auto& scene) { return !scene->roots_.empty(); }))
        for (const auto& scene : open_) clear(*scene);
    world().freeBuried();
}

void Scenes::closeEverything() {
    building_ = nullptr;
    // Scenes still under construction hold objects too, and are cleared first. Walking by position
    // allows for hooks that add requests.
    for (std::size_t i = 0; i < requests_.size(); ++i)
        if (requests_[i]->scene) clear(*requests_[i]->scene);
    // Clearing the lasting objects can leave new roots in the active scene, so both are repeated
    // until it stays empty.
    do {
        closeOpenScenes();
        clear(lasting_);
    } while (!active_->roots_.empty());
    world().freeBuried();
}

void Scenes::clear(Scene& scene) {
    // Everything is switched off before anything is destroyed, so that deactivation hooks find the scene whole.
    for (SceneObject* root : std::vector(scene.roots_))
        if (root->scene_ == &scene) root->setActive(false);
    // The front root is fetched anew in each round because destruction hooks may change the list;
    // roots added meanwhile are destroyed as well.
    while (!scene.roots_.empty()) {
        SceneObject* root = scene.roots_.front();
        root->destroyNow();
        root->detach();
    }
}

} // namespace redoubt
