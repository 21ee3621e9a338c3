#pragma once
// What the import-line writer keeps from one line to the next of a run (conversion/line_writer.cpp): the
// texts of the numbers that a record's lines repeat, and the audit trail's employee number of the line
// before. The run owns it (RunContext), so no two runs share it; it only saves work, and what a line holds
// never depends on it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zentio {

struct LineWriterState {
    // The most characters a number's text takes, and the bytes past a text that a 16-byte block copy may
    // write over or read.
    static constexpr size_t kNumberChars = 48;
    static constexpr size_t kSpare = 16;

    // The text of the number a field held on the line before, keyed by the number's bits (the text depends
    // on nothing else).
    struct NumberCache {
        uint64_t bits = 0;
        size_t len = 0;
        bool set = false;
        char text[kNumberChars + kSpare];
    };
    NumberCache employee, department, shift, hours, amount;

    // "######" of the audit trail's employee number, kept for the record's next line: the last value's text
    // (a number by its bits, a text by its characters) and what it gave (in `shown` up to kShown characters,
    // with room to spare for 16-byte block copies; longer in `longShown`).
    struct AuditEmployee {
        static constexpr size_t kShown = kNumberChars;
        enum class Key { None, Number, Text } key = Key::None;
        uint64_t bits = 0;
        std::string text;
        char shown[kShown + kSpare];
        size_t length = 0;
        std::string longShown;
    } auditEmployee;
};

}  // namespace zentio
