#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace redoubt {

/// An open file or folder of the operating system. False when it could not be opened; `errno` says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace redoubt
