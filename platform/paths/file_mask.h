#pragma once
// File masks as the input file list applies them: "*.csv", "*.xls;*.xlsx", "extpay*".
#include <string_view>

namespace zentio {

// True when fileName (a bare name, no folder) matches the mask the way a Windows file list filters:
// several patterns separated by ";" (blanks around each are ignored), "*" any run of characters (dots
// included), "?" exactly one character, letters compared without case (the accented letters of
// Windows-1252 too); a pattern ending in ".*" also matches names without a dot ("*.*" matches every name),
// and one ending in a bare "." matches names that have no dot. An empty mask matches nothing. Both texts
// are Windows-1252, as the file lists show names.
bool MaskMatches(std::string_view mask, std::string_view fileName);

}  // namespace zentio
