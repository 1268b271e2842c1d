#pragma once

// The two kinds of top-level window: dialogs, which run modally and end
// with a result, and the main window with its menu bar.

#include <QDialog>
#include <QMainWindow>

namespace bandex {

class DialogWindow : public QDialog {
    Q_OBJECT

public:
    explicit DialogWindow(int number);
    int number() const { return m_number; }
    // Ends the modal run (or marks the end when the run is scripted).
    void endRun(int result);
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    int m_number;
};

class MainWindowWidget : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindowWidget(int number);
    int number() const { return m_number; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_number;
};

} // namespace bandex
