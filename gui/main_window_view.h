#pragma once
// The main window on screen. Every widget carries the name of the model control it shows as its object name;
// a widget's signal hands the operator's action to the model, and after each handled event every widget is
// refreshed from the model, which is simple and keeps the screen exactly as the model says.
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

namespace zentio {

class MainWindow;
class Prompts;
class ECodeEditor;
class DialogViews;

class MainWindowView : public QMainWindow {
    Q_OBJECT
  public:
    MainWindowView(MainWindow& model, Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindowView() override;

    MainWindow& Model() { return model_; }
    // Puts the model's state on every widget.
    void Refresh();
    QWidget* WidgetOf(const std::string& control) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    QWidget* BuildSystemGroup();
    QWidget* BuildInputGroup();
    QWidget* BuildOutputGroup();
    QWidget* BuildCompanyGroup();
    QWidget* BuildOptionsGroup();
    QWidget* BuildButtonsGroup();
    QWidget* BuildCategoryGroup();
    template <class W>
    W* Bind(W* widget, const std::string& control);
    // Runs an operator's action on the model, then refreshes the screen; a failure is shown, never lost.
    template <class F>
    void Handle(F&& action);
    void RefreshDialogs();
    void OpenEarningCodeEditor();

    MainWindow& model_;
    Prompts& prompts_;
    std::map<std::string, QWidget*> widgets_;
    bool refreshing_ = false;
    std::unique_ptr<DialogViews> dialogViews_;
    QPointer<ECodeEditor> ecodeEditor_;
};

}  // namespace zentio
