#pragma once

#include <span>

namespace redoubt {

/// Does what the words after the program's name ask for, and returns the exit status: 0 once the game was left, 1 when
/// it could not go on, with the reason on standard error and in a box over the desktop, and 2 for a mistake in the
/// words, with the usage.
int runProgram(std::span<char*> words);

} // namespace redoubt
