/*
 * Answers message boxes and input boxes from a prepared list of texts and keeps what was shown for
 * a transcript. Both box methods advance the same cursor, next_, so one mixed list serves them in
 * the order the boxes appear. Each call fills a PromptRecord and appends it to records_ just
 * before returning; Transcript formats those records and leaves the cursor alone.
 */
#include "platform/prompts/prompts.h"

#include <stdexcept>

namespace zentio {

namespace {

// Changes only ASCII a to z, whatever the locale; that is enough to match the fixed button words
// without regard to case.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string_view ButtonsName(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return "OK";
        case Buttons::OkCancel:
            return "OKCancel";
        case Buttons::YesNo:
            return "YesNo";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "OK";
}

// Texts carry single carriage returns as line breaks; the transcript shows them as line feeds.
void AppendShown(std::string& out, std::string_view text) {
    // A carriage return and the line feed after it count as one break: "a\r\nb" gives "a\nb",
    // while "a\r\rb" keeps two.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
}

}  // namespace

Answer ScriptedPrompts::MsgBox(std::string_view text, Buttons buttons, std::string_view title) {
    PromptRecord rec;
    rec.kind = PromptRecord::Kind::Message;
    rec.title = std::string(title);
    rec.text = std::string(text);
    rec.buttons = buttons;
    Answer answer = Answer::Ok;
    // Tested before the script, so a plain OK box leaves next_ in place and is not marked
    // unscripted even when no answers remain.
    if (buttons == Buttons::Ok) {
        rec.answer = "OK";
    } else if (next_ >= answers_.size()) {
        rec.unscripted = true;
        answer = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        rec.answer = buttons == Buttons::YesNo ? "Yes" : "OK";
    } else {
        // The answer is used up before it is checked: after the throw below, this box has no
        // record and the next one gets the following answer.
        const std::string& given = answers_[next_++];
        const std::string up = Upper(given);
        if (buttons == Buttons::OkCancel && (up == "OK" || up == "CANCEL")) {
            answer = up == "OK" ? Answer::Ok : Answer::Cancel;
            rec.answer = up == "OK" ? "OK" : "Cancel";
        } else if (buttons == Buttons::YesNo && (up == "YES" || up == "NO")) {
            answer = up == "YES" ? Answer::Yes : Answer::No;
            rec.answer = up == "YES" ? "Yes" : "No";
        } else {
            throw std::invalid_argument("scripted answer \"" + given + "\" does not fit a " +
                                        std::string(ButtonsName(buttons)) + " box: " + std::string(text));
        }
    }
    records_.push_back(std::move(rec));
    return answer;
}

std::optional<std::string> ScriptedPrompts::InputBox(std::string_view prompt, std::string_view title,
                                                     std::string_view defaultText) {
    PromptRecord rec;
    rec.kind = PromptRecord::Kind::Input;
    rec.title = std::string(title);
    rec.text = std::string(prompt);
    rec.defaultText = std::string(defaultText);
    std::optional<std::string> result;
    // Must come first, because the next test indexes answers_ at next_.
    if (next_ >= answers_.size()) {
        rec.unscripted = true;
        result = std::string(defaultText);
    } else if (answers_[next_] == kCancelAnswer) {
        // The match is exact, so "{cancel}" would be typed as text; result stays empty to report
        // the cancel.
        ++next_;
        rec.cancelled = true;
    } else {
        result = answers_[next_++];
    }
    // The cancelled flag tells a pressed Cancel from the typed word "Cancel".
    rec.answer = result ? *result : std::string("Cancel");
    records_.push_back(std::move(rec));
    return result;
}

std::string ScriptedPrompts::Transcript() const {
    std::string out;
    for (const PromptRecord& r : records_) {
        if (r.kind == PromptRecord::Kind::Message) {
            out += "MsgBox [";
            out += r.title;
            out += "] ";
            out += ButtonsName(r.buttons);
        } else {
            out += "InputBox [";
            out += r.title;
            out += "] default=";
            AppendShown(out, r.defaultText);
        }
        out += '\n';
        AppendShown(out, r.text);
        out += "\n-> ";
        AppendShown(out, r.answer);
        if (r.unscripted) out += " (no scripted answer)";
        out += '\n';
    }
    return out;
}

}  // namespace zentio
