#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/pointer_target.h"
#include "platform/ui/text.h"

namespace redoubt {

/// One choice out of a list that opens when the widget is pressed.
class Dropdown final : public PointerTarget {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    /// Builds the open list into a widget that lies where this one does, over everything else. Its rows call `choose`.
    std::function<void(Dropdown&, SceneObject& holder)> buildList;

    Signal<int> changed;

    int value() const { return value_; }
    /// Clamps to the options.
    void setValue(int value);
    /// Sets the value and closes the list.
    void choose(int value);
    bool isOpen() const { return bool(overlay_); }

private:
    void onActivate() override { showValue(); }
    void onDeactivate() override { close(); }
    void pointerUp(const PointerEvent& event) override;

    void open();
    void close();
    void showValue();

    int value_ = 0;
    Ref<SceneObject> overlay_;
};

} // namespace redoubt
