/*
 * Runs a test body as the user nobody when the process is the superuser, and in place otherwise.
 * In a forked child it hands the folders to nobody, drops the supplementary groups, then the group
 * ids, then the user ids, checks access to every folder and runs body. A failing step ends the
 * child through EndChild with code 3 and a message.
 */
#include "support/unprivileged.h"

#include "support/child_process.h"

#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace bandex::test_support {
namespace {

// The ids of "nobody", or the usual ones where the user database has none.
constexpr uid_t kNobodyFallback = 65534;

struct Unprivileged {
    uid_t uid = kNobodyFallback;
    gid_t gid = kNobodyFallback;
};

Unprivileged Nobody() {
    Unprivileged ids;
    if (const passwd* entry = ::getpwnam("nobody")) {
        ids.uid = entry->pw_uid;
        ids.gid = entry->pw_gid;
    }
    return ids;
}

void GiveAway(const std::string& folder, const Unprivileged& ids) {
    namespace fs = std::filesystem;
    // The folder itself is changed first, because the iterator yields only what it holds; lchown
    // changes links themselves, not their targets.
    if (::lchown(folder.c_str(), ids.uid, ids.gid) != 0) EndChild(3, "cannot give " + folder + " away");
    std::error_code error;
    // A walk error ends the loop and is reported after it.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (::lchown(it->path().c_str(), ids.uid, ids.gid) != 0)
            EndChild(3, "cannot give " + it->path().string() + " away");
    if (error) EndChild(3, "cannot walk " + folder + ": " + error.message());
}

void BecomeUnprivileged(const Unprivileged& ids) {
    // Groups and group ids must change while still root; once setresuid gives up uid 0 the process
    // may no longer change them.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(ids.gid, ids.gid, ids.gid) != 0
        || ::setresuid(ids.uid, ids.uid, ids.uid) != 0)
        EndChild(3, "cannot take the identity of user nobody");
    if (::geteuid() == 0 || ::getuid() == 0) EndChild(3, "still the superuser");
}

} // namespace

void AsUnprivilegedUser(const std::vector<std::string>& folders, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    InChildProcess("the part run as user nobody", [&] {
        const Unprivileged ids = Nobody();
        for (const std::string& folder : folders) GiveAway(folder, ids);
        BecomeUnprivileged(ids);
        // Owning a folder is not enough: a closed folder above it still blocks access, which this
        // check reports before body runs.
        for (const std::string& folder : folders)
            if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
                EndChild(
                    3, "user nobody cannot reach " + folder + " (a folder above it is closed to others?)");
        body();
    });
}

} // namespace bandex::test_support
