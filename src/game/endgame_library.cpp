#include "game/endgame_library.h"

#include <filesystem>
#include <optional>

#include "egtb/files.h"

namespace shashki {

namespace {
// Tables of more pieces than this are not built by the program.
constexpr int kMostPieces = 6;

// The class a problem line ("2101.egtb: checksum mismatch") is about.
std::optional<egtb::Material> classOfProblem(const std::string& problem) {
    if (problem.size() < 4) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (problem[i] < '0' || problem[i] > '9') return std::nullopt;
    return egtb::Material{problem[0] - '0', problem[1] - '0', problem[2] - '0', problem[3] - '0'};
}
}  // namespace

std::shared_ptr<const egtb::TableSet> EndgameLibrary::tablesFor(
    const std::vector<std::string>& folders, const Rules& rules, const Tell& tell) {
    if (folders != folders_) {
        entries_.clear();
        folders_ = folders;
    }
    const std::pair<RuleSet, int> key{rules.set, rules.variant};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Entry entry;
        auto tables = std::make_shared<egtb::TableSet>(rules);
        std::vector<std::string> refusedProblems;
        for (const std::string& folder : folders) {
            std::error_code error;
            if (folder.empty() || !std::filesystem::is_directory(folder, error)) continue;
            // Loaded into a set of its own first, so that a damaged copy in
            // a later folder never replaces a sound one read before.
            egtb::TableSet here(rules);
            const egtb::LoadReport report = egtb::loadTables(folder, here, kMostPieces);
            for (const egtb::Material& material : egtb::materialsUpTo(kMostPieces))
                if (here.has(material) && !tables->has(material))
                    tables->add(material, *here.bytes(material));
            // Missing classes are only tables not built yet; anything else
            // was there and could not be trusted.
            for (const std::string& problem : report.problems)
                if (problem.find(": missing") == std::string::npos)
                    refusedProblems.push_back(problem);
        }
        std::string refused;
        for (const std::string& problem : refusedProblems) {
            const std::optional<egtb::Material> material = classOfProblem(problem);
            if (material && tables->has(*material)) continue;  // a sound copy elsewhere
            refused += (refused.empty() ? "" : ", ") + problem.substr(0, problem.find(':'));
        }
        if (!refused.empty() && tell)
            tell("Повреждённые или неполные файлы баз окончаний не используются: " + refused +
                 ". Постройте их заново: «Сервис → Базы окончаний…».");
        for (const egtb::Material& material : egtb::materialsUpTo(kMostPieces))
            entry.loaded += tables->has(material);
        if (entry.loaded > 0) entry.tables = std::move(tables);
        found = entries_.emplace(key, std::move(entry)).first;
    }
    return found->second.tables;
}

int EndgameLibrary::loaded(const Rules& rules) const {
    auto found = entries_.find({rules.set, rules.variant});
    return found == entries_.end() ? 0 : found->second.loaded;
}

void EndgameLibrary::forget() { entries_.clear(); }

}  // namespace shashki
