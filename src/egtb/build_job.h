#pragma once
// Building tables in the background for a front end (the game's «Базы
// окончаний…»): what a build will cost before it starts, then the build on
// a thread of its own, each class written to disk as soon as it is solved,
// with its progress reported and a cancel that takes effect within
// milliseconds. Classes already on disk are not solved again, so a
// cancelled build goes on where it stopped the next time.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "rules/rules.h"

namespace shashki::egtb {

// Measured on one core in a Release build (docs/engine.md); only meant to
// tell minutes from hours and megabytes from gigabytes.
constexpr double kSecondsPerPosition = 1.0e-6;
constexpr double kBytesPerPosition = 0.17;

struct BuildPlan {
    std::filesystem::path folder;  // holds a folder per rule set and variant
    std::vector<Rules> rules;      // the rule sets and variants to build
    int pieces = 5;
};

struct BuildEstimate {
    int classes = 0;         // classes without a file yet
    uint64_t positions = 0;  // their position numbers
    double seconds = 0;
    double bytes = 0;  // on disk, packed
};

// What is left to build: the classes that have no file in the folder (a
// damaged file counts as there; the game names those).
BuildEstimate estimateBuild(const BuildPlan& plan);

struct BuildProgress {
    int classesDone = 0;
    int classesTotal = 0;
    uint64_t positionsDone = 0;
    uint64_t positionsTotal = 0;
    std::string last;  // the class just solved, "official-standard/2101"
    double seconds = 0;
};

class BuildJob {
  public:
    enum class Outcome { Done, Cancelled, Failed };
    // Why a build failed, for a front end to say in its own words: the
    // disk (no room, no right to write, no folder), the memory, or
    // anything else. `problem` is the library's own English account.
    enum class Failure { None, Disk, Memory, Other };
    // Both are called on the build's thread.
    using OnProgress = std::function<void(const BuildProgress&)>;
    using OnFinished = std::function<void(Outcome, Failure, const std::string& problem)>;

    // Starts at once.
    BuildJob(BuildPlan plan, OnProgress onProgress, OnFinished onFinished);
    // Cancels a build still running and waits for its thread.
    ~BuildJob();
    BuildJob(const BuildJob&) = delete;
    BuildJob& operator=(const BuildJob&) = delete;

    // The build stops soon; the classes written so far stay.
    void cancel() { stop_ = true; }

  private:
    void run();

    BuildPlan plan_;
    OnProgress onProgress_;
    OnFinished onFinished_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace shashki::egtb
