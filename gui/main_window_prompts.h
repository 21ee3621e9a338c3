#pragma once
// Message boxes, input boxes and the hourglass pointer on screen.
#include <QPointer>
#include <QWidget>

#include "platform/prompts/prompts.h"

namespace zentio {

class QtPrompts : public Prompts {
  public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    Answer MsgBox(std::string_view text, Buttons buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    void Busy(bool on) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace zentio
