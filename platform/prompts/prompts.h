#pragma once
// Message boxes and input boxes. The window shows them through Qt (gui/); tests and the headless runner
// answer them from a script and keep a transcript of every box shown.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

// The program's own title, used on every box shown without a title of its own.
inline constexpr std::string_view kProgramTitle = "Zentio";

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

class Prompts {
  public:
    virtual ~Prompts() = default;
    // Line breaks inside texts are single carriage returns, as the program always wrote them.
    virtual Answer MsgBox(std::string_view text, Buttons buttons = Buttons::Ok,
                          std::string_view title = kProgramTitle) = 0;
    // Returns nothing when the operator cancels; an OK with an empty box returns "".
    virtual std::optional<std::string> InputBox(std::string_view prompt,
                                                std::string_view title = kProgramTitle,
                                                std::string_view defaultText = {}) = 0;
    // The hourglass pointer during a run.
    virtual void Busy(bool /*on*/) {}
};

// One box as shown, with the answer it got.
struct PromptRecord {
    enum class Kind { Message, Input } kind = Kind::Message;
    std::string title;
    std::string text;
    Buttons buttons = Buttons::Ok;
    std::string defaultText;
    std::string answer;       // "OK", "Cancel", "Yes", "No", or the text typed into an input box
    bool cancelled = false;   // an input box answered with Cancel
    bool unscripted = false;  // the script had no answer left; the box got its default answer
};

// Answers boxes from a list given in advance, in order, and records every box. A message box with only an
// OK button takes no scripted answer. When the script runs out, an OK/Cancel box gets OK, a Yes/No box
// gets Yes and an input box gets its default text, and the record notes that the script had no answer.
// Answers: "OK", "Cancel", "Yes", "No" (any case) for message boxes; for an input box the text to type, or
// kCancelAnswer to press Cancel. An answer that does not fit the box's buttons throws std::invalid_argument.
// Transcript blocks, one per box, each line ending in "\n" (carriage returns of the texts shown as "\n"):
//   MsgBox [<title>] <OK|OKCancel|YesNo>\n<text>\n-> <answer>\n
//   InputBox [<title>] default=<default>\n<prompt>\n-> <typed text or Cancel>\n
// An answer the script did not give is followed by " (no scripted answer)".
inline constexpr std::string_view kCancelAnswer = "{Cancel}";

class ScriptedPrompts : public Prompts {
  public:
    ScriptedPrompts() = default;
    explicit ScriptedPrompts(std::vector<std::string> answers) : answers_(std::move(answers)) {}

    void Push(std::string answer) { answers_.push_back(std::move(answer)); }
    Answer MsgBox(std::string_view text, Buttons buttons = Buttons::Ok,
                  std::string_view title = kProgramTitle) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title = kProgramTitle,
                                        std::string_view defaultText = {}) override;

    const std::vector<PromptRecord>& Records() const { return records_; }
    // The transcript as text: one block per box ("MsgBox [title] buttons\ntext\n-> answer").
    std::string Transcript() const;
    bool ScriptExhausted() const { return next_ >= answers_.size(); }

  private:
    std::vector<std::string> answers_;
    size_t next_ = 0;
    std::vector<PromptRecord> records_;
};

}  // namespace zentio
