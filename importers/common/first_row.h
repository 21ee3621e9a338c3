#pragma once
// A side file's row found by its key in one step, where the rules search the file from its top and take the
// first row of the key: a rate file or an employee file holds a row for every employee, and searched row by
// row for every record, it would make each record cost as much again as the file has rows.
//
// The rows' keys are taken in the rules' order, once each and only as far as a search has gone: a search
// for a key not met yet takes the keys of the rows after the last taken until it meets it. A row whose key
// cannot be taken (its function throws, a value the rules stop on) therefore throws at every search that
// reaches it, as the search from the top did, and a row past the last one a search needs is never read.
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/legacy.h"  // ParseNumber

namespace zentio {

// The first row of each key, noted row by row in the rules' order: a key met again keeps its first row.
class FirstRows {
  public:
    // Notes `row` under `key`, unless an earlier row has that key.
    void Note(std::string key, size_t row) { first_.try_emplace(std::move(key), row); }
    // The first row noted under `key`; std::nullopt for none.
    std::optional<size_t> Find(std::string_view key) const {
        const auto it = first_.find(key);
        return it == first_.end() ? std::nullopt : std::optional<size_t>(it->second);
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> first_;
};

// `KeyOf(size_t row)` gives the key of a row, or std::nullopt for a row no search takes (one the rules pass
// over). The rows are [0, rows); the table must not change while the index is used.
template <typename KeyOf>
class FirstRow {
  public:
    FirstRow(size_t rows, KeyOf keyOf) : rows_(rows), keyOf_(std::move(keyOf)) {}

    // The first row whose key is `key`; std::nullopt when no row has it.
    std::optional<size_t> Find(std::string_view key) {
        if (const auto row = first_.Find(key)) return row;
        while (next_ < rows_) {
            std::optional<std::string> k = keyOf_(next_);  // throwing, it is taken again by the next search
            const size_t row = next_++;
            if (!k) continue;
            const bool met = *k == key;
            first_.Note(std::move(*k), row);
            if (met) return row;
        }
        return std::nullopt;
    }

  private:
    size_t rows_;
    size_t next_ = 0;  // the first row whose key is not taken yet
    KeyOf keyOf_;
    FirstRows first_;
};

// The index of a table whose rows are searched by one text of theirs, `key`, as it stands.
template <typename Row>
auto FirstRowBy(const std::vector<Row>& rows, std::string Row::*key) {
    return FirstRow(rows.size(), [table = &rows, key](size_t i) -> std::optional<std::string> {
        return (*table)[i].*key;
    });
}

// The key of a row matched on two values at once (an employee and a rate): each value's length, then the
// value, so that no two pairs give one key ("1", "23" and "12", "3").
inline std::string PairKey(std::string_view a, std::string_view b) {
    std::string key = std::to_string(a.size());
    key += ':';
    key += a;
    key += b;
    return key;
}

// The key of a text that matches another where both read as the same number ("0085" and 85, "40" and 40.00),
// and else where the texts are the same: the number's value (0 and -0 are one) or the text as it stands,
// each marked as which it is.
inline std::string NumberOrTextKey(const std::string& text) {
    if (const std::optional<double> n = ParseNumber(text)) {
        const double v = *n == 0 ? 0.0 : *n;
        std::string key(1 + sizeof v, '#');
        std::memcpy(key.data() + 1, &v, sizeof v);
        return key;
    }
    return "'" + text;
}

}  // namespace zentio
