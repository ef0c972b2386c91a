#include "platform/core/log.h"

#include <iostream>
#include <vector>

namespace redoubt {
namespace {

std::vector<LogListener*>& listeners() {
    static std::vector<LogListener*> all;
    return all;
}

} // namespace

void logLine(LogKind kind, std::string_view line) {
    bool print = kind != LogKind::info;
    for (const LogListener* listener : listeners()) {
        listener->callback_(kind, line);
        if (listener->mode_ == LogListener::Stderr::takeOver) print = false;
    }
    if (print) std::cerr << (kind == LogKind::error ? "error: " : "warning: ") << line << '\n';
}

LogListener::LogListener(Callback callback, Stderr mode) : callback_(std::move(callback)), mode_(mode) {
    listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(listeners(), this);
}

} // namespace redoubt
