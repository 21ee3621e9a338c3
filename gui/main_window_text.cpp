#include "gui/main_window_text.h"

#include <QLineEdit>

#include "runtime/code_page.h"

namespace zentio {

QString ToQt(std::string_view s) {
    QString out;
    out.reserve(static_cast<qsizetype>(s.size()));
    for (char ch : s) out.append(QChar(static_cast<char16_t>(CharOf1252(static_cast<unsigned char>(ch)))));
    return out;
}

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // A character outside the basic plane is two UTF-16 units, each without a byte: one "?" each.
    for (QChar qc : text) out.push_back(ByteOf1252Or(qc.unicode()));
    return out;
}

void ShowText(QLineEdit* box, const QString& text) {
    // Qt cuts a text to the box's maximum length: it grows first where the text is longer.
    if (box->maxLength() < text.size()) box->setMaxLength(static_cast<int>(text.size()));
    if (box->text() != text) box->setText(text);
}

}  // namespace zentio
