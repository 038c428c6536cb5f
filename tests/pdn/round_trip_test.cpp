// Games played with the rules, written as PDN and read back must come back
// as the same history: the same hops with the same scores, the same final
// board and the same saved-game bytes.

#include <gtest/gtest.h>

#include "pdn/line_shape.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "record/save_file.h"
#include "rules/make.h"

namespace shashki::pdn {
namespace {

struct Played {
    Position start;
    std::vector<MovePtr> moves;
    Board end{};
    int passes = 0;
};

// Plays up to `plies` moves picked by a small generator of its own; every
// third move gets a first-hop score changed the way the computer's search
// changes it. A side that cannot move passes; one without pieces has lost.
Played play(const Position& start, int plies, uint32_t seed, const Rules& rules) {
    Played out{start, {}, start.board, 0};
    int side = start.sideToMove;
    for (int ply = 0; ply < plies; ++ply) {
        CMoves list;
        listLegalMoves(out.end, side, rules, list);
        if (list.empty()) {
            if (survivingSide(out.end) != 0) break;  // a side without pieces has lost
            side = otherSide(side);
            listLegalMoves(out.end, side, rules, list);
            if (list.empty()) break;
            ++out.passes;
        }
        seed = seed * 1103515245u + 12345u;
        MovePtr move =
            list.take(list.at(static_cast<int>((seed >> 8) % static_cast<uint32_t>(list.count()))));
        if (ply % 3 == 2) move->score += static_cast<int32_t>((seed >> 20) % 9) - 4;
        doMove(out.end, *move);
        out.moves.push_back(std::move(move));
        side = otherSide(side);
    }
    return out;
}

Bytes dvBytes(const Board& board, const std::vector<MovePtr>& moves) {
    CMoveList list;
    for (const MovePtr& m : moves) {
        auto copy = std::make_unique<CMove>();
        CMove* tail = copy.get();
        tail->copyFrom(*m, nullptr);
        for (const CMove* hop = m->next.get(); hop; hop = hop->next.get()) {
            tail->next = std::make_unique<CMove>();
            tail->next->copyFrom(*hop, nullptr);
            tail = tail->next.get();
        }
        list.addMove(std::move(copy));
    }
    return saveGameBytes(board, list);
}

TEST(VariantInForce, PlayedGamesComeBackUnchanged) {
    Position fromFen = *parseFen("B:Wc1,e1,Kd4,a3,g3:Bb8,f8,c7,Ke5,h6:F12").position;
    // Black's man on h2 cannot move while g1 stands: Black passes.
    Position blocked = *parseFen("W:Wg1,a3,c3,e3:Bh2,b8,d8").position;
    int compared = 0, passes = 0, captures = 0;
    for (GameType gameType : {GAME_STANDARD, GAME_GIVEAWAY})
        for (bool numeric : {false, true})
            for (const Position& start : {startPosition(), fromFen, blocked})
                for (uint32_t seed = 1; seed <= 6; ++seed) {
                    const Rules rules = Rules::house(gameType);
                    Played game = play(start, 120, seed * 7919u, rules);
                    std::vector<const CMove*> history;
                    for (const MovePtr& m : game.moves) {
                        history.push_back(m.get());
                        captures += m->isCapture;
                    }
                    GameInfo info;
                    info.tags = {
                        {"Event", "round trip"}, {"White", "Иван"}, {"Black", "Компьютер"}};
                    info.rules = rules;
                    info.result = "1/2-1/2";
                    info.numericSquares = numeric;
                    std::string text = writeGame(gameFromHistory(start, history, info));

                    // Read back in the other variant, which must not matter.
                    const GameType other =
                        gameType == GAME_STANDARD ? GAME_GIVEAWAY : GAME_STANDARD;
                    auto games = readPdn(text);
                    ASSERT_EQ(games.size(), 1u) << text;
                    ASSERT_FALSE(games[0].error) << games[0].error->reason << "\n" << text;
                    ReplayOutcome back = replayGame(games[0].game, Rules::official(other));
                    ASSERT_TRUE(back.game) << back.error->moveNumber << " " << back.error->text
                                           << ": " << back.error->reason << "\n"
                                           << text;
                    EXPECT_EQ(back.game->rules.variant, gameType);
                    EXPECT_EQ(back.game->rules.set, RuleSet::House);
                    EXPECT_EQ(back.game->start.board, start.board);
                    EXPECT_EQ(back.game->end, game.end);
                    EXPECT_EQ(dvBytes(back.game->end, back.game->moves),
                              dvBytes(game.end, game.moves))
                        << text;
                    EXPECT_EQ(writeGame(games[0].game), text);
                    passes += game.passes;
                    ++compared;
                }
    EXPECT_EQ(compared, 72);
    // The games must have exercised captures and passes to mean anything.
    EXPECT_GT(captures, 100);
    EXPECT_GT(passes, 0);
}

TEST(PdnWriter, NotationAndNumbering) {
    // 1. c3-d4 f6-e5 2. d4:f6 g7:e5 from the start, then a game Black opens.
    Position start = startPosition();
    std::vector<MovePtr> moves;
    Board board = start.board;
    int side = SIDE_LOWER;
    for (const char* text : {"c3-d4", "f6-e5", "d4:f6", "g7:e5"}) {
        CMoves list;
        listLegalMoves(board, side, Rules::house(), list);
        for (int i = 0; i < list.count(); ++i)
            if (standardNotation(*list.at(i)) == text) moves.push_back(list.take(list.at(i)));
        ASSERT_EQ(standardNotation(*moves.back()), text);
        doMove(board, *moves.back());
        side = otherSide(side);
    }
    std::vector<const CMove*> history;
    for (const auto& m : moves) history.push_back(m.get());
    GameInfo info;
    info.tags = {{"White", "A \"quoted\" name"}};
    info.result = "1-0";
    EXPECT_EQ(writeGame(gameFromHistory(start, history, info)),
              "[White \"A \\\"quoted\\\" name\"]\n[GameType \"25\"]\n[Rules \"house\"]\n[Result "
              "\"1-0\"]\n\n"
              "1. c3-d4 f6-e5 2. d4:f6 g7:e5 1-0\n\n");
    EXPECT_EQ(numericNotation(*moves[2]), "14:23");

    Position blackFirst = start;
    blackFirst.sideToMove = SIDE_UPPER;
    history = {history[1], history[0]};
    info.tags.clear();
    info.rules = Rules::house(GAME_GIVEAWAY);
    info.result = "*";
    EXPECT_EQ(
        writeGame(gameFromHistory(blackFirst, history, info)),
        "[GameType \"25\"]\n[Rules \"house\"]\n[Variant \"giveaway\"]\n[SetUp \"1\"]\n"
        "[FEN \"B:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8\"]\n"
        "[Result \"*\"]\n\n1... f6-e5 2. c3-d4 *\n\n");
}

// Under the house rules a side that cannot move passes. The other side's
// second move in a row is a move of its own, also when it moves the same
// piece on: through the history, the PDN text and back, and numbered so
// that the side moving twice shows.
TEST(PdnWriter, ASidesSecondMoveInARowReadsBackAsAMoveOfItsOwn) {
    struct Case {
        const char* fen;
        std::vector<const char*> moves;
        const char* movetext;
    };
    const Case cases[] = {
        // After e3-f4 Black's h4 is held by g3 and f2.
        {"W:We3,f2,g3:Bh4", {"e3-f4", "f4-g5", "h4:f6"}, "1. e3-f4 2. f4-g5 h4:f6 *"},
        // The same turned round: after d6-c5 White's a5 is held by b6 and c7.
        {"B:Wa5:Bd6,c7,b6", {"d6-c5", "c5-b4", "a5:c3"}, "1... d6-c5 2... c5-b4 3. a5:c3 *"},
    };
    for (const Case& c : cases) {
        const Rules rules = Rules::house();
        const Position start = *parseFen(c.fen).position;
        Board board = start.board;
        CMoveList list;
        for (const char* text : c.moves) {
            // The side is that of the piece: the mover, pass or not.
            CMoves legal;
            const int side = sideOf(board[cellIndex(text[0] - 'a', 8 - (text[1] - '0'))]);
            listLegalMoves(board, side, rules, legal);
            MovePtr move;
            for (int i = 0; i < legal.count(); ++i)
                if (standardNotation(*legal.at(i)) == text) move = legal.take(legal.at(i));
            ASSERT_TRUE(move) << text;
            doMove(board, *move);
            list.addMove(std::move(move));
            list.mergeChains();  // as the game does after every move
        }
        ASSERT_EQ(list.count(), static_cast<int>(c.moves.size())) << c.fen;
        std::vector<const CMove*> history;
        for (int i = 0; i < list.count(); ++i) history.push_back(list.entry(i));
        GameInfo info;
        info.rules = rules;
        const std::string text = writeGame(gameFromHistory(start, history, info));
        EXPECT_NE(text.find(std::string("\n\n") + c.movetext + "\n"), std::string::npos) << text;
        auto games = readPdn(text);
        ASSERT_EQ(games.size(), 1u);
        ASSERT_FALSE(games[0].error) << text;
        ReplayOutcome back = replayGame(games[0].game, rules);
        ASSERT_TRUE(back.game) << back.error->reason << "\n" << text;
        ASSERT_EQ(back.game->moves.size(), c.moves.size());
        for (size_t i = 0; i < c.moves.size(); ++i)
            EXPECT_EQ(standardNotation(*back.game->moves[i]), c.moves[i]);
        EXPECT_EQ(back.game->end, board);
    }
}

TEST(PdnWriter, LongMovetextIsWrappedAndReadsBack) {
    PdnGame game;
    for (int i = 0; i < 40; ++i) {
        PdnMove m;
        m.text = i % 2 ? "f6-e5" : "c3-d4";
        m.number = i / 2 + 1;
        if (i == 5) m.comments = {"a comment with a } brace"};
        game.moves.push_back(m);
    }
    std::string text = writeGame(game);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        EXPECT_LE(end - start, 79u);
        start = end + 1;
    }
    auto back = readPdn(text);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_FALSE(back[0].error);
    EXPECT_EQ(back[0].game.moves.size(), 40u);
    // Its brace cannot close a comment in braces: it goes after ';'.
    EXPECT_EQ(back[0].game.moves[5].comments[0], "a comment with a } brace");
}

// A tag value is written in quotes with '"' and '\' escaped by a backslash,
// and reads back exactly; a line break, which a tag cannot hold, is written
// as a space.
TEST(PdnWriter, TagValuesRoundTripWithTheirBackslashes) {
    struct Case {
        std::string value;
        std::string written;
        std::string readBack;
    };
    const Case cases[] = {
        {R"(C:\games\shashki)", R"("C:\\games\\shashki")", R"(C:\games\shashki)"},
        {R"(\)", R"("\\")", R"(\)"},
        {R"(\\")", R"("\\\\\"")", R"(\\")"},
        {R"(a "quoted" \name)", R"("a \"quoted\" \\name")", R"(a "quoted" \name)"},
        {"two\r\nlines\r", R"("two  lines ")", "two  lines "},
    };
    for (const Case& c : cases) {
        PdnGame game;
        game.tags = {{"Site", c.value}};
        const std::string text = writeGame(game);
        EXPECT_EQ(text, "[Site " + c.written + "]\n\n*\n\n") << c.value;
        auto back = readPdn(text);
        ASSERT_EQ(back.size(), 1u);
        ASSERT_FALSE(back[0].error) << text;
        ASSERT_NE(back[0].game.tag("Site"), nullptr);
        EXPECT_EQ(*back[0].game.tag("Site"), c.readBack) << text;
        EXPECT_EQ(writeGame(back[0].game), text);
    }
    // A backslash before any other character is an ordinary character.
    auto read = readPdn(R"([Site "a\b\n"] *)");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(*read[0].game.tag("Site"), R"(a\b\n)");
}

// Whatever the writer changes (a carriage return in a tag value, the form
// of a comment, the numbers of a variation), writing what it wrote once
// read back gives the same text, and the moves, comments and variations
// read back as they were.
TEST(PdnWriter, WritingWhatWasReadBackChangesNothingMore) {
    for (const char* text :
         {"[Event \"a\rb\"]\n1. c3-d4 ; a } brace\n*", "1. c3-d4 {a ; b} f6-e5 ;} closing\n*",
          "[Site \"\\\\\\\"\"]\n*", "[Event \"x\r\"]\n{ lead } 1. c3-d4 ;x}y}\n(1. a3-b4 ; n}\n) *",
          "; {lead}\n1. c3-d4 (;}\n1. a3-b4 ;}\n(1... ;}\n g3-h4 ;}\n);}\n)"
          " ;}\n f6-e5 ;}\n*"}) {
        auto first = readPdn(text);
        ASSERT_EQ(first.size(), 1u) << text;
        ASSERT_FALSE(first[0].error) << text << ": " << first[0].error->reason;
        const std::string written = writeGame(first[0].game);
        auto second = readPdn(written);
        ASSERT_EQ(second.size(), 1u) << written;
        ASSERT_FALSE(second[0].error) << written;
        EXPECT_EQ(lineShape(second[0].game.moves), lineShape(first[0].game.moves)) << written;
        EXPECT_EQ(second[0].game.comments, first[0].game.comments) << written;
        EXPECT_EQ(writeGame(second[0].game), written) << text;
    }
}

TEST(PdnWriter, OddlyWrittenGamesWriteBackTheSameWay) {
    // Texts that once came back different after a write and a read.
    for (const char* text : {"1. c3-d4 5.1-1", "2. c3-d4 0. f6-e5 2. d4:f6 *", "0... f6-e5 *",
                             "1. c3-d4 (1. a3-b4 ; a note)\n) f6-e5 *", "1. c3-d4 ; a } brace\n*",
                             "1. c3-d4 ! f6-e5 $3 ?! *"}) {
        auto first = readPdn(text);
        ASSERT_EQ(first.size(), 1u) << text;
        ASSERT_FALSE(first[0].error) << text << ": " << first[0].error->reason;
        std::string written = writeGame(first[0].game);
        auto second = readPdn(written);
        ASSERT_EQ(second.size(), 1u) << written;
        ASSERT_FALSE(second[0].error) << written;
        EXPECT_EQ(second[0].game.moves.size(), first[0].game.moves.size()) << written;
        EXPECT_EQ(writeGame(second[0].game), written) << text;
    }
}

// Replays every variation of `line` (itself played from `before`) from the
// position before the move it stands for, and those within them; the
// faults, one line each.
void replayTree(const Position& before, const PdnLine& line, const Rules& rules,
                std::vector<std::string>& faults) {
    LineReplay played = replayLine(before, line, rules);
    if (played.error) {
        faults.push_back(played.error->text + ": " + played.error->reason);
        return;
    }
    Position at = before;
    for (size_t i = 0; i < line.size(); ++i) {
        for (const PdnLine& variation : line[i].variations)
            replayTree(at, variation, rules, faults);
        const CMove& move = *played.moves[i];
        at.sideToMove = otherSide(sideOf(at.board[cellIndex(move.fromCol, move.fromRow)]));
        doMove(at.board, move);
    }
}

// A game as the review writes it: evaluations in comments, marks as NAGs,
// better lines as variations, nested. It reads with all of that, writes
// back to text that reads to the same tree, and every line in it replays.
TEST(PdnAnnotations, AnAnnotatedGameComesBackWithItsAnalysis) {
    const char* text =
        "[Event \"Разбор\"]\n[Rules \"house\"]\n\n"
        "{Белые начинают} 1. c3-d4 {+0.1} f6-e5 {-0.2} 2. d4:f6 g7:e5 $2 {+1.4}\n"
        "(2... e7:g5 $1 {+0.3} 3. g3-h4 {0.0} (3. b2-c3 $6 {+0.2} (3. g3-f4 $4))\n"
        "b6-a5?! $4) 3. b2-c3 {+1.2} 1-0\n";
    const char* shape =
        "1.c3-d4 {+0.1} 1.f6-e5 {-0.2} 2.d4:f6 2.g7:e5 $2 {+1.4} (2...e7:g5 $1 {+0.3} 3.g3-h4 "
        "{0.0} (3.b2-c3 $6 {+0.2} (3.g3-f4 $4)) 3.b6-a5 ?! $4) 3.b2-c3 {+1.2}";
    auto first = readPdn(text);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_FALSE(first[0].error) << first[0].error->reason;
    EXPECT_EQ(lineShape(first[0].game.moves), shape);
    EXPECT_EQ(first[0].game.comments, std::vector<std::string>{"Белые начинают"});
    EXPECT_EQ(first[0].game.result, "1-0");

    const std::string written = writeGame(first[0].game);
    auto second = readPdn(written);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_FALSE(second[0].error) << written;
    EXPECT_EQ(lineShape(second[0].game.moves), shape) << written;
    EXPECT_EQ(second[0].game.comments, first[0].game.comments);
    EXPECT_EQ(second[0].game.result, "1-0");
    EXPECT_EQ(writeGame(second[0].game), written);

    ReplayOutcome main = replayGame(second[0].game);
    ASSERT_TRUE(main.game) << main.error->reason;
    EXPECT_EQ(main.game->moves.size(), 5u);
    std::vector<std::string> faults;
    replayTree(main.game->start, second[0].game.moves, main.game->rules, faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The tree as the review builds it, without the numbers' fine points: the
// writer numbers a variation's first move, with "..." for one standing for
// a Black move, and fills in a number left out.
TEST(PdnAnnotations, ABuiltTreeIsWrittenWithItsNumbers) {
    auto move = [](const char* text, int number) {
        PdnMove m;
        m.text = text;
        m.number = number;
        return m;
    };
    PdnGame game;
    game.result = "1-0";
    game.moves = {move("c3-d4", 1), move("f6-e5", 1), move("d4:f6", 2), move("g7:e5", 2)};
    game.moves[3].nags = {"$2"};
    game.moves[3].comments = {"+1.4"};
    PdnLine better = {move("e7:g5", 2), move("g3-h4", 3)};
    better[0].leadingComments = {"better"};
    better[0].comments = {"+0.3"};
    PdnLine worse = {move("b2-c3", 0)};
    worse[0].nags = {"$6"};
    better[1].variations = {worse, PdnLine{}};
    game.moves[3].variations = {better};

    const std::string written = writeGame(game);
    EXPECT_EQ(written,
              "1. c3-d4 f6-e5 2. d4:f6 g7:e5 $2 {+1.4} ({better} 2... e7:g5 {+0.3} 3. g3-h4\n"
              "(3. b2-c3 $6)) 1-0\n\n");
    auto back = readPdn(written);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_FALSE(back[0].error) << back[0].error->reason;
    EXPECT_EQ(lineShape(back[0].game.moves),
              "1.c3-d4 1.f6-e5 2.d4:f6 2.g7:e5 $2 {+1.4} (<better> 2...e7:g5 {+0.3} 3.g3-h4 "
              "(3.b2-c3 $6))");
    EXPECT_EQ(writeGame(back[0].game), written);
}

}  // namespace
}  // namespace shashki::pdn
