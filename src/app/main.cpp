/*
 * Prints the name and version, whatever the arguments, and exits.
 */
#include <iostream>

int main() {
    std::cout << "Redoubt " REDOUBT_VERSION "\n";
}
