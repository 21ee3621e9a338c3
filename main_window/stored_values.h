#pragma once
// The values of the main window that the program's stored files keep, and what those files cannot hold.
//
//   settings file   c:\Zentora\Zentio_Control.dat: one value to a line of at most 60 characters, so no value
//                   holds a line break and the boxes it keeps hold at most 60 characters;
//   location file   c:\Zentora\LocFile.dat: the location number and, for each of the 14 named rows, the E/D
//                   letter followed by the code, separated by commas and never quoted, so none of them holds
//                   a comma or a double quote, and the letter is one character;
//   earning-code and dialog files: the company number (main_window/company_number.h).
//
// One check serves every place such a value enters: typed or pasted into its box, read from the settings
// file, brought in by a location profile, and stored at shut-down (which also keeps the settings file's own
// lines, the input and output paths among them, to 60 characters). A value it refuses never reaches a file
// whose reader would then refuse the line.
#include <string>
#include <string_view>

namespace zentio {

// The box as messages name it: "the company number", "the Reg code", "the Hol E/D letter", "the code of row
// 15", "the minimum wage" ...
std::string BoxDescription(std::string_view box);

// The character of `value` the location file cannot hold inside a value (a comma, a double quote or a line
// break), named as messages name it: "a comma"; empty when it holds none.
std::string LocationFileCharacter(std::string_view value);

// Why `text` cannot be kept in `box` because a stored file could not hold it; "" when it can (and for boxes
// no stored file keeps).
std::string StoredValueProblem(std::string_view box, std::string_view text);

// What the operator may type into `box`: what a stored file can hold, and one letter in an E/D box. Why
// not; "" when it may.
std::string TypedValueProblem(std::string_view box, std::string_view text);

// A value as a message quotes it: between double quotes, each line break shown as a blank so that the
// message keeps its lines.
std::string MessageQuote(std::string_view text);

// `text` with its first letter in upper case, to open a message with a phrase built for its middle.
std::string Capitalised(std::string text);

// A value in double quotes as it stands in the file, each invisible character named in brackets where it
// stands ("1[Ctrl-A]01", "8.00[tab]"), so that the operator sees what the file holds. Every stop of a run
// quotes its value so, and so do the messages about the program's own stored files.
std::string Quoted(std::string_view value);
// The name of an invisible character, as the operator knows it: "a tab", "a non-breaking space", "a line
// break", "a NUL character", "Ctrl-A"; "" for a character that shows.
std::string InvisibleName(char c);

}  // namespace zentio
