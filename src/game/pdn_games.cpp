// Games in PDN: export and import, from a file or the clipboard.

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/game.h"
#include "game/pdn_messages.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "record/notation.h"
#include "record/save_file.h"
#include "review/annotate.h"
#include "rules/make.h"
#include "sound/sound_ids.h"

namespace shashki {

namespace {

// The computer's name in an exported game: the level it played at.
const char* const kLevelNames[8] = {"Ну я не знаю", "Полный лох", "Лошок",  "Начинающий",
                                    "Любитель",     "Кандидат",   "Мастер", "Суперум"};

// PDN files are small; anything larger is not one.
constexpr size_t kMaxPdnBytes = 16u << 20;

std::string tagOr(const pdn::PdnGame& game, const char* name) {
    const std::string* value = game.tag(name);
    return value && !value->empty() ? *value : "?";
}

std::string describe(const pdn::ReadGame& entry, int number) {
    const pdn::PdnGame& g = entry.game;
    std::string text = std::to_string(number) + ". " + tagOr(g, "White") + " — " +
                       tagOr(g, "Black") + ", " + tagOr(g, "Date") + ", " + g.result + ":";
    for (size_t i = 0; i < g.moves.size() && i < 6; ++i) text += " " + g.moves[i].text;
    if (g.moves.size() > 6) text += " …";
    if (entry.error) text += " (ошибка)";
    return text;
}

std::string errorText(int number, const pdn::GameError& error) {
    std::string where = error.moveNumber > 0
                            ? "ход " + std::to_string(error.moveNumber) + " «" + error.text + "»"
                            : "«" + error.text + "»";
    return "Партия " + std::to_string(number) + " не загружена: " + where + " — " +
           pdnReasonInRussian(error.reason) + ".";
}

}  // namespace

std::string GameHost::today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

pdn::PdnGame GameFiles::pdnGame() const {
    pdn::Position start;
    start.board = game_.startBoard();
    start.sideToMove = game_.startSide();
    const CMoveList& history = game_.moveList();
    std::vector<const CMove*> moves;
    for (int i = 0; i < history.count(); ++i) moves.push_back(history.entry(i));
    // The human's side is the player; the computer goes by its level.
    std::string white = game_.playerName.empty() ? "Игрок" : game_.playerName;
    std::string black = game_.masterSeconds > 0
                            ? "Мастер, " + std::to_string(game_.masterSeconds) + " с"
                            : kLevelNames[std::clamp(game_.searchDepth, 1, 8) - 1];
    if (game_.twoPlayers())
        white = black = "Игрок";  // the name is one person's, not either side's
    else if (game_.humanSide() == SIDE_UPPER)
        std::swap(white, black);
    pdn::GameInfo info;
    info.tags = {
        {"Event", game_.caption()}, {"Date", host_.today()}, {"White", white}, {"Black", black}};
    if (auto opening = game_.openingName()) info.tags.push_back({"Opening", *opening});
    info.rules = game_.rulesInForce();
    info.result = game_.result();
    // A game played on the clock says so, and each move the time left.
    const ClockTurns& clock = game_.clockTurns();
    if (clock.clock().on()) info.tags.push_back({"TimeControl", clock.clock().control().pdnText()});
    pdn::PdnGame game = pdn::gameFromHistory(start, moves, info);
    if (clock.clock().on()) {
        const std::vector<int64_t>& times = clock.timesAfterEntries();
        for (size_t i = 0; i < times.size() && i < game.moves.size(); ++i)
            if (times[i] >= 0) game.moves[i].comments.push_back(GameClock::pdnComment(times[i]));
    }
    return game;
}

std::string GameFiles::pdnText() const {
    pdn::PdnGame game = pdnGame();
    // A review of these very moves goes with them.
    if (const review::GameReview* judged = game_.review().current())
        review::annotate(game, *game_.review().line(), *judged);
    return pdn::writeGame(game);
}

void GameFiles::showMessage(const std::string& text) const {
    host_.showMessage(text, game_.caption());
}

bool GameFiles::refusedMidCapture() const {
    if (!game_.captureInProgress()) return false;
    host_.playSound(SND_ERROR);
    return true;
}

bool GameFiles::exportPdn(const std::string& path) {
    std::string text = pdnText();
    if (writeFileAtomically(path, Bytes(text.begin(), text.end()))) return true;
    showMessage("Не удалось записать партию в файл «" + path + "».");
    return false;
}

bool GameFiles::importPdnText(const std::string& text) {
    auto games = pdn::readPdn(text);
    if (games.empty()) {
        showMessage("В тексте нет ни одной партии в формате PDN.");
        return false;
    }
    size_t index = 0;
    if (games.size() > 1) {
        std::vector<std::string> descriptions;
        for (size_t i = 0; i < games.size(); ++i)
            descriptions.push_back(describe(games[i], static_cast<int>(i) + 1));
        auto chosen = host_.chooseGame(descriptions);
        if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= games.size()) return false;
        index = static_cast<size_t>(*chosen);
    }
    int number = static_cast<int>(index) + 1;
    if (games[index].error) {
        showMessage(errorText(number, *games[index].error));
        return false;
    }
    return importPdnGame(games[index].game, number);
}

bool GameFiles::importPdnGame(const pdn::PdnGame& game, int number) {
    // A file that names no rules is read under the official ones, with the
    // game's own coefficients.
    pdn::ReplayOutcome out = pdn::replayGame(game, game_.rulesInForce().withSet(RuleSet::Official));
    if (!out.game) {
        showMessage(errorText(number, *out.error));
        return false;
    }
    pdn::ReplayedGame& replayed = *out.game;
    CMoveList history;
    if (replayed.moves.size() > static_cast<size_t>(history.capacity())) {
        showMessage("Партия " + std::to_string(number) + " не загружена: в ней больше " +
                    std::to_string(history.capacity()) + " ходов.");
        return false;
    }
    for (MovePtr& move : replayed.moves) history.addMove(std::move(move));
    game_.replaceHistory(replayed.end, std::move(history), replayed.rules, std::nullopt,
                         pdn::isResult(replayed.result) ? replayed.result : "*",
                         replayed.start.sideToMove);
    recordTags_ = game.tags;
    forgetCurrentFile();
    game_.refreshProtocol();
    // A game played on the clock brings its time control and its times.
    const std::string* control = game.tag("TimeControl");
    if (auto timeControl = control ? TimeControl::fromPdnText(*control) : std::nullopt;
        timeControl && timeControl->on()) {
        std::vector<int64_t> times;
        for (const pdn::PdnMove& move : game.moves) {
            times.push_back(-1);
            for (const std::string& comment : move.comments)
                if (auto ms = GameClock::fromPdnComment(comment)) times.back() = *ms;
        }
        game_.clockTurns().adopt(*timeControl, times);
    }
    // An annotated game brings its review along.
    review::GameLine line = game_.review().historyLine();
    if (std::optional<review::GameReview> judged = review::reviewFromPdn(game, line))
        game_.review().adopt(std::move(line), std::move(*judged));
    return true;
}

void GameFiles::exportPdnToChosenFile() {
    if (refusedMidCapture()) return;
    if (game_.setupMode()) {
        if (auto problem = PositionEditor::problem(game_.board())) return showMessage(*problem);
    }
    auto chosen = host_.chooseFileToSave(true, gamesFolder(), suggestedName(".pdn"));
    if (!chosen) return;
    std::string path = *chosen;
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail != ".pdn") path += ".pdn";
    rememberFolderOf(path);
    exportPdn(path);
}

void GameFiles::importPdnFromChosenFile() {
    if (refusedMidCapture() || !game_.mayAbandonGame()) return;
    auto chosen = host_.choosePdnFile(false, gamesFolder());
    if (!chosen) return;
    rememberFolderOf(*chosen);
    std::ifstream in(*chosen, std::ios::binary);
    std::string text;
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    if (!in || text.size() > kMaxPdnBytes) {
        showMessage("Не удалось прочитать файл «" + *chosen + "».");
        return;
    }
    importPdnText(text);
}

void GameFiles::copyPdn() {
    if (refusedMidCapture()) return;
    if (game_.setupMode()) {
        if (auto problem = PositionEditor::problem(game_.board())) return showMessage(*problem);
    }
    host_.setClipboardText(pdnText());
}

void GameFiles::pastePdn() {
    if (refusedMidCapture() || !game_.mayAbandonGame()) return;
    std::string text = host_.clipboardText();
    if (text.size() > kMaxPdnBytes) text.clear();
    importPdnText(text);
}

}  // namespace shashki
