#pragma once
// The department break-out dialog (frmTMdept), the Kronos v8 dialog (frmKv8) and the About window (frmAbout)
// on screen. Each view is a modeless dialog whose widgets carry the names of the model's controls; an
// operator's action goes to the model (which runs the checks and the buttons), then every widget is
// refreshed from the model.
//
// DialogViews follows the models of a DialogHost: a window the model shows gets its view, one the model hides
// or unloads loses it. With the program's dialogs (dialogs/settings_dialogs.h) it follows them by itself;
// with any other host, call Sync() after each handled event.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <map>
#include <string>

namespace zentio {

class DialogHost;
class Form;

// One model window on screen.
class FormDialogView : public QDialog {
    Q_OBJECT
  public:
    FormDialogView(Form& model, QWidget* parent);
    // Puts the model's state on every widget; hides the view when the model is hidden.
    void Refresh();
    // The model is going away: the view no longer touches it.
    void Detach() { model_ = nullptr; }
    Form* Model() { return model_; }

  protected:
    // Widget builders: each widget gets the control's name, caption and tool tip, and is bound to it.
    QWidget* Label(const std::string& control, bool bold = false, bool italic = false);
    QWidget* Frame(const std::string& control, const std::string& first, const std::string& second);
    QWidget* Box(const std::string& control);
    QWidget* Button(const std::string& control);
    QWidget* List(const std::string& control);
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    template <class F>
    void Handle(F&& action);

    Form* model_;
    std::map<std::string, QWidget*> widgets_;
    bool refreshing_ = false;
};

class TMdeptView : public FormDialogView {
    Q_OBJECT
  public:
    TMdeptView(Form& model, QWidget* parent);
};

class Kv8View : public FormDialogView {
    Q_OBJECT
  public:
    Kv8View(Form& model, QWidget* parent);
};

class AboutView : public FormDialogView {
    Q_OBJECT
  public:
    AboutView(Form& model, QWidget* parent);
};

class DialogViews : public QObject {
    Q_OBJECT
  public:
    // Views are children of `parent` (the main window's view). The host must outlive this object.
    DialogViews(QWidget* parent, DialogHost& host);
    ~DialogViews() override;
    // Opens, refreshes or closes each view to match its model.
    void Sync();
    // The open view of "frmTMdept", "frmKv8" or "frmAbout"; nullptr when none.
    FormDialogView* View(const std::string& formName) const;

  private:
    QWidget* parent_;
    DialogHost& host_;
    std::map<std::string, QPointer<FormDialogView>> views_;
    bool hooked_ = false;
};

}  // namespace zentio
