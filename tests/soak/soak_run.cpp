/*
 * Drives the program headless through a long random session, one student-like action per step,
 * timing each action and checking the program's invariants after it. The constructor points the
 * program's configuration at the run's own folder, may write a setup record, and calls start(),
 * which resets the program, hooks in the scripted interaction, the write faults and a quit
 * handler, and opens the main window. Each step() either starts again after a quit or lets act()
 * pick an action by weighted chance. Each action sets m_lastAction and calls timeInput just before
 * its input; step() then settles the event loop, stops m_timer, files the time in m_latency, and
 * gathers problems from the interaction, the writes and brokenInvariants(). m_timer is also handed
 * to the interaction and write objects, and keyTo pauses it while a window is made active.
 */
#include "soak_run.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/dispatch/program_state.h"
#include "controller/photos/photo_state.h"
#include "core/bench/gel_run.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/gel_geometry.h"
#include "facade/application.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/file_writing.h"
#include "facade/setup_store_file.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"
#include "support/scripted_interaction.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <optional>
#include <set>

namespace bandex::soak {
namespace {

// processEvents does not destroy objects queued with deleteLater when no event loop is running, so
// deferred deletes are sent explicitly first; only then are the other pending events handled.
void SettleEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Passes of the event loop after an action before the soak stops waiting
// for the program to go idle (a timer that fires on every pass, say).
constexpr int kMostSettlingPasses = 100;

FacadeWindow* Find(int32_t number) {
    return WindowRegistry::instance().find(number);
}

// Null when the window is not registered or has no such control, so every caller tests the widget
// before using it.
QWidget* ControlOf(int32_t window, int32_t control) {
    FacadeWindow* found = Find(window);
    Component* component = found ? found->findControl(control) : nullptr;
    return component ? component->widget() : nullptr;
}

// A menu entry a person can reach: it and every menu on the way are shown
// and enabled.
bool Reachable(const FacadeWindow& main, QAction* action) {
    // A hidden or disabled entry fails at once, whatever the menus above it.
    if (!action->isVisible() || !action->isEnabled()) return false;
    auto* menu = qobject_cast<QMenu*>(action->parent());
    // An action outside any menu, or a menu's own opening action, counts as reachable once it is
    // itself shown and enabled.
    if (!menu || action == menu->menuAction()) return true;
    // Looks for a component whose action opens this menu and climbs through it, one menu level per
    // call; when none is found, the menu's own action is checked instead.
    for (const Component& component : main.components)
        if (QAction* opener = component.action();
            opener && opener != menu->menuAction() && opener->menu<QMenu*>() == menu)
            return Reachable(main, opener);
    return Reachable(main, menu->menuAction());
}

// Keeps the text before a tab and drops mnemonic ampersands, so "&Run the gel\tCtrl+R" gives "Run
// the gel".
std::string Caption(const QString& text) {
    return QString(text).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).toStdString();
}

// The kind a menu command is timed as: its menu's title and its caption
// ("Workbench > Run the gel", "Fragment sizes > .1").
std::string MenuKind(QAction* action) {
    // An action with no menu as its parent is timed as "menu " followed by its caption alone.
    auto* menu = qobject_cast<QMenu*>(action->parent());
    return "menu " + (menu ? Caption(menu->title()) + " > " : std::string()) + Caption(action->text());
}

// Whether the menu item of this name is offered; nothing when the main window
// has no item of that name (a typo), which the caller reports as broken.
std::optional<bool> ItemOn(const FacadeWindow& main, const char* name) {
    // The first component with that name and an action decides; components without an action are
    // passed over.
    for (const Component& component : main.components)
        if (component.name == name && component.action()) return Reachable(main, component.action());
    return std::nullopt;
}

} // namespace

SoakRun::SoakRun(uint32_t seed, SoakOptions options)
    : m_random(seed)
    , m_interaction(m_random, m_folder.path().toStdString(), m_timer)
    , m_writes(m_random, options.failingWritesPercent, m_timer)
    , m_options(options) {
    // The filter's count is what settleUntilIdle compares between passes; the destructor removes
    // it.
    qApp->installEventFilter(&m_events);
    // The program's own configuration folders, never the user's.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", m_folder.filePath("system").toUtf8());
    if (options.savingAllowed) {
        // The one record that gives students Save As... and Open...; the
        // values under the checksum stay the defaults.
        m_setupStore = m_folder.filePath("bandex-setup.txt").toStdString();
        QFile store(QString::fromStdString(m_setupStore));
        if (store.open(QIODevice::WriteOnly)) store.write("S1041/11/1\n");
    }
    // Called last, after the environment and the setup record are in place.
    start();
}

// The filter goes first, and the final settle handles whatever the release and the reset posted.
SoakRun::~SoakRun() {
    qApp->removeEventFilter(&m_events);
    ReleaseAllWindows();
    ResetProgramState();
    SettleEvents();
}

// Called after all random choices and geometry lookups, so only the input and its answer fall
// inside the timed span; step() files the time under this kind.
void SoakRun::timeInput(std::string kind) {
    m_kind = std::move(kind);
    m_timer.start();
}

// Stops at the first pass that delivers no event, or after kMostSettlingPasses; when every pass
// delivers something, the action's time includes all 100 passes.
void SoakRun::settleUntilIdle() {
    // A widget's update() is painted on a later pass of the event loop, and
    // painting or a timer may post more: the action is answered once a pass
    // delivers nothing.
    for (int pass = 0; pass < kMostSettlingPasses; ++pass) {
        const int64_t delivered = m_events.count();
        SettleEvents();
        if (m_events.count() == delivered) return;
    }
}

// Only MakeActive is paused, not the key itself. If MakeActive throws, the Pause's destructor
// still runs as the exception leaves the block, so callers that catch it keep a consistent timer.
void SoakRun::keyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    {
        const ActionTimer::Pause waiting(m_timer);
        MakeActive(window);
    }
    KeyToWindow(window, key, modifiers);
}

int SoakRun::pick(int count) {
    // Uniform over 0 to count - 1 inclusive, so count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

// The old windows are released and their events settled before the state is reset. The driver, the
// write faults, the setup store and the quit handler are installed before the main window and
// FormCreate, so the program's very first actions already go through them.
void SoakRun::start() {
    ++m_figures.starts;
    ReleaseAllWindows();
    SettleEvents();
    ResetProgramState();
    SetInteractionDriver(&m_interaction);
    SetWriteFaults(&m_writes);
    if (!m_setupStore.empty()) SetSetupStoreOverride(m_setupStore);
    SetQuitHandler([this] { m_quitRequested = true; });
    InstallMainWindowHandlers();
    CreateMainWindow();
    // Cleared before FormCreate, so a quit during it, whether through the handler or a thrown
    // ProgramQuit, makes the next step start again.
    m_quitRequested = false;
    m_interaction.newAction();
    try {
        FormCreate();
    } catch (const ProgramQuit&) {
        m_quitRequested = true;
    }
    SettleEvents();
}

// Counters kept by the interaction and the write faults are read at the moment of the call, not
// copied into m_figures.
SoakFigures SoakRun::figures() const {
    SoakFigures figures = m_figures;
    figures.modalRuns = m_interaction.modalRuns();
    figures.messages = m_interaction.messages();
    figures.opens = m_interaction.opens();
    figures.writes = m_writes.figures();
    return figures;
}

void SoakRun::chooseMenuItem() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    std::vector<const Component*> items;
    // Only leaf commands qualify: separators, entries that open a submenu, and menu components are
    // left out.
    for (const Component& component : main->components) {
        QAction* action = component.action();
        if (!action || action->isSeparator() || action->menu<QMenu*>() || component.kind == ControlKind::Menu)
            continue;
        if (Reachable(*main, action)) items.push_back(&component);
    }
    if (items.empty()) {
        m_lastAction = "no menu entry to choose";
        return;
    }
    const Component* item = items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
    // Sessions that end every few actions never get far: Exit is chosen rarely.
    if (item->number == menu::kExit && pick(20) != 0)
        item = items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
    QPointer<QAction> action = item->action();
    m_lastAction = "menu " + item->name;
    // Read before the input is sent, so walking the menu's texts is not timed.
    const std::string kind = MenuKind(action);
    // The one entry with a shortcut is also reached from the keyboard.
    if (!action->shortcut().isEmpty() && pick(2) == 0) {
        m_lastAction += " by its shortcut";
        timeInput(kind);
        try {
            keyTo(main->widget, action->shortcut()[0].key(), action->shortcut()[0].keyboardModifiers());
        } catch (const std::exception&) {
            action->trigger();
        }
        return;
    }
    timeInput(kind);
    action->trigger();
}

void SoakRun::clickOnBench() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    QWidget* client = ClientArea(*main);
    // Half the clicks aim at something on the bench: the pipette, a cutter, a slot's row.
    QPoint at(pick(client->width()), pick(client->height()));
    if (pick(2) == 0) {
        const int32_t targets[] = { control::main_window::kPipettePaintBox, control::main_window::kCutter,
            control::main_window::kShortCutter, control::main_window::kBenchPicture };
        QWidget* target = ControlOf(window::kMain, targets[pick(4)]);
        // std::max(1, ...) keeps pick's count at least 1 for a zero-sized target. A hidden or
        // missing target leaves the random point.
        if (target && target->isVisible())
            at = target->geometry().topLeft()
                + QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
    }
    m_lastAction = "click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    timeInput("click on the bench");
    ClickAt(client, at.x(), at.y());
}

void SoakRun::dragOnBench() {
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    QWidget* client = ClientArea(*main);
    QPoint from(pick(client->width()), pick(client->height()));
    const int32_t grips[] = { control::main_window::kPipettePaintBox, control::main_window::kCutter,
        control::main_window::kShortCutter };
    QWidget* grip = ControlOf(window::kMain, grips[pick(3)]);
    // Three times in four, when the chosen grip is visible, the drag starts at its centre.
    if (grip && grip->isVisible() && pick(4) != 0) from = grip->geometry().center();
    std::vector<QPoint> path;
    QPoint at = from;
    // One to eight steps of up to 100 pixels each way, clamped to 20 pixels beyond the client
    // area, so drags can end just off the bench: from (10,10), a step of (-100,+50) lands at
    // (-20,60).
    for (int i = 0, n = 1 + pick(8); i < n; ++i) {
        at += QPoint(pick(201) - 100, pick(201) - 100);
        at.setX(std::clamp(at.x(), -20, client->width() + 20));
        at.setY(std::clamp(at.y(), -20, client->height() + 20));
        path.push_back(at);
    }
    m_lastAction = "drag from " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to "
        + std::to_string(at.x()) + "," + std::to_string(at.y());
    timeInput("drag on the bench");
    DragAt(client, from, path);
}

void SoakRun::typeKey() {
    // These 19 keys are always sent without modifiers.
    static const int kKeys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_1, Qt::Key_2,
        Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_0, Qt::Key_Return,
        Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space, Qt::Key_A };
    // Now and then, in a session that saves files, the picture's shortcuts:
    // copy, save and print it.
    static const std::pair<int, Qt::KeyboardModifiers> kPictureKeys[]
        = { { Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier },
              { Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier }, { Qt::Key_P, Qt::ControlModifier } };
    // Picture shortcuts are sent only in sessions that allow saving, and then 1 time in 8.
    const bool picture = m_options.savingAllowed && pick(8) == 0;
    const auto [key, modifiers] = picture ? kPictureKeys[pick(static_cast<int>(std::size(kPictureKeys)))]
                                          : std::pair { kKeys[pick(static_cast<int>(std::size(kKeys)))],
                                                Qt::KeyboardModifiers(Qt::NoModifier) };
    FacadeWindow* photo = Find(window::kPhotograph);
    // The photograph gets the key half the time, when it exists and is visible; otherwise the main
    // window does.
    QWidget* target = photo && photo->widget->isVisible() && pick(2) == 0
        ? photo->widget.data()
        : WindowRegistry::instance().mainWindow()->widget.data();
    const bool inPhoto = target == (photo ? photo->widget.data() : nullptr);
    m_lastAction = "key " + std::to_string(key) + (picture ? " with Ctrl" : "")
        + (inPhoto ? " in the photograph" : "");
    // Used only for picture shortcuts, so that each of the three is timed as its own kind.
    const char* pictureKey = key == Qt::Key_C ? "Ctrl+Shift+C (copy)"
        : key == Qt::Key_S                    ? "Ctrl+Shift+S (save)"
                                              : "Ctrl+P (print)";
    timeInput(std::string(picture ? pictureKey : "key") + (inPhoto ? " in the photograph" : " on the bench"));
    // On failure the timer started by timeInput is still running, so step() records this attempt
    // under its kind.
    try {
        keyTo(target, key, modifiers);
    } catch (const std::exception&) {
        m_lastAction += " (the window could not be made active)";
    }
}

// What a student does after a run: the cutter dragged onto a band (near it,
// give or take a few pixels), then perhaps Cut out fragment.
void SoakRun::aimCutter() {
    const GelState& gel = CurrentGel();
    QWidget* cutter = ControlOf(window::kMain, gel.cutter.control);
    std::vector<std::pair<int32_t, int32_t>> bands; // track, distance
    // Lanes are indexed from 1. Only loaded lanes' bands whose distance lies on the gel are
    // candidates.
    for (int32_t t = 1; t <= std::min(gel.trackCount, kLaneCount); ++t)
        if (gel.lanes[static_cast<size_t>(t)].loaded)
            for (const Fragment& f : gel.lanes[static_cast<size_t>(t)].fragments)
                if (OnGel(f.bandDistance)) bands.emplace_back(t, f.bandDistance);
    // With no run gel, no visible cutter or no band on the gel, the action becomes a random drag.
    if (!gel.gelRun || !cutter || !cutter->isVisible() || bands.empty()) return dragOnBench();
    const auto [track, distance] = bands[static_cast<size_t>(pick(static_cast<int>(bands.size())))];
    const Rect band = BandRect(gel.geometry, track, distance);
    const QPoint target(
        (band.left + band.right) / 2 + pick(9) - 4, (band.top + band.bottom) / 2 + pick(9) - 4);
    const QPoint from = cutter->geometry().center();
    // The cutter is grabbed at its centre. Because QRect's centre rounds down, grip is ((w-1)/2,
    // (h-1)/2), and the last point lands the centre within a pixel of the target: for a
    // 20-pixel-wide cutter, grip.x is 9 and the offset is -1.
    const QPoint grip = from - cutter->geometry().topLeft();
    m_lastAction
        = "the cutter onto track " + std::to_string(track) + ", distance " + std::to_string(distance);
    timeInput("the cutter onto a band");
    DragAt(ClientArea(*WindowRegistry::instance().mainWindow()), from,
        { (from + target) / 2, target + grip - QPoint(cutter->width() / 2, cutter->height() / 2) });
}

// What a student does once the pipette is filled: a slot's digit, then Enter.
void SoakRun::loadASlot() {
    // Slots 1 to 7. Qt's digit key codes are consecutive, so Key_0 + slot is that digit's key.
    const int slot = 1 + pick(7);
    m_lastAction = "key " + std::to_string(slot) + " then Enter";
    timeInput("a slot's digit then Enter");
    try {
        keyTo(WindowRegistry::instance().mainWindow()->widget, Qt::Key_0 + slot);
        // Enter is skipped when the digit ended the program. Both keys fall within one timed
        // action.
        if (!m_quitRequested) keyTo(WindowRegistry::instance().mainWindow()->widget, Qt::Key_Return);
    } catch (const std::exception&) {
        m_lastAction += " (the window could not be made active)";
    }
}

// The sizes window beside the photograph: opened with "Sizes...", then
// distances typed (numbers, slips and nonsense), the ruler's reading taken,
// the marker or the curve changed, Enter, and closing it.
void SoakRun::useSizesWindow() {
    FacadeWindow* sizes = Find(window::kSizes);
    // When the window is not open, the only action is its button. If the button is not visible,
    // the timer is never started and step() records no time.
    if (!sizes) {
        m_lastAction = "Sizes... on the photograph";
        QWidget* button = ControlOf(window::kPhotograph, control::photograph::kSizes);
        if (button && button->isVisible()) {
            timeInput("Sizes... on the photograph");
            ClickWidget(button);
        }
        return;
    }
    namespace fields = control::sizes;
    static const char* const kTyped[] = { "1.5", "2,75", "0", "13.9", "14.5", "-1", "abc", "", "4..2", "7" };
    // Half the time one of 15 marker distance fields, otherwise one of 10 unknown distance fields.
    const int32_t field
        = pick(2) == 0 ? fields::kFirstMarkerDistance + pick(15) : fields::kFirstUnknownDistance + pick(10);
    QWidget* edit = ControlOf(window::kSizes, field);
    // Typing takes 2 draws in 5; the ruler, a radio and closing take 1 each.
    switch (pick(5)) {
    case 0:
    case 1: {
        const char* typed = kTyped[pick(static_cast<int>(std::size(kTyped)))];
        m_lastAction = std::string("type \"") + typed + "\" in sizes field " + std::to_string(field);
        if (edit && edit->isVisible()) {
            timeInput("type in a sizes field");
            // Selecting everything first makes the typed text replace the field's contents rather
            // than add to them.
            qobject_cast<QLineEdit*>(edit)->selectAll();
            TypeText(edit, typed);
            if (pick(2) == 0) PressKey(edit, Qt::Key_Return);
        }
        return;
    }
    case 2:
        m_lastAction = "From ruler";
        if (QWidget* button = ControlOf(window::kSizes, fields::kFromRuler)) {
            timeInput("From ruler in the sizes window");
            ClickWidget(button);
        }
        return;
    case 3: {
        const int32_t radio = fields::kFirstMarker + pick(5); // the three markers and the two curves
        m_lastAction = "sizes radio " + std::to_string(radio);
        if (QWidget* button = ControlOf(window::kSizes, radio)) {
            timeInput("a radio of the sizes window");
            ClickWidget(button);
        }
        return;
    }
    default:
        m_lastAction = "close the sizes window";
        timeInput(m_lastAction);
        // Half the time the Close button, otherwise the window's own close. Both are timed under
        // the same kind.
        if (QWidget* close = ControlOf(window::kSizes, fields::kClose); close && pick(2) == 0)
            ClickWidget(close);
        else
            sizes->widget->close();
        return;
    }
}

void SoakRun::usePhotoWindow() {
    FacadeWindow* photo = Find(window::kPhotograph);
    // With no photograph, a key is typed instead.
    if (!photo) return typeKey();
    QPointer<QWidget> window = photo->widget;
    // Dragging the ruler takes 2 draws in 6, OK 1, the sizes window 1 (case 4), and closing 2
    // (cases 3 and 5).
    switch (pick(6)) {
    case 0:
    case 1: {
        QWidget* ruler = ControlOf(window::kPhotograph, control::photograph::kRuler);
        if (!ruler) return;
        std::vector<QPoint> path;
        QPoint at = ruler->geometry().center();
        // Each step moves up to 60 pixels across and 40 down or up from the previous point, one to
        // five steps in all.
        for (int i = 0, n = 1 + pick(5); i < n; ++i)
            path.push_back(at += QPoint(pick(121) - 60, pick(81) - 40));
        m_lastAction = "drag the ruler";
        timeInput(m_lastAction);
        DragAt(window, ruler->geometry().center(), path);
        return;
    }
    case 2:
        m_lastAction = "OK on the photograph";
        if (QWidget* ok = ControlOf(window::kPhotograph, kOkButton)) {
            timeInput(m_lastAction);
            ClickWidget(ok);
        }
        return;
    case 4:
        return useSizesWindow();
    default:
        m_lastAction = "close the photograph's window";
        timeInput(m_lastAction);
        window->close();
        return;
    }
}

void SoakRun::useMapWindow() {
    FacadeWindow* map = Find(window::kMap);
    // With no visible map, a menu item is chosen instead.
    if (!map || !map->widget->isVisible()) return chooseMenuItem();
    QPointer<QWidget> window = map->widget;
    switch (pick(3)) {
    case 0:
        m_lastAction = "OK on the map";
        if (QWidget* ok = ControlOf(window::kMap, kOkButton)) {
            timeInput(m_lastAction);
            ClickWidget(ok);
        }
        return;
    case 1:
        m_lastAction = "the map's other button";
        if (QWidget* other = ControlOf(window::kMap, control::map::kCancelKind)) {
            timeInput(m_lastAction);
            ClickWidget(other);
        }
        return;
    default:
        m_lastAction = "close the map's window";
        timeInput(m_lastAction);
        window->close();
        return;
    }
}

void SoakRun::act() {
    // A student with a photograph often reads sizes off it, and once the
    // sizes window is open measures for a while.
    if (Find(window::kSizes) ? pick(4) != 0 : Photos().OnScreen() && pick(8) == 0) return useSizesWindow();
    // Menus take 40 percent, clicks 18, drags 8, the cutter 6, keys 8, slots 6, the photograph 9
    // and the map 5.
    const int roll = pick(100);
    if (roll < 40)
        chooseMenuItem();
    else if (roll < 58)
        clickOnBench();
    else if (roll < 66)
        dragOnBench();
    else if (roll < 72)
        aimCutter();
    else if (roll < 80)
        typeKey();
    else if (roll < 86)
        loadASlot();
    else if (roll < 95)
        usePhotoWindow();
    else
        useMapWindow();
}

std::vector<std::string> SoakRun::step() {
    // Counted first, so the number filed with the time is the action's place in the run, starting
    // at 1.
    ++m_figures.actions;
    m_interaction.newAction();
    m_writes.newAction();
    if (m_quitRequested) {
        m_lastAction = "start again after a quit";
        timeInput(kStartKind);
        start();
    } else {
        act();
    }
    settleUntilIdle();
    // Actions that sent no input never started the timer and add nothing to the latency record.
    if (m_timer.running()) m_latency.add({ m_kind, m_lastAction, m_figures.actions, m_timer.stop() });
    std::vector<std::string> broken = m_interaction.takeProblems();
    // A write that failed is reported, never passed over as if it was done.
    if (m_writes.failedThisAction() > 0 && m_interaction.errorsThisAction() == 0)
        broken.push_back("a write failed and no message said so");
    // Write problems are checked even after a quit, since files may have been written before the
    // program ended.
    for (auto& problem : m_writes.check(Session().SeedOffset)) broken.push_back(std::move(problem));
    if (m_quitRequested) return broken; // the program ended: nothing more to check
    for (auto& problem : brokenInvariants()) broken.push_back(std::move(problem));
    // Reached only while the program runs, so the tallies count actions after which it was still
    // open.
    countReached();
    return broken;
}

// Each counter counts actions after which that state held; one action can add to several.
void SoakRun::countReached() {
    const FacadeWindow* map = Find(window::kMap);
    const GelState& gel = CurrentGel();
    m_figures.withGel += gel.noGel ? 0 : 1;
    m_figures.withPipetteFilled += gel.pipette.active ? 1 : 0;
    m_figures.withLoadedTrack
        += std::any_of(gel.lanes.begin(), gel.lanes.end(), [](const Lane& lane) { return lane.loaded; }) ? 1
                                                                                                         : 0;
    m_figures.withRunGel += gel.gelRun ? 1 : 0;
    m_figures.withPhotographShown += Photos().OnScreen() ? 1 : 0;
    m_figures.withMapShown += map && map->widget->isVisible() ? 1 : 0;
    m_figures.inTrial += Session().TrialMode ? 1 : 0;
    m_figures.withStoredSample += CurrentBench().samples.sampleCount > 0 ? 1 : 0;
    m_figures.withSizesShown += Find(window::kSizes) ? 1 : 0;
}

std::vector<std::string> SoakRun::brokenInvariants() {
    std::vector<std::string> broken;
    auto expect = [&broken](bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    };
    FacadeWindow* main = WindowRegistry::instance().mainWindow();
    expect(main != nullptr, "the main window is gone");
    // Every later check uses the main window, so without it nothing more is checked. Otherwise
    // every failed check is collected, not just the first.
    if (!main) return broken;

    // Nothing left modal.
    expect(QApplication::activeModalWidget() == nullptr, "a window is still modal");
    for (const auto& window : WindowRegistry::instance().windows())
        expect(!window->inModalRun, "window " + std::to_string(window->number) + " is still in a modal run");

    // No window leaked: only the photograph (with its sizes window) and the
    // map stay open between actions.
    for (const auto& window : WindowRegistry::instance().windows())
        expect(window->isMain || window->number == window::kPhotograph || window->number == window::kMap
                || window->number == window::kSizes,
            "window " + std::to_string(window->number) + " was left open");
    expect(!Find(window::kSizes) || Photos().OnScreen(), "the sizes window is open without its photograph");
    expect((Find(window::kPhotograph) != nullptr) == Photos().OnScreen(),
        "the photograph's window and the photo-shown flag disagree");
    // A visible dialog or main window missing from the registry was unregistered while still on
    // screen.
    std::set<QWidget*> registered;
    for (const auto& window : WindowRegistry::instance().windows()) registered.insert(window->widget);
    for (QWidget* top : QApplication::topLevelWidgets())
        if ((qobject_cast<DialogWindow*>(top) || qobject_cast<MainWindowWidget*>(top)) && top->isVisible())
            expect(registered.count(top) > 0, "a window no longer registered is still on screen");

    // The stores within their limits.
    expect(Photos().Count() >= 0 && Photos().Count() <= kMaxPhotos,
        "the photograph store holds " + std::to_string(Photos().Count()));
    const int32_t samples = CurrentBench().samples.sampleCount;
    expect(samples >= 0 && samples <= kMaxStoredSamples, "the sample table holds " + std::to_string(samples));
    const GelState& gel = CurrentGel();
    // When there is a gel, it has 4 to 7 tracks.
    expect(gel.noGel || (gel.trackCount >= 4 && gel.trackCount <= 7),
        "a gel of " + std::to_string(gel.trackCount) + " tracks");

    // Menus that the stage table keeps in step with the bench. A name the
    // main window has not breaks the run, so no check holds by finding nothing.
    const auto offered = [&](const char* name) {
        const std::optional<bool> on = ItemOn(*main, name);
        expect(on.has_value(), std::string("no menu item ") + name);
        return on.value_or(false);
    };
    // Each check reads: if the item is offered, its condition must hold.
    expect(!offered("Retrievephoto1") || Photos().Count() > 0, "Retrieve photo offered with no photograph");
    expect(!offered("Throwoutphoto1") || Photos().Count() > 0, "Throw out photo offered with no photograph");
    expect(
        !offered("Putawayphot1") || Photos().OnScreen(), "Put away photo offered with no photograph shown");
    expect(!offered("Takeaphoto1") || (!gel.noGel && gel.gelRun), "Take a photo offered with no run gel");
    for (const char* run : { "Runthegel1", "Runthegel2" })
        expect(!offered(run) || (!gel.noGel && !gel.gelRun), "Run the gel offered with no unrun gel");
    expect(!offered("Cutoutfragment1") || gel.gelRun, "Cut out fragment offered before a run");
    return broken;
}

} // namespace bandex::soak
