/*
 * Puts the program's questions on screen as modal Qt boxes and turns the operator's choice into
 * the program's own answer values. Text is converted on the way in and out, and each box shows an
 * arrow pointer for its lifetime if an override cursor was set.
 */
#include "gui/main_window_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "gui/main_window_text.h"

namespace zentio {
namespace {

// The program separates lines with a single carriage return.
QString Lines(std::string_view text) {
    return ToQt(text).replace(QChar('\r'), QChar('\n'));
}

// A pointer set to the hourglass stays out of the way while a box waits for the operator.
class ArrowWhileAsking {
  public:
    // The state is noted once here, so the destructor undoes exactly the push made here, even if
    // the pointer changes meanwhile.
    ArrowWhileAsking() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking() {
        if (busy_) QApplication::restoreOverrideCursor();
    }

  private:
    bool busy_;
};

}  // namespace

Answer QtPrompts::MsgBox(std::string_view text, Buttons buttons, std::string_view title) {
    ArrowWhileAsking arrow;
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(title));
    box.setText(Lines(text));
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            // Any other result counts as the declining answer where there is one: No for Yes/No,
            // Cancel for OK/Cancel.
            return buttons == Buttons::YesNo ? Answer::No
                                             : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
        case QMessageBox::Ok:
            return Answer::Ok;
    }
}

std::optional<std::string> QtPrompts::InputBox(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
    ArrowWhileAsking arrow;
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent_, ToQt(title), Lines(prompt), QLineEdit::Normal, ToQt(defaultText), &ok);
    // Cancel gives no value at all, which differs from OK on an empty line: that gives an empty
    // string.
    if (!ok) return std::nullopt;
    return FromQt(typed);
}

void QtPrompts::Busy(bool on) {
    if (on) {
        // Override cursors stack, so each Busy(true) needs its own Busy(false); a Busy(false) with
        // nothing set does nothing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace zentio
