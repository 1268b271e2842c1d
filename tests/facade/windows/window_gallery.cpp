// Renders every window of the catalogue, headless, into <dir>/<number>.png
// and reports layout problems (cut-off or overlapping controls, captions
// that do not fit). Exits with 1 when a window has a problem.

#include "core/catalogue/window_catalogue.h"
#include "facade/application.h"
#include "facade/facade.h"
#include "facade/window_registry.h"
#include "layout_check.h"
#include "support/program_usage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <iostream>

// The usage text and the exit codes describe the whole tool: 0 after printing usage or when every
// window is clean, 1 when any problem was counted, 2 when the folder cannot be made.
int main(int argc, char** argv) {
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv,
            "usage: window_gallery [FOLDER]\n"
            "Renders every window of the catalogue, headless, into FOLDER/NUMBER.png\n"
            "(gallery by default) and reports cut-off or overlapping controls and\n"
            "captions that do not fit; exits with 1 when a window has a problem.\n"))
        return 0;
    // Qt reads the platform when the application object is built, so this must come first; a
    // platform already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Set before any window exists, so every control is built and measured with this font.
    QApplication::setFont(QFont(bandex::DefaultFontFamily(), 9));
    QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(directory)) {
        std::cerr << "cannot create " << directory.toStdString() << "\n";
        return 2;
    }

    bandex::InitTextTables();
    // Lists as they look in the middle of an exercise.
    auto& strings = bandex::Strings();
    // Set before any window is created, so lists that take their lines at creation show these.
    strings.sampleList = { "Whole DNA", "Fragment A", "Fragment B", "Fragment C" };
    strings.photoList = { "1", "2", "3" };
    bandex::CreateMainWindow();

    int problemCount = 0;
    for (const auto& design : bandex::ProgramCatalogue().windows) {
        // The loop also reaches the main window's own number; find gives null when nothing was
        // built, which is counted and skipped.
        bandex::OpenWindow(design.number, bandex::kOpenHidden);
        bandex::FacadeWindow* window = bandex::WindowRegistry::instance().find(design.number);
        if (!window) {
            std::cerr << "window " << design.number << " was not created\n";
            ++problemCount;
            continue;
        }
        // Sample texts go in before the check, so layouts are judged with filled lists and labels.
        bandex::test_support::FillRuntimeSamples(*window);
        for (const auto& problem : bandex::test_support::CheckLayout(*window)) {
            std::cout << problem << "\n";
            ++problemCount;
        }
        // Shown and given an event pass before the grab, so the picture holds the laid-out window.
        window->widget->show();
        QApplication::processEvents();
        QString file = directory + "/" + QString::number(design.number) + ".png";
        if (!window->widget->grab().save(file)) {
            std::cerr << "cannot write " << file.toStdString() << "\n";
            ++problemCount;
        }
        // The main window is only hidden, never closed, so it stays available for the windows
        // after it.
        if (!window->isMain)
            bandex::CloseWindow(design.number);
        else
            window->widget->hide();
        QApplication::processEvents();
    }
    std::cout << problemCount << " layout problem(s)\n";
    // For example, two problems print "2 layout problem(s)" and give 1.
    return problemCount == 0 ? 0 : 1;
}
