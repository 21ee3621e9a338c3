#pragma once
// A window as a plain model: every control by its name, with the properties the program reads and sets.
// Views (gui/) bind widgets to these controls by name; the engine and the tests use the same model.
//
// Setting a property through the Form's setters raises the control's event the way an operator's action
// does (SetText -> "<name>_Change", SetValue and SetListIndex -> "<name>_Click", Click -> "<name>_Click").
// Writing a Control's fields directly raises nothing; layouts and resets use that where the original
// set design properties.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentio {

enum class ControlKind {
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    Button,
    ListBox,
    ComboBox,
    DriveList,
    FolderList,
    FileList,
    PictureBox,
    MenuItem,
};

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string caption;  // labels, buttons, check boxes, option buttons, menu items
    std::string text;     // text boxes and the text of combo boxes
    std::string tooltip;
    bool visible = true;
    bool enabled = true;
    int value = 0;                   // check box 0 unchecked / 1 checked; option button 0 / 1 selected
    std::vector<std::string> items;  // list and combo entries
    int listIndex = -1;              // selected entry, -1 none
    std::string path;                // drive list: "c:"; folder and file lists: the folder
    std::string pattern;             // file list: the mask, e.g. "*.csv" or "*.xls;*.xlsx"
};

class Form {
  public:
    using Handler = std::function<void()>;

    explicit Form(std::string name, std::string caption = {});
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    std::string caption;
    bool visible = false;
    bool loaded = true;

    Control& Add(Control c);
    bool Has(std::string_view name) const;
    // Throws std::out_of_range naming the control when there is none of that name.
    Control& operator[](std::string_view name);
    const Control& operator[](std::string_view name) const;
    // Every control in the order they were added.
    const std::vector<std::unique_ptr<Control>>& Controls() const { return order_; }

    // Shortcuts for the properties read most.
    const std::string& Text(std::string_view name) const { return (*this)[name].text; }
    bool Checked(std::string_view name) const { return (*this)[name].value != 0; }
    bool Visible(std::string_view name) const { return (*this)[name].visible; }

    // Operator-equivalent changes: set the property, then raise the control's event.
    void SetText(std::string_view name, std::string text);
    // Text typed or pasted into a box, the whole text the box would hold: a form whose boxes hold only some
    // texts refuses the others with a message saying why, the box keeping its text (false then); every other
    // text is set as SetText sets it.
    virtual bool Enter(std::string_view box, std::string text) {
        SetText(box, std::move(text));
        return true;
    }
    void SetValue(std::string_view name, int value);  // option buttons: selecting one clears its group
    void SetListIndex(std::string_view name, int index);
    void SetPath(std::string_view name, std::string path);  // drive/folder list: raises "<name>_Change"
    void Click(std::string_view name);

    // Event wiring: "<control>_<event>" -> handler.
    void On(std::string event, Handler h);
    void Raise(std::string_view event);

    // Option buttons that exclude each other; by default all option buttons of a form are one group.
    void SetOptionGroup(std::string_view name, std::string group);

  private:
    std::string name_;
    std::vector<std::unique_ptr<Control>> order_;
    // Readers ask for controls by name on every line they read: a hashed look-up, found by a view of the
    // name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, std::string, std::less<>> optionGroup_;
};

}  // namespace zentio
