// The history as a whole: where it starts, its lines in the protocol, and
// a history read from a file put in its place.

#include "game/game.h"
#include "openings/catalogue.h"
#include "rules/make.h"
#include "rules/outcome.h"

namespace shashki {

// The protocol's lines in the chosen notation, with the entry each stands
// for.
ProtocolView Game::protocolLines() const {
    ProtocolView view;
    // A reviewed game's moves carry their marks ("?!", "?", "??").
    const review::GameReview* judged = review_.current();
    auto glyph = [judged](size_t move) {
        return judged && move < judged->moves.size() ? review::markGlyph(judged->moves[move].mark)
                                                     : std::string();
    };
    const int current = moveList_.current();
    if (notation != NOTATION_STANDARD) {
        for (int i = 0; i < moveList_.count(); ++i) {
            if (i % 2 == 0) {
                view.lines.push_back(std::to_string(i + 1));
                view.lineEntries.push_back(i - 1);
            }
            if (i == current) view.currentLine = static_cast<int>(view.lines.size());
            view.lines.push_back(moveNotation(*moveList_.entry(i)) + glyph(static_cast<size_t>(i)));
            view.lineEntries.push_back(i);
        }
        return view;
    }
    // One line per full move, "12. c3-d4 f6-e5"; a line opened by Black
    // reads "12... f6-e5".
    pdn::PdnGame game = files_.pdnGame();
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const pdn::PdnMove& move = game.moves[i];
        bool opens = i == 0 || move.ellipsis || move.number != game.moves[i - 1].number;
        if (opens) {
            view.lines.push_back(std::to_string(move.number) + (move.ellipsis ? "... " : ". ") +
                                 move.text + glyph(i));
            view.lineEntries.push_back(static_cast<int>(i));
        } else {
            view.lines.back() += " " + move.text + glyph(i);
            view.lineEntries.back() = static_cast<int>(i);
        }
        if (static_cast<int>(i) == current)
            view.currentLine = static_cast<int>(view.lines.size()) - 1;
    }
    return view;
}

std::optional<std::string> Game::openingName() const {
    std::vector<const CMove*> moves;
    for (int i = 0; i < moveList_.count(); ++i) moves.push_back(moveList_.entry(i));
    const pdn::Position start{startBoard(), startSide()};
    const auto opening =
        openings::Catalogue::builtin().nameOf(openings::positionsOf(start, moves), rules_);
    if (!opening) return std::nullopt;
    return opening->name;
}

// The lines a fuller record puts above and below the moves.
void Game::frameRecord(ProtocolView& view) const {
    static const std::pair<const char*, const char*> kShownTags[] = {
        {"White", "Белые"}, {"Black", "Красные"}, {"Event", "Турнир"}, {"Date", "Дата"}};
    const std::vector<pdn::Tag>& tags = files_.recordTags();
    for (const auto& [name, caption] : kShownTags) {
        for (const pdn::Tag& tag : tags) {
            if (tag.name != name) continue;
            // PDN writes an unknown value as "?" (or "????.??.??" for a date).
            if (!tag.value.empty() && tag.value.find_first_not_of("?.") != std::string::npos)
                view.heading.push_back(std::string(caption) + ": " + tag.value);
            break;
        }
    }
    if (auto opening = openingName()) view.heading.push_back("Дебют: " + *opening);
    if (result_ != kOpenResult) view.ending = result_;
}

void Game::replaceHistory(const Board& end, CMoveList moves, const Rules& rules,
                          std::optional<SavedPlayers> players, const std::string& result,
                          int startSide) {
    analysis_.leave();
    computer_.abandon();
    phase_ = Phase::HumanToMove;
    moveList_ = std::move(moves);
    emptyHistorySide_ = startSide;
    board_ = end;
    if (rules.variant != rules_.variant) {
        // The game in progress has already been given up for this one.
        useRules(rules_.withVariant(rules.variant));
        host_.variantChanged(rules_.variant);
    }
    useRules(rules_.withSet(rules.set));
    if (players) {
        humanSide_ = players->humanSide;
        twoPlayers_ = players->twoPlayers;
    }
    result_ = result;
    clock_.restart();
    continueFromHistory(players.has_value());
}

// A history just put in place (loaded or imported) is played on from its
// end.
void Game::continueFromHistory(bool savedGame) {
    human_.hideMustCapture();
    selection_.hasSelection = false;
    computer_.resetBlockedStreak();
    // Whoever the position leaves to move plays next: the computer too, or
    // the human would move twice in a row after a game saved (or kept at
    // closing) while the computer was to move. A saved game goes on as it
    // always has when the computer moved last (the human moves next), and
    // when it stopped in the middle of the human's capture (the human
    // starts a new move); between two people whoever's turn it is moves.
    const bool unfinished = savedGame && currentEntryUnfinished();
    const bool asAlways =
        savedGame && (twoPlayers_ || unfinished || sideAfterHistory() == humanSide_);
    if (unfinished)
        sideToMove_ = otherSide(sideAfterHistory());
    else if (asAlways && !twoPlayers_)
        sideToMove_ = humanSide_;
    else
        sideToMove_ = sideToMoveInHistory();
    refreshProtocol();
    startWatching();
    if (asAlways) {
        selection_.inputEnabled = true;
        selection_.canStartMove = true;
        return;
    }
    if (savedGame && sideToMove_ != humanSide_ && moveList_.current() < moveList_.count() - 1) {
        // Saved while reading the game half a move back: the moves ahead
        // stay, and the computer waits for "Ходи!" as it did then.
        computerWaits_ = true;
        selection_.inputEnabled = false;
        selection_.canStartMove = true;
        return;
    }
    // A history that reached the end of its game is over, as a game played
    // to its end is; the file's own result stands when it gives one.
    const Outcome outcome = outcomeOf(board_, sideAfterHistory(), rules_);
    if (outcome.isOver()) {
        phase_ = Phase::Over;
        if (result_ == kOpenResult)
            result_ = outcome.isWin() ? resultFor(outcome.winner()) : "1/2-1/2";
        selection_.inputEnabled = false;
        selection_.canStartMove = false;
        return;
    }
    if (!savedGame && result_ != kOpenResult) {
        // A game its file calls decided while pieces could still move (a
        // side resigned, lost on time, or a draw was agreed) is over with
        // that result, as a game ended so in the window is: nobody moves
        // on in it, and the next import asks nothing.
        phase_ = Phase::Over;
        selection_.inputEnabled = false;
        selection_.canStartMove = false;
        return;
    }
    playOn();
}

void Game::playOn() {
    if (!twoPlayers_ && sideToMove_ != humanSide_) {
        // The computer's side moves first, as after "Вторым".
        computer_.play(sideToMove_);
        selection_.hasSelection = false;
        if (computerThinking()) {
            // The player thinks on; its move settles the turn.
            selection_.inputEnabled = false;
            return;
        }
        selection_.inputEnabled = !isOver();
        selection_.canStartMove = !isOver();
        sideToMove_ = humanSide_;
    } else {
        // The human's turn, or the turn of whichever player is to move.
        selection_.inputEnabled = true;
        selection_.canStartMove = true;
    }
}

}  // namespace shashki
