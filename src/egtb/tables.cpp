#include "egtb/tables.h"

#include <algorithm>
#include <stdexcept>

namespace shashki::egtb {

TableSet::TableSet(const Rules& rules) : rules_(rules) {}

void TableSet::add(const Material& material, std::vector<uint8_t> bytes) {
    int key = material.key();
    if (!indexers_[key]) indexers_[key].emplace(material);
    if (bytes.size() != indexers_[key]->size())
        throw std::invalid_argument("table " + material.name() + " has the wrong size");
    tables_[key] = std::move(bytes);
    loaded_[key] = true;
    recount();
}

bool TableSet::has(const Material& material) const { return loaded_[material.key()]; }

const std::vector<uint8_t>* TableSet::bytes(const Material& material) const {
    return has(material) ? &tables_[material.key()] : nullptr;
}

const Indexer& TableSet::indexer(const Material& material) const {
    if (!has(material)) throw std::logic_error("table " + material.name() + " is not loaded");
    return *indexers_[material.key()];
}

void TableSet::recount() {
    maxPieces_ = 0;
    for (int key = 0; key < kMaterialKeys; ++key)
        if (loaded_[key]) maxPieces_ = std::max(maxPieces_, indexers_[key]->material().pieces());
    completePieces_ = 0;
    for (int pieces = 2; pieces <= 2 * kMaxGroup; ++pieces) {
        for (const Material& m : materialsUpTo(pieces))
            if (!has(m)) return;
        completePieces_ = pieces;
    }
}

std::optional<Verdict> TableSet::probeNormalized(const Pos& pos) const {
    if (!pos.pieces[0] || !pos.pieces[1]) return std::nullopt;
    Material material = materialOf(pos);
    if (material.ownMen > kMaxGroup || material.ownKings > kMaxGroup ||
        material.oppMen > kMaxGroup || material.oppKings > kMaxGroup)
        return std::nullopt;
    int key = material.key();
    if (!loaded_[key]) return std::nullopt;
    return decode(tables_[key][indexers_[key]->index(pos)], rules_.variant);
}

std::optional<Verdict> TableSet::probe(const Pos& pos) const {
    return probeNormalized(normalized(pos));
}

bool TableSet::covers(const Rules& rules) const {
    return rules.set == rules_.set && rules.variant == rules_.variant;
}

bool TableSet::probe(const Pos& pos, master::EndgameValue& value) const {
    std::optional<Verdict> verdict = probe(pos);
    if (!verdict) return false;
    value.result = static_cast<int>(verdict->result);
    value.plies = verdict->plies;
    return true;
}

}  // namespace shashki::egtb
