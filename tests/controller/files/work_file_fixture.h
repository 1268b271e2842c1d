#pragma once

// A student's bench with a folder of the test's own to save work files into
// and open them from, and the configuration folders of the test's own so
// that a set-up store written by a test is the one start-up finds.

#include "../workbench/cutter_fixture.h"
#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/setup/setup_flow.h"
#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "facade/setup_store_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

namespace bandex::test_support {

class WorkFileTest : public CutterTest {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", folder.filePath("user").toUtf8());
        qputenv("XDG_CONFIG_DIRS", folder.filePath("system").toUtf8());
        CutterTest::SetUp();
    }

    std::string PathOf(const std::string& name) {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    static std::vector<std::uint8_t> BytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    // What a saved file holds, its trailer checked against the set-up in use.
    static WorkFileLoad ReadSaved(const std::string& path) {
        return ReadWorkFileBytes(BytesOf(path), { .seedOffset = StoredPasswordHash() });
    }

    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Writes a set-up store with these lines and makes it the one in use.
    void UseSetupStore(const std::string& text) {
        const std::string path = PathOf("bandex-setup.txt");
        std::ofstream(path, std::ios::binary) << text;
        SetSetupStoreOverride(path);
    }

    // Everything an opened file would replace, to see that a refused one did not.
    struct Work {
        std::string name;
        int32_t number = 0;
        bool nameEntered = false;
        bool numberEntered = false;
        bool trial = false;
        int32_t trialNumber = 0;
        bool unsaved = false;
        int32_t gelCount = 0;
        bool workFileOpened = false;
        SampleTable samples;
        std::vector<Photo> photos;
        int32_t length = 0;
        std::array<int32_t, kMaxSites + 2> sites {};
        bool noGel = true;
        bool gelRun = false;
        friend bool operator==(const Work&, const Work&) = default;
    };

    static Work WorkNow() {
        const auto& session = Session();
        const auto& bench = CurrentBench();
        return { session.StudentName, session.StudentNumber, session.NameEntered, session.NumberEntered,
            session.TrialMode, session.TrialNumber, session.UnsavedWork, CurrentGel().gelCount,
            bench.workFileOpened, bench.samples, Photos().photos, bench.molecule.length,
            bench.molecule.sitePositions, CurrentGel().noGel, CurrentGel().gelRun };
    }

    static void ExpectSameMolecule(const Molecule& a, const Molecule& b) {
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.circular, b.circular);
        EXPECT_EQ(a.siteCount, b.siteCount);
        EXPECT_EQ(a.sitePositions, b.sitePositions);
        EXPECT_EQ(a.siteEnzymes, b.siteEnzymes);
    }

    QTemporaryDir folder;
};

} // namespace bandex::test_support
