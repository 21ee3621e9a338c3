/*
 * Builds fixed-width sample text by padding, by overwriting from a 1-based column or by repeating;
 * text too long for its field is never cut.
 */
#include "systems/layouts_a.h"

namespace zentio {

std::string PadTo(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string AtColumn(std::string line, size_t column, std::string_view text) {
    // Column must be at least 1, since 0 would wrap around.
    const size_t at = column - 1;
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

std::string Repeat(std::string_view text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace zentio
