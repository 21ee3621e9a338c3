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

// Shows `text` whole in a line box. No box cuts a text: what a box may hold is checked where a value is typed
// or pasted (the window's and the dialogs' models), and a value read from a stored file is shown as the run
// uses it.
void ShowText(QLineEdit* box, const QString& text);

}  // namespace zentio
