#include "facade/picture_export.h"

#include "facade/facade_internal.h"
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

std::vector<ExportablePicture>& Pictures() {
    static std::vector<ExportablePicture> pictures;
    return pictures;
}

// The shortcuts: Ctrl+C stays the menu's Cut DNA.
const QKeySequence kCopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kSaveKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kPrintKeys(Qt::CTRL | Qt::Key_P);
// Higher pixel ratios offered for a saved picture, besides the screen's.
constexpr int kHigherRatios[] = { 2, 3, 4 };

// The commands of one picture, owned by its window's widget.
class PictureActions : public QObject {
    Q_OBJECT

public:
    PictureActions(QWidget* window, int32_t windowNumber, int32_t control)
        : QObject(window)
        , m_window(windowNumber)
        , m_control(control) {
        copy = Make(window, QObject::tr("Copy picture"), kCopyKeys, [this] { Copy(); });
        save = Make(window, QObject::tr("Save picture as..."), kSaveKeys, [this] { Save(0); });
        print = Make(window, QObject::tr("Print picture..."), kPrintKeys, [this] { Print(); });
    }

    int32_t windowNumber() const { return m_window; }
    int32_t control() const { return m_control; }

    void Refresh(bool present) {
        for (QAction* action : { copy, save, print }) action->setEnabled(present);
    }

    // The picture's menu, opened where the user asked for it; it never waits.
    void PopUp(QWidget* picture, QPoint at) {
        Refresh(PlanPicture(m_window, m_control).has_value());
        auto* menu = new QMenu(picture);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName("bandexPictureMenu");
        menu->addAction(copy);
        menu->addAction(save);
        QMenu* larger = menu->addMenu(QObject::tr("Save larger picture"));
        larger->setEnabled(copy->isEnabled());
        for (int ratio : kHigherRatios) {
            QAction* item = larger->addAction(QObject::tr("%1 times the screen's size...").arg(ratio));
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
    QAction* Make(QWidget* window, const QString& text, const QKeySequence& keys, std::function<void()> run) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        window->addAction(action);
        QObject::connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    }

    std::optional<PicturePlan> Plan() {
        std::optional<PicturePlan> plan = PlanPicture(m_window, m_control);
        Refresh(plan.has_value());
        return plan;
    }

    void Copy() {
        std::optional<PicturePlan> plan = Plan();
        if (!plan) return;
        auto* data = new QMimeData;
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
        QString path = QString::fromStdString(*chosen);
        const QString ending = QFileInfo(path).suffix().toLower();
        bool written = false;
        if (ending == QStringLiteral("svg")) {
            written = WritePictureSvg(*plan, path);
        } else {
            if (ending != QStringLiteral("png")) path += QStringLiteral(".png");
            const qreal screen = ScreenRatioOf(*plan);
            written = RenderPictureImage(*plan, ratio > 0 ? std::max<qreal>(ratio, screen) : screen)
                          .save(path, "PNG");
        }
        if (!written)
            FacadeMessage(
                MessageIcon::Error, "The picture could not be saved as " + path.toStdString() + ".");
    }

    void Print() {
        std::optional<PicturePlan> plan = Plan();
        if (!plan) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(plan->fileName);
        if (!Interaction().choosePrinter(printer)) return;
        if (!PrintPicture(*plan, printer))
            FacadeMessage(MessageIcon::Error, "The picture could not be printed.");
    }

    int32_t m_window;
    int32_t m_control;
};

std::vector<PictureActions*> ActionsOf(QWidget* window) {
    std::vector<PictureActions*> found;
    if (!window) return found;
    for (auto* child : window->findChildren<PictureActions*>(QString(), Qt::FindDirectChildrenOnly))
        found.push_back(child);
    return found;
}

void Attach(FacadeWindow& window, const ExportablePicture& picture) {
    QWidget* widget = window.widget;
    if (!widget) return;
    for (PictureActions* existing : ActionsOf(widget))
        if (existing->control() == picture.control) return;
    Component* component = window.findControl(picture.control);
    QWidget* target = component ? component->widget() : nullptr;
    if (!target) return;
    auto* actions = new PictureActions(widget, window.number, picture.control);
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, actions,
        [actions, target](const QPoint& at) { actions->PopUp(target, at); });
    actions->Refresh(picture.present && picture.present());
}

} // namespace

const ExportablePicture* ExportablePictureAt(int32_t window, int32_t control) {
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
            if (Component* c = window->findControl(actions->control()))
                if (QWidget* target = c->widget()) {
                    target->setContextMenuPolicy(Qt::DefaultContextMenu);
                    QObject::disconnect(target, &QWidget::customContextMenuRequested, actions, nullptr);
                }
            delete actions;
        }
    Pictures() = std::move(pictures);
    for (const auto& window : WindowRegistry::instance().windows()) AttachPictureExports(*window);
}

void RefreshPictureExports() {
    for (const auto& window : WindowRegistry::instance().windows())
        for (PictureActions* actions : ActionsOf(window->widget)) {
            const ExportablePicture* picture
                = ExportablePictureAt(actions->windowNumber(), actions->control());
            actions->Refresh(picture && picture->present && picture->present());
        }
}

bool IsEnabledPictureShortcut(const FacadeWindow& window, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (PictureActions* actions : ActionsOf(window.widget))
        for (QAction* action : { actions->copy, actions->save, actions->print })
            if (action->isEnabled() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

} // namespace bandex

#include "picture_export.moc"
