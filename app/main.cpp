// Starts the program: the main window, restored from the settings of the last session.
//
//   zentio                      the window
//   zentio --screenshot <png>   starts as usual with every box answered OK unseen, saves a picture of the
//                               window and ends without saving settings (for the documentation)
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <string>

#include "app/program.h"
#include "gui/main_window_prompts.h"
#include "gui/main_window_view.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentio"));
    std::string screenshot;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];

    zentio::QtPrompts screenPrompts;
    zentio::ScriptedPrompts unseenPrompts;
    zentio::Prompts& prompts =
        screenshot.empty() ? static_cast<zentio::Prompts&>(screenPrompts) : unseenPrompts;
    zentio::Program program(prompts);
    zentio::MainWindow& model = program.window;
    model.Form_Load();
    zentio::MainWindowView view(model, prompts);
    screenPrompts.SetParent(&view);
    view.resize(1360, 700);
    view.show();

    if (!screenshot.empty()) {
        QTimer::singleShot(200, &view, [&view, &screenshot] {
            const bool saved = view.grab().save(QString::fromStdString(screenshot), "PNG");
            QApplication::exit(saved ? 0 : 1);
        });
        return app.exec();
    }
    return app.exec();
}
