#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

/// Something that happens to one component, such as a button's click, and the handlers bound to it.
template <class... Arguments>
class Signal {
public:
    void connect(std::function<void(Arguments...)> handler) { handlers_.push_back(std::move(handler)); }

    /// Binds an operation of a component, which is skipped once that is destroyed. `bound` are passed first, and
    /// an operation that takes no more than those ignores the signal's own arguments:
    ///
    ///     button.clicked.connect(hud, &UIController::ButtonClicks, "Pause");
    template <class Receiver, class Operation, class... Bound>
    void connect(Receiver& receiver, Operation operation, Bound... bound) {
        connect([target = Ref<Receiver>(receiver), operation,
                 ... bound = std::move(bound)]([[maybe_unused]] Arguments... arguments) {
            if (!target) return;
            if constexpr (std::is_invocable_v<Operation, Receiver&, Bound..., Arguments...>)
                std::invoke(operation, *target, bound..., arguments...);
            else
                std::invoke(operation, *target, bound...);
        });
    }

    /// Calls the handlers as the list stood at the start. A failing one is logged under `sender`.
    void emit(const Component& sender, Arguments... arguments) const {
        for (const auto& handler : std::vector(handlers_)) sender.guarded([&] { handler(arguments...); });
    }

private:
    std::vector<std::function<void(Arguments...)>> handlers_;
};

} // namespace redoubt
