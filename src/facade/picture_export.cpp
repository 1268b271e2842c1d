/*
 * Offers copy, save and print commands for the pictures registered with SetExportablePictures,
 * kept in one process-wide list. For each registered window and control, a PictureActions object
 * is made as a child of the window widget. It owns three QActions added to that window, so their
 * shortcuts work, and it answers the control's custom context-menu signal with a popup menu. Every
 * command first calls PlanPicture again and enables or disables the actions to match. A command
 * whose picture has gone therefore stops without doing anything. Replacing the list tears down all
 * existing actions and attaches them again; AttachPictureExports does the same for a newly made
 * window.
 */
#include "facade/picture_export.h"

#include "core/files/write_failure_texts.h"
#include "facade/facade_internal.h"
#include "facade/file_writing.h"
#include "facade/interaction.h"
#include "facade/picture_export_internal.h"
#include "facade/picture_rendering.h"
#include "facade/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <utility>

namespace bandex {

namespace {

// The file a picture is saved to: a name that does not end in ".png" or
// ".svg" is a PNG picture and gets that ending.
QString PictureFileName(QString chosen) {
    // The suffix is compared in lower case: "gel.SVG" is kept as is, "gel" becomes "gel.png" and
    // "gel.jpg" becomes "gel.jpg.png".
    const QString ending = QFileInfo(chosen).suffix().toLower();
    if (ending != QStringLiteral("svg") && ending != QStringLiteral("png")) chosen += QStringLiteral(".png");
    return chosen;
}

std::string_view AsText(const QByteArray& bytes) {
    // The view points into the byte array, so it is usable only while that array lives unchanged.
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

std::vector<ExportablePicture>& Pictures() {
    // A function-local static, so the list is built on first use and shared by every caller.
    static std::vector<ExportablePicture> pictures;
    return pictures;
}

// The shortcuts: Ctrl+C stays the menu's Cut DNA.
const QKeySequence kCopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
// Ctrl+Shift+S and Ctrl+P, like copy, are bound with window context in Make.
const QKeySequence kSaveKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kPrintKeys(Qt::CTRL | Qt::Key_P);
// Higher pixel ratios offered for a saved picture, besides the screen's.
constexpr int kHigherRatios[] = { 2, 3, 4 };

// The commands of one picture, owned by its window's widget.
class PictureActions : public QObject {
    Q_OBJECT

public:
    // Parented to the window widget, so it is deleted with that widget. All three actions start
    // disabled until Refresh is called.
    PictureActions(QWidget* window, int32_t windowNumber, int32_t control)
        : QObject(window)
        , m_window(windowNumber)
        , m_control(control) {
        // Each lambda captures this; the actions are children of this object, so they cannot
        // outlive what they call.
        copy = Make(window, QObject::tr("Copy picture"), kCopyKeys, [this] { Copy(); });
        save = Make(window, QObject::tr("Save picture as..."), kSaveKeys, [this] { Save(0); });
        print = Make(window, QObject::tr("Print picture..."), kPrintKeys, [this] { Print(); });
    }

    int32_t windowNumber() const { return m_window; }
    int32_t control() const { return m_control; }

    void Refresh(bool present) {
        // The three commands are always enabled or disabled together.
        for (QAction* action : { copy, save, print }) action->setEnabled(present);
    }

    // The picture's menu, opened where the user asked for it; it never waits.
    void PopUp(QWidget* picture, QPoint at) {
        // The state is worked out again at the moment of opening, so the menu shows whether a
        // picture is there now.
        Refresh(PlanPicture(m_window, m_control).has_value());
        // Parented to the picture and deleted when closed; popup returns at once instead of
        // running a loop.
        auto* menu = new QMenu(picture);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName("bandexPictureMenu");
        menu->addAction(copy);
        menu->addAction(save);
        QMenu* larger = menu->addMenu(QObject::tr("Save larger picture"));
        // Follows copy's state, which Refresh has just set, so the larger sizes are offered
        // exactly when the other commands are.
        larger->setEnabled(copy->isEnabled());
        for (int ratio : kHigherRatios) {
            QAction* item = larger->addAction(QObject::tr("%1 times the screen's size...").arg(ratio));
            // Each item captures its own ratio. The connection's context is this object, so the
            // items go inert if it is deleted first.
            QObject::connect(item, &QAction::triggered, this, [this, ratio] { Save(ratio); });
        }
        menu->addSeparator();
        menu->addAction(print);
        menu->popup(picture->mapToGlobal(at));
    }

    QAction* copy = nullptr;
    QAction* save = nullptr;
    QAction* print = nullptr;

private:
    // The actions are added to the window because a QAction's shortcut fires only when it belongs
    // to a widget. Qt::WindowShortcut makes it fire anywhere in that window.
    QAction* Make(QWidget* window, const QString& text, const QKeySequence& keys, std::function<void()> run) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        window->addAction(action);
        // The callable is moved into the connection, which owns it from then on.
        QObject::connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    }

    std::optional<PicturePlan> Plan() {
        // Planning also updates the enabled state, so a picture found missing disables its
        // commands as a side effect.
        std::optional<PicturePlan> plan = PlanPicture(m_window, m_control);
        Refresh(plan.has_value());
        return plan;
    }

    void Copy() {
        std::optional<PicturePlan> plan = Plan();
        if (!plan) return;
        // The clipboard takes ownership of the mime data. Both a raster image and SVG bytes are
        // offered, and the pasting program picks the format.
        auto* data = new QMimeData;
        // The image is rendered at the screen ratio, as sharp as the window shows it.
        data->setImageData(RenderPictureImage(*plan, ScreenRatioOf(*plan)));
        data->setData(QStringLiteral("image/svg+xml"), PictureSvgBytes(*plan));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // ratio 0: the screen's own.
    void Save(int ratio) {
        std::optional<PicturePlan> plan = Plan();
        if (!plan) return;
        const std::optional<std::string> chosen
            = Interaction().askPictureFile((plan->fileName + QStringLiteral(".png")).toStdString());
        if (!chosen) return;
        // The ending goes on before the question, so no file is replaced unasked.
        const QString path = PictureFileName(QString::fromStdString(*chosen));
        // Asks only when the final path, with its ending, already exists; declining saves nothing.
        if (QFileInfo::exists(path) && !Interaction().confirmReplace(path.toStdString())) return;
        std::optional<QByteArray> bytes;
        // SVG is chosen only by the path's ending; every other path is a PNG.
        if (QFileInfo(path).suffix().toLower() == QStringLiteral("svg")) {
            bytes = PictureSvgBytes(*plan);
        } else {
            const qreal screen = ScreenRatioOf(*plan);
            // A larger size never goes below the screen's own ratio. With a screen ratio of 2.5,
            // choosing 2 still renders at 2.5, and choosing 4 renders at 4.
            bytes = PicturePngBytes(*plan, ratio > 0 ? std::max<qreal>(ratio, screen) : screen);
        }
        // An empty optional means the write succeeded; a failed encoding is reported without
        // writing anything.
        const std::optional<std::string> failure = bytes
            ? WriteWholeFile(path.toStdString(), AsText(*bytes))
            : std::optional<std::string>("the picture could not be encoded");
        if (failure) FacadeMessage(MessageIcon::Error, PictureNotSavedMessage(path.toStdString(), *failure));
    }

    void Print() {
        std::optional<PicturePlan> plan = Plan();
        if (!plan) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(plan->fileName);
        if (!Interaction().choosePrinter(printer)) return;
        // Anything other than a PDF file with a name is sent to the printer directly.
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
            if (!PrintPicture(*plan, printer))
                FacadeMessage(
                    MessageIcon::Error, PictureNotPrintedMessage({}, "the printer did not take it"));
            return;
        }
        // A print to a file is written as any file is: whole, or not at all.
        const std::string path = printer.outputFileName().toStdString();
        // The PDF is made in memory with the printer's page layout and resolution, then written in
        // one go.
        const std::optional<QByteArray> pdf = PicturePdfBytes(*plan, printer);
        const std::optional<std::string> failure = pdf
            ? WriteWholeFile(path, AsText(*pdf))
            : std::optional<std::string>("the PDF drawing could not be made");
        if (failure) FacadeMessage(MessageIcon::Error, PictureNotPrintedMessage(path, *failure));
    }

    int32_t m_window;
    int32_t m_control;
};

std::vector<PictureActions*> ActionsOf(QWidget* window) {
    std::vector<PictureActions*> found;
    if (!window) return found;
    // Only direct children are collected, so actions belonging to nested widgets are not picked
    // up.
    for (auto* child : window->findChildren<PictureActions*>(QString(), Qt::FindDirectChildrenOnly))
        found.push_back(child);
    return found;
}

void Attach(FacadeWindow& window, const ExportablePicture& picture) {
    QWidget* widget = window.widget;
    if (!widget) return;
    // A control that already has actions is skipped, so attaching the same window twice makes no
    // second menu.
    for (PictureActions* existing : ActionsOf(widget))
        if (existing->control() == picture.control) return;
    Component* component = window.findControl(picture.control);
    QWidget* target = component ? component->widget() : nullptr;
    // Nothing is attached when the control is unknown or has no widget.
    if (!target) return;
    auto* actions = new PictureActions(widget, window.number, picture.control);
    // CustomContextMenu makes the widget emit customContextMenuRequested instead of running its
    // own context-menu handling.
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, actions,
        [actions, target](const QPoint& at) { actions->PopUp(target, at); });
    // The first state comes from the picture's present callback; a missing callback leaves the
    // commands disabled.
    actions->Refresh(picture.present && picture.present());
}

} // namespace

const ExportablePicture* ExportablePictureAt(int32_t window, int32_t control) {
    // Linear search; with duplicate entries, the first one registered wins.
    for (const ExportablePicture& picture : Pictures())
        if (picture.window == window && picture.control == control) return &picture;
    return nullptr;
}

void AttachPictureExports(FacadeWindow& window) {
    for (const ExportablePicture& picture : Pictures())
        if (picture.window == window.number) Attach(window, picture);
}

void SetExportablePictures(std::vector<ExportablePicture> pictures) {
    // Commands of pictures no longer on offer go with them.
    for (const auto& window : WindowRegistry::instance().windows())
        for (PictureActions* actions : ActionsOf(window->widget)) {
            // Before deleting, each control gets its default context menu back and is
            // disconnected, so a right-click no longer reaches deleted actions.
            if (Component* c = window->findControl(actions->control()))
                if (QWidget* target = c->widget()) {
                    target->setContextMenuPolicy(Qt::DefaultContextMenu);
                    QObject::disconnect(target, &QWidget::customContextMenuRequested, actions, nullptr);
                }
            // Deleting the actions object also deletes its three QActions, which are its children.
            delete actions;
        }
    // The list is replaced only after the old actions are gone. The attach that follows then sees
    // only the new entries.
    Pictures() = std::move(pictures);
    for (const auto& window : WindowRegistry::instance().windows()) AttachPictureExports(*window);
}

void RefreshPictureExports() {
    for (const auto& window : WindowRegistry::instance().windows())
        for (PictureActions* actions : ActionsOf(window->widget)) {
            const ExportablePicture* picture
                = ExportablePictureAt(actions->windowNumber(), actions->control());
            // An action whose entry is no longer in the list, or whose present callback is
            // missing, is disabled.
            actions->Refresh(picture && picture->present && picture->present());
        }
}

bool IsEnabledPictureShortcut(const FacadeWindow& window, const QKeyEvent& key) {
    // keyCombination keeps the modifiers, so Ctrl+P matches while a plain P does not.
    const QKeySequence pressed(key.keyCombination());
    for (PictureActions* actions : ActionsOf(window.widget))
        for (QAction* action : { actions->copy, actions->save, actions->print })
            if (action->isEnabled() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

} // namespace bandex

#include "picture_export.moc"
