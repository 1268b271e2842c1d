/*
 * Keeps the view's zoom across runs in one of three places, held in a process-wide variant:
 * nowhere, the user's native QSettings store, or a named INI file. Every read or write opens a
 * fresh QSettings for the current place, so a change of place takes effect on the next call.
 * KeptZoom accepts only a stored value that converts to an int, and KeepZoom syncs at once and
 * reports the resulting status.
 */
#include "facade/view_settings.h"

#include <QSettings>
#include <memory>
#include <variant>

namespace bandex {
namespace {

const char* const kZoomKey = "view/zoom";

struct UserSettings { };
using Place = std::variant<std::monostate, UserSettings, std::string>;

// Default-constructed as monostate, so nothing is read or written until one of the Keep calls
// picks a place.
Place& SettingsPlace() {
    static Place place;
    return place;
}

// The settings of the place in use; nothing when nothing is kept.
std::unique_ptr<QSettings> OpenSettings() {
    const Place& place = SettingsPlace();
    if (std::holds_alternative<UserSettings>(place))
        // The folder the class's set-up file lives in: ~/.config/Bandex/Bandex.conf.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Bandex", "Bandex");
    if (const auto* file = std::get_if<std::string>(&place))
        return std::make_unique<QSettings>(QString::fromStdString(*file), QSettings::IniFormat);
    return nullptr;
}

} // namespace

void KeepViewSettingsForUser() {
    SettingsPlace() = UserSettings {};
}

void KeepViewSettingsInFile(const std::string& path) {
    SettingsPlace() = path;
}

void KeepNoViewSettings() {
    SettingsPlace() = std::monostate {};
}

std::optional<int32_t> KeptZoom() {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings || settings->status() != QSettings::NoError) return std::nullopt;
    bool number = false;
    // A missing key or a value that is not a number gives nothing rather than 0.
    const int zoom = settings->value(kZoomKey).toInt(&number);
    return number ? std::optional<int32_t>(zoom) : std::nullopt;
}

std::string ViewSettingsFile() {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    return settings ? settings->fileName().toStdString() : std::string();
}

bool KeepZoom(int32_t percent) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings) return true;
    settings->setValue(kZoomKey, percent);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace bandex
