#pragma once
// The program keeps text as Windows-1252 bytes; Qt keeps Unicode. Texts cross between them here only.
#include <QString>
#include <string>
#include <string_view>

namespace zentio {

QString ToQt(std::string_view windows1252);
// Characters Windows-1252 has no byte for become '?'.
std::string FromQt(const QString& text);

}  // namespace zentio
