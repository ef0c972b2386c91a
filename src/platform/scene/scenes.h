#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// An open scene. While it is being built nothing in it is active; then it all comes alive in tree order.
class Scene {
public:
    const std::string& name() const { return name_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }

    /// A new root.
    SceneObject& create(std::string name, Vec3 position = {}, Vec3 angles = {});

private:
    friend class SceneObject;
    friend class Scenes;

    Scene(std::string name, bool building) : name_(std::move(name)), building_(building) {}

    std::string name_;
    bool building_;
    std::vector<SceneObject*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

/// How far a load in the background has come.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

/// The scenes that exist and those that are open. Loads happen at the end of the frame, and equal requests merge.
/// Asking for an unknown scene logs an error and changes nothing.
class Scenes {
public:
    enum class Mode { replace, onTop };

    Scenes();

    /// Adding a name again replaces its builder.
    void add(const std::string& name, SceneBuilder build);
    /// A load in the background runs one of the steps in each frame.
    void addInSteps(const std::string& name, std::vector<SceneBuilder> steps);
    void addAlias(const std::string& alias, const std::string& name);
    void setBuildIndex(int index, const std::string& name);

    /// In place of all open scenes.
    void load(std::string_view name);
    void load(int buildIndex);
    void loadOnTop(std::string_view name);
    std::shared_ptr<const SceneLoad> loadInBackground(std::string_view name, Mode mode = Mode::replace);

    /// The scene that new roots go to. A runtime starts in an empty one with no name.
    Scene& active() { return *active_; }
    void makeActive(std::string_view name);
    bool isOpen(std::string_view name) const;

private:
    friend class Runtime;
    friend class SceneObject;
    friend class World;

    struct Request {
        std::string name;
        Mode mode;
        bool inBackground;
        std::vector<SceneBuilder> steps;
        std::size_t stepsDone = 0;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    };

    std::shared_ptr<const SceneLoad> request(std::string_view name, Mode mode, bool inBackground);
    void runRequests();
    void advance(Request& request);
    void open(Request& request);
    void closeOpenScenes();
    void closeEverything();
    static void clear(Scene& scene);
    Scene& home() { return building_ ? *building_ : *active_; }

    std::map<std::string, std::vector<SceneBuilder>, std::less<>> builders_;
    std::map<std::string, std::string, std::less<>> aliases_;
    std::map<int, std::string> buildIndices_;
    std::vector<std::unique_ptr<Request>> requests_;
    std::vector<std::unique_ptr<Scene>> open_;
    /// Holds the objects that survive scene changes.
    Scene lasting_{"", false};
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
};

Scenes& scenes();

} // namespace redoubt
