#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

struct ClipData;
struct ModelAsset;

/// A message that a clip sends to the animated object each time that it passes `time`.
struct ClipEvent {
    float time = 0;
    std::string message;

    bool operator==(const ClipEvent&) const = default;
};

/// A handle to one of a model's clips. It is empty by default.
class AnimationClip {
public:
    AnimationClip() = default;
    /// An unknown name is fatal.
    AnimationClip(std::string_view model, std::string_view name);
    AnimationClip(const ModelAsset& model, std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AnimationClip&) const = default;

    const std::string& name() const;
    /// Seconds at speed 1; 0 for the empty clip.
    float length() const;
    const ClipData& data() const;

    /// For everything that plays this clip, until the run ends. An event that it has already is not added again.
    void addEvent(float time, std::string message) const;
    const std::vector<ClipEvent>& events() const;

private:
    const ClipData* data_ = nullptr;
};

/// The clips that a state machine's states play: those of one model, some of which may stand in for others.
class AnimationSet {
public:
    using Replacements = std::map<std::string, std::string, std::less<>>;

    explicit AnimationSet(std::string_view model, Replacements replacements = {});
    explicit AnimationSet(const ModelAsset& model, Replacements replacements = {});

    AnimationClip clip(std::string_view name) const;

private:
    const ModelAsset* model_;
    Replacements replacements_;
};

} // namespace redoubt
