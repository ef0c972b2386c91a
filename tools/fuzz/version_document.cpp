/*
 * Checks that whenever arbitrary bytes yield a version, its text holds only digits, minus signs
 * and white space.
 */
#include "interface/startup/version_document.h"

#include "fuzz/target.h"

namespace redoubt {

void readAnything(std::string_view bytes) {
    const auto text = versionText(bytes);
    if (!versionIn(bytes)) return;
    require(text && text->find_first_not_of("-0123456789 \t\r\n") == std::string::npos, "a version is only a number");
}

} // namespace redoubt
