/*
 * Frees the state shared by a target and its references when the last holder lets go.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

namespace redoubt {

void Life::release() {
    if (--state_->holders == 0) delete state_;
}

Referent::Referent() {
    life_.state_ = new Life::State;
}

void throwEmptyReference() {
    throw std::logic_error("used an empty reference");
}

} // namespace redoubt
