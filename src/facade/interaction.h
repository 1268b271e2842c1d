#pragma once

// The one seam through which every blocking call of the facade passes:
// modal runs, message boxes and file dialogs. The program uses the real Qt
// dialogs; a test installs a scripted driver that answers from a queue, so
// nothing ever blocks.

#include "core/types/shared_types.h"

#include <optional>
#include <string>

class QPrinter;

namespace bandex {

struct FacadeWindow;

class InteractionDriver {
public:
    virtual ~InteractionDriver() = default;
    // Shows the window modally until a control ends the run; returns the
    // modal result (1 OK, 2 Cancel, 3 ended by another control).
    virtual int runModal(FacadeWindow& window) = 0;
    virtual void showMessage(MessageIcon icon, const std::string& text) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> askFile(bool save, const std::string& initialName) = 0;
    // Where to save a picture (PNG or SVG, told by the name's ending); the
    // chosen file, or nothing when the user cancelled. The dialog does not
    // ask about replacing a file: the name may still get its ending, and the
    // facade then asks with confirmReplace about the file it will write.
    virtual std::optional<std::string> askPictureFile(const std::string& initialName) {
        return askFile(true, initialName);
    }
    // Where to write a file that text may be added to; the chosen file, or
    // nothing when the user cancelled. The dialog does not ask about
    // replacing a file there: the logic asks whether to add to it.
    virtual std::optional<std::string> askFileToAddTo(const std::string& initialName) {
        return askFile(true, initialName);
    }
    // The file at path exists: true when the user lets it be replaced.
    virtual bool confirmReplace(const std::string& path) = 0;
    // The print dialog: sets up the printer as the user chose; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
};

// The driver in use; the real one unless a test installed another.
InteractionDriver& Interaction();

// Installs a driver (nullptr restores the real one). The caller keeps ownership.
void SetInteractionDriver(InteractionDriver* driver);

} // namespace bandex
