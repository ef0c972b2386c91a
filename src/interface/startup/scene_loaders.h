#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/scene/long_lived.h"

// Loaders that a scene can hold on their own.
namespace redoubt {

class Image;
struct SceneLoad;

/// Adds the scene "GamePlay" in the background, and then clears its loading screen away.
class SceneLoader final : public Component {
public:
    std::vector<Ref<SceneObject>> objsToDelete;

private:
    void onAlive() override { start(load()); }
    Routine load();
};

class LoadExamples final : public Component {
public:
    void LoadExample(std::string_view scene);
};

/// Fetches one text when it comes alive.
class FileDownloader final : public Component {
public:
    std::string URL;
    std::string Info;
    bool dwnlded = false;

private:
    void onAlive() override { myWWW.emplace(URL); }
    void onStep() override;

    std::optional<HttpRequest> myWWW;
};

/// The endpoints, by name.
struct URLManager {
    static inline const std::string GameMetaParam = "GameMeta";
    static inline const std::map<std::string, std::string> urlDictionary{{GameMetaParam, ""},
                                                                         {"StoreMeta", "Error Two"}};
};

/// A developer's harness: loads "testlevel" and drops a player's body at one of its spawn points.
class Initializer final : public LongLived<Initializer> {
public:
    void Initialize() { start(loadLevel(true)); }
    float getProgress() const;
    void InstantiateMyPlayer();

private:
    void onAlive() override { keepFirstCopy(); }
    void onFrame() override;
    Routine loadLevel(bool placePlayer);

    std::shared_ptr<const SceneLoad> asyncOp;
};

/// The harness's menu.
class MenuHandler final : public Component {
public:
    Ref<Image> filler;

    void StartController();

private:
    void onFrame() override;

    Ref<Initializer> Init;
};

} // namespace redoubt
