/*
 * Walks the rule sets of a plan on a background thread, loads the tables already on disk, solves
 * the rest and writes each as it is solved. The estimate comes first and gives the totals that
 * progress is measured against. Control goes from run through buildTables and back into a lambda
 * that writes and reports. A stop and a failure both travel as exceptions to the handlers at the
 * end of run, which turn them into one outcome for onFinished_.
 */
#include "egtb/build_job.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <utility>

#include "egtb/files.h"
#include "egtb/generator.h"
#include "egtb/material.h"

namespace shashki::egtb {

BuildEstimate estimateBuild(const BuildPlan& plan) {
    BuildEstimate estimate;
    for (const Rules& rules : plan.rules)
        for (const Material& material : materialsUpTo(plan.pieces)) {
            // The error_code form returns false instead of throwing when the path cannot be
            // examined, so such a class counts as still to build.
            std::error_code error;
            if (std::filesystem::exists(tablePath(plan.folder, rules, material), error)) continue;
            ++estimate.classes;
            estimate.positions += Indexer(material).size();
        }
    // Ten million positions come to about 10 seconds and 1.7 million bytes.
    estimate.seconds = static_cast<double>(estimate.positions) * kSecondsPerPosition;
    estimate.bytes = static_cast<double>(estimate.positions) * kBytesPerPosition;
    return estimate;
}

// The thread starts in the last initializer, and thread_ is the last member declared, so the plan,
// the callbacks and stop_ exist before run reads them.
BuildJob::BuildJob(BuildPlan plan, OnProgress onProgress, OnFinished onFinished)
    : plan_(std::move(plan)),
      onProgress_(std::move(onProgress)),
      onFinished_(std::move(onFinished)),
      thread_([this] { run(); }) {}

// The callbacks run on the thread joined here, so neither may destroy the job, and whatever they
// capture has to live until the join returns.
BuildJob::~BuildJob() {
    cancel();
    thread_.join();
}

void BuildJob::run() {
    const auto start = std::chrono::steady_clock::now();
    BuildProgress progress;
    const BuildEstimate estimate = estimateBuild(plan_);
    progress.classesTotal = estimate.classes;
    progress.positionsTotal = estimate.positions;
    try {
        for (const Rules& rules : plan_.rules) {
            if (stop_) throw BuildCancelled();
            // The classes on disk are read, not solved again; a damaged one
            // is refused here and solved anew.
            TableSet set(rules);
            loadTables(plan_.folder, set, plan_.pieces);
            buildTables(
                set, plan_.pieces,
                [&](const BuildStep& step) {
                    // Writing comes before counting, so a class reported as done already has its
                    // file.
                    writeTable(plan_.folder, rules, step.material, *set.bytes(step.material));
                    ++progress.classesDone;
                    progress.positionsDone += Indexer(step.material).size();
                    // A damaged file, counted as there, is solved again too.
                    progress.classesTotal = std::max(progress.classesTotal, progress.classesDone);
                    progress.positionsTotal =
                        std::max(progress.positionsTotal, progress.positionsDone);
                    progress.last = folderName(rules) + "/" + step.material.name();
                    progress.seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                            .count();
                    if (onProgress_) onProgress_(progress);
                },
                &stop_);
        }
    } catch (const BuildCancelled&) {
        if (onFinished_) onFinished_(Outcome::Cancelled, Failure::None, {});
        return;
    } catch (const TableWriteError& error) {
        if (onFinished_) onFinished_(Outcome::Failed, Failure::Disk, error.what());
        return;
    } catch (const std::filesystem::filesystem_error& error) {
        if (onFinished_) onFinished_(Outcome::Failed, Failure::Disk, error.what());
        return;
    } catch (const std::bad_alloc& error) {
        if (onFinished_) onFinished_(Outcome::Failed, Failure::Memory, error.what());
        return;
    } catch (const std::exception& error) {
        // This handler has to stay last: std::exception is a base of the disk and memory errors
        // above and would hide their own Failure values.
        if (onFinished_) onFinished_(Outcome::Failed, Failure::Other, error.what());
        return;
    }
    if (onFinished_) onFinished_(Outcome::Done, Failure::None, {});
}

}  // namespace shashki::egtb
