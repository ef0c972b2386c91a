/*
 * Passes runProgram the arguments without the program's name and returns its status.
 */
#include "app/program.h"

int main(int count, char** words) {
    return redoubt::runProgram({words + 1, words + count});
}
