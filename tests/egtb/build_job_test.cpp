// Building tables in the background: the estimate counts only what is not
// on disk, a build writes every class it reports and goes on where a
// cancelled one stopped, and a cancel ends it without a partial file.

#include "egtb/build_job.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "egtb/files.h"
#include "egtb/material.h"

namespace shashki::egtb {
namespace {

// Gives each test a folder named after itself, so tables built by one test never count as present
// in another.
class BuildJobFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("shashki-build-job-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Tables left by an interrupted run would lower the estimate and the number of reports. A
        // folder that does not exist is no error here.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs a build to its end and returns how it ended, with every
    // progress report.
    BuildJob::Outcome runToEnd(const BuildPlan& plan, std::vector<BuildProgress>* reports,
                               bool cancelAtFirstReport = false) {
        // Declared outside the inner block because the callbacks hold references to them: the job
        // is destroyed first, and they outlive it.
        std::mutex mutex;
        std::condition_variable finished, started;
        std::optional<BuildJob::Outcome> outcome;
        // The first report can arrive before the constructor has returned, so the callback cannot
        // name the job directly. It waits until this pointer is set.
        BuildJob* self = nullptr;
        {
            BuildJob job(
                plan,
                [&](const BuildProgress& progress) {
                    std::unique_lock lock(mutex);
                    reports->push_back(progress);
                    if (!cancelAtFirstReport) return;
                    // Waiting releases the mutex, which lets the block below take it and set self.
                    // With a plain lock held here, neither side could go on.
                    started.wait(lock, [&] { return self != nullptr; });
                    self->cancel();
                },
                [&](BuildJob::Outcome how, BuildJob::Failure, const std::string&) {
                    std::lock_guard lock(mutex);
                    outcome = how;
                    finished.notify_all();
                });
            {
                std::lock_guard lock(mutex);
                self = &job;
            }
            started.notify_all();
            std::unique_lock lock(mutex);
            // The condition is tested before sleeping, so a job that finished earlier is not
            // missed. The lock is declared after the job and is therefore released before the job
            // is destroyed.
            finished.wait(lock, [&] { return outcome.has_value(); });
            self = nullptr;
        }
        return *outcome;
    }

    std::filesystem::path folder;
};

TEST_F(BuildJobFolder, BuildsWhatIsMissingAndReportsEveryClass) {
    // Two rule sets over the same materials of up to three pieces, so every total is twice the
    // number of materials.
    const BuildPlan plan{folder, {Rules::official(), Rules::official(GAME_GIVEAWAY)}, 3};
    const BuildEstimate before = estimateBuild(plan);
    const int perRules = static_cast<int>(materialsUpTo(3).size());
    EXPECT_EQ(before.classes, 2 * perRules);
    EXPECT_GT(before.bytes, 0);

    std::vector<BuildProgress> reports;
    ASSERT_EQ(runToEnd(plan, &reports), BuildJob::Outcome::Done);
    ASSERT_EQ(static_cast<int>(reports.size()), 2 * perRules);
    EXPECT_EQ(reports.back().classesDone, reports.back().classesTotal);
    EXPECT_EQ(reports.back().positionsDone, before.positions);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // giveaway rules stand second in the plan and their classes must come last.
    EXPECT_EQ(reports.back().last.rfind("official-giveaway/", 0), 0u) << reports.back().last;
    // Every class reported is on disk, whole, and nothing is left to build.
    for (const Rules& rules : plan.rules)
        for (const Material& material : materialsUpTo(3))
            EXPECT_TRUE(readTable(folder, rules, material).ok) << material.name();
    EXPECT_EQ(estimateBuild(plan).classes, 0);
    // House tables are counted apart from the official ones, so a folder full of the latter still
    // lacks every house class.
    EXPECT_EQ(estimateBuild(BuildPlan{folder, {Rules::house()}, 3}).classes, perRules);
}

TEST_F(BuildJobFolder, CancelledBuildKeepsItsClassesAndResumes) {
    const BuildPlan plan{folder, {Rules::official()}, 3};
    std::vector<BuildProgress> reports;
    ASSERT_EQ(runToEnd(plan, &reports, true), BuildJob::Outcome::Cancelled);
    ASSERT_FALSE(reports.empty());
    const BuildEstimate left = estimateBuild(plan);
    EXPECT_GT(left.classes, 0);
    // Below the full number because the class reported before the cancel must already be on disk;
    // above zero because the cancel must stop the rest.
    EXPECT_LT(left.classes, static_cast<int>(materialsUpTo(3).size()));
    // No file is left under a temporary name or cut short.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().extension(), ".egtb") << entry.path();
        }
    }

    // Otherwise the reports of the cancelled run would be added to the count below.
    reports.clear();
    ASSERT_EQ(runToEnd(plan, &reports), BuildJob::Outcome::Done);
    // One report for each class that was missing: the resumed build must not redo those already
    // written.
    EXPECT_EQ(static_cast<int>(reports.size()), left.classes);
    EXPECT_EQ(estimateBuild(plan).classes, 0);
}

TEST(BuildJob, UnwritableFolderFails) {
    // On Linux no folder can be created directly under /proc, not even by root, so the build
    // cannot write its first table.
    const BuildPlan plan{"/proc/shashki-no-such-folder", {Rules::official()}, 2};
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<BuildJob::Outcome> outcome;
    std::string problem;
    // Starts as None, so finding Disk below proves that the job passed the reason on.
    BuildJob::Failure failure = BuildJob::Failure::None;
    {
        // The progress callback is left empty, so the job must also run without one.
        BuildJob job(plan, {},
                     [&](BuildJob::Outcome how, BuildJob::Failure kind, const std::string& why) {
                         std::lock_guard lock(mutex);
                         outcome = how;
                         failure = kind;
                         problem = why;
                         finished.notify_all();
                     });
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return outcome.has_value(); });
    }
    EXPECT_EQ(outcome, BuildJob::Outcome::Failed);
    EXPECT_EQ(failure, BuildJob::Failure::Disk);  // the window says so in its own words
    EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace shashki::egtb
