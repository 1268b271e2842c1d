// The next-step line: a sentence for every row of the stage table, the
// variant that fits the bench, the trial's mark and teacher mode's advice.

#include "core/session/next_step_hints.h"
#include "core/strings/aid_texts.h"

#include <gtest/gtest.h>
#include <set>

namespace bandex {
namespace {

// Starts from a default HintFacts and applies each change in order, so a case lists only what
// differs from the defaults.
HintFacts Facts(std::initializer_list<void (*)(HintFacts&)> changes) {
    HintFacts facts;
    for (auto change : changes) change(facts);
    return facts;
}

// Each setter changes one fact and is meant to be combined in Facts.
void NoCutter(HintFacts& f) {
    f.cutterInUse = false;
}
void NoSizes(HintFacts& f) {
    f.sizesOffered = false;
}
void FullGels(HintFacts& f) {
    f.fullGelsOnly = true;
}
void TrackEmpty(HintFacts& f) {
    f.trackEmpty = true;
}
void Loaded(HintFacts& f) {
    f.anyTrackLoaded = true;
}
void Trial(HintFacts& f) {
    f.trial = true;
}
void Teacher(HintFacts& f) {
    f.teacher = true;
}

// The stage's row comes from HintOf, HintTextIndex picks the text that fits the facts, and
// NextStepLine turns it into the line shown.
std::string LineFor(Stage stage, const HintFacts& facts) {
    return NextStepLine(HintTextIndex(HintOf(stage), facts), facts);
}

// A stage, the bench facts to use, and the exact next-step line expected.
struct HintCase {
    Stage stage;
    HintFacts facts;
    const char* line; // "" for a row that says the bench's stage again
};

// Built once and reused. A stage appears more than once when its text depends on the facts, such
// as whether the cutter is in use, whether tracks are empty or whether full gels are required.
const std::vector<HintCase>& Cases() {
    static const std::vector<HintCase> cases {
        { Stage::BenchReset, {}, "Type your name or your 4-digit number to start the exercise" },
        { Stage::SessionStarted, {}, "Pour a gel: Workbench > Pour a Gel" },
        { Stage::GelPoured, {}, "Fill the pipette: Cut DNA (Ctrl+C) or Size markers" },
        { Stage::PipetteFilled, {},
            "Drag the pipette onto an empty slot, or press the slot's number, then Load DNA (Enter)" },
        { Stage::PipettePickedUp, {}, "Let go of the pipette with its tip in an empty slot" },
        { Stage::PipetteOverSlot, {}, "The tip is in an empty slot: Load DNA (Enter)" },
        { Stage::PipetteOffGel, {},
            "The pipette is off the gel: Throw out DNA, or move it back onto an empty slot" },
        { Stage::PipetteOnGel, {},
            "Drag the pipette onto an empty slot, or press the slot's number, then Load DNA (Enter)" },
        { Stage::DnaLoaded, Facts({ TrackEmpty, Loaded }),
            "Fill the pipette for another track (Cut DNA or Size markers), or Run the gel" },
        { Stage::DnaLoaded, Facts({ TrackEmpty, Loaded, FullGels }),
            "Load every track before the run: Cut DNA (Ctrl+C) or Size markers" },
        { Stage::DnaLoaded, Facts({ Loaded }), "Every track is loaded: Run the gel" },
        { Stage::DnaLoaded, Facts({ Loaded, FullGels }), "Every track is loaded: Run the gel" },
        { Stage::DnaThrownOut, Facts({ TrackEmpty, Loaded }),
            "Fill the pipette for another track (Cut DNA or Size markers), or Run the gel" },
        { Stage::DnaThrownOut, Facts({ TrackEmpty }), "Fill the pipette: Cut DNA (Ctrl+C) or Size markers" },
        { Stage::DnaThrownOut, Facts({ TrackEmpty, Loaded, FullGels }),
            "Load every track before the run: Cut DNA (Ctrl+C) or Size markers" },
        { Stage::GelRun, {},
            "Take a photo, then Photo > Retrieve photo to measure it with the ruler; or drag the gel cutter "
            "onto "
            "a band" },
        { Stage::GelRun, Facts({ NoCutter }),
            "Take a photo, then Photo > Retrieve photo to measure it with the ruler" },
        { Stage::CutterOverBand, {}, "The gel cutter is over a band: Cut out fragment (Enter)" },
        { Stage::CutterNotOverBand, {},
            "Drag the gel cutter onto a band of a complete digest (marker bands cannot be cut out)" },
        { Stage::FragmentCutOut, {},
            "The fragment is stored for Cut DNA: drag the gel cutter onto another band, or New gel" },
        { Stage::PhotoTaken, {},
            "Photo kept: Photo > Retrieve photo to measure it with the ruler, drag the gel cutter onto a "
            "band, "
            "or New gel" },
        { Stage::PhotoTaken, Facts({ NoCutter }),
            "Photo kept: Photo > Retrieve photo to measure it with the ruler, or New gel" },
        { Stage::PhotoStoreFull, {}, "No room for more photos: Photo > Throw out photo first" },
        { Stage::PhotoShown, {},
            "Measure with the ruler (drag it or the arrow keys); Sizes... (Ctrl+M) reads sizes off the "
            "marker; OK puts the photo away" },
        { Stage::PhotoShown, Facts({ NoSizes }),
            "Measure with the ruler (drag it or the arrow keys); OK puts the photo away" },
        { Stage::PhotoPutAway, {}, "" },
        { Stage::BenchCleared, {}, "Pour a gel: Workbench > Pour a Gel" },
        { Stage::BenchStartedAfresh, {}, "Pour a gel: Workbench > Pour a Gel" },
        { Stage::TrialStarted, Facts({ Trial }),
            "(Trial sequence) Pour a gel: Workbench > Pour a Gel; Answers > Show map shows the true map" },
        { Stage::MapShown, Facts({ Trial }),
            "(Trial sequence) Compare the true map with yours: Flip, Change origin, Fragment sizes; Hide map "
            "goes "
            "back" },
        { Stage::MapHidden, {}, "" },
        { Stage::CircularMapDrawn, {},
            "Compare the true map with yours: Flip, Change origin, Fragment sizes; Hide map goes back" },
        { Stage::CircularMapDrawn, Facts({ Teacher }),
            "Next student on the Answers menu, or closing the map, asks for the next student" },
        { Stage::LinearMapDrawn, {},
            "Compare the true map with yours: Flip, Fragment sizes; Hide map goes back" },
        { Stage::LinearMapDrawn, Facts({ Teacher, Trial }),
            "Next student on the Answers menu, or closing the map, asks for the next student" },
        { Stage::TrialEnded, {}, "Pour a gel: Workbench > Pour a Gel" },
        { Stage::TeacherMode, Facts({ Teacher }), "Type a student's name or number to see the correct map" },
    };
    return cases;
}

// The row loop checks that StageHints lists every stage once, starting at 0 in enumeration order,
// and that each stage has at least one case above.
TEST(NextStepHints, EveryRowOfTheStageTableSaysWhatComesNext) {
    std::set<Stage> covered;
    for (const HintCase& c : Cases()) {
        EXPECT_EQ(LineFor(c.stage, c.facts), c.line) << "stage " << static_cast<int>(c.stage);
        covered.insert(c.stage);
    }
    // Every stage has its row, in the order of the enumeration, and a case here.
    int position = 0;
    for (const StageHint& row : StageHints()) {
        EXPECT_EQ(static_cast<int>(row.stage), position++);
        EXPECT_TRUE(covered.contains(row.stage)) << "no case for stage " << static_cast<int>(row.stage);
    }
    // Reaching TeacherMode plus one shows that no stage after the table's last row is left out.
    EXPECT_EQ(position, static_cast<int>(Stage::TeacherMode) + 1);
}

// A text index of 0 marks a choice with no text and is skipped. Every other text must exist, fit
// in 120 bytes, contain no double blank and not end with a full stop.
TEST(NextStepHints, EveryTextARowNamesExistsAndIsOneShortSentence) {
    for (const StageHint& row : StageHints()) {
        for (const HintChoice& choice : row.choices) {
            if (choice.text == 0) continue;
            const std::string text = AidText(kNextStepTexts, choice.text);
            EXPECT_FALSE(text.empty()) << choice.text;
            EXPECT_LE(text.size(), 120u) << text;
            EXPECT_EQ(text.find("  "), std::string::npos) << "one sentence: " << text;
            EXPECT_NE(text.back(), '.') << "a line, not a paragraph: " << text;
        }
        if (row.teacherText != 0) {
            EXPECT_FALSE(AidText(kNextStepTexts, row.teacherText).empty());
        }
        // A row either lies over the bench or hands the bench back, never both.
        EXPECT_FALSE(row.overlay && row.benchAgain) << static_cast<int>(row.stage);
    }
}

// The stages whose line is "" in the case table are exactly those that give the bench back, so
// their row repeats the bench's stage.
TEST(NextStepHints, PhotographsAndMapsLieOverTheBenchAndGiveItBack) {
    for (Stage overlay :
        { Stage::PhotoShown, Stage::MapShown, Stage::CircularMapDrawn, Stage::LinearMapDrawn })
        EXPECT_TRUE(HintOf(overlay).overlay) << static_cast<int>(overlay);
    for (Stage back : { Stage::PhotoPutAway, Stage::MapHidden })
        EXPECT_TRUE(HintOf(back).benchAgain) << static_cast<int>(back);
}

// %n takes the nth value, counting from 1. A mark with no value is left as it is, and "%%" is not
// treated specially. AidText gives an empty string where no text exists and returns texts with
// their marks still unfilled.
TEST(AidTexts, FillInReplacesNumberedMarksInOrder) {
    EXPECT_EQ(FillIn("%2 then %1", { "a", "b" }), "b then a");
    EXPECT_EQ(FillIn("%1%%3 100%", { "x" }), "x%%3 100%") << "a mark without a value stays";
    EXPECT_EQ(AidText(753, 999), "");
    EXPECT_EQ(AidText(757, 3), "%1 bp");
}

} // namespace
} // namespace bandex
