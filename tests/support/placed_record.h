#pragma once
// Fixed-length records written for the tests of their readers: each text at its position, as a layout's
// table gives it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace zentio::testing {

// A record's characters: each text at its position (counted from 1), blanks elsewhere, up to the last
// character placed (the record as a trimmed line holds it).
inline std::string PlacedRecord(std::initializer_list<std::pair<int, std::string_view>> placed) {
    std::string line;
    for (const auto& [pos, text] : placed) {
        const size_t at = static_cast<size_t>(pos - 1);
        if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
        line.replace(at, text.size(), text);
    }
    return line;
}

}  // namespace zentio::testing
