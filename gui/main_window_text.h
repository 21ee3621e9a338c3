#pragma once
// The program keeps text as Windows-1252 bytes; Qt keeps Unicode. Texts cross between them here only.
#include <QString>
#include <string>
#include <string_view>

class QLineEdit;

namespace zentio {

QString ToQt(std::string_view windows1252);
// Characters Windows-1252 has no byte for become '?'.
std::string FromQt(const QString& text);

// Shows `text` in a line box whose typing is held to `typingLimit` characters. The limit is for typing
// only: a longer value the box holds (read from a stored file, set by the program) is shown whole, so
// the operator sees the value the run uses, and the box takes no more than that while it holds it.
void ShowWholeText(QLineEdit* box, const QString& text, int typingLimit);

}  // namespace zentio
