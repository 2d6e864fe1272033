// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "DiceRecord.h"
#include "DiceRecordDialog.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"

#include <QAction>
#include <QLabel>

#include <vector>

namespace {
QString shown(const QWidget& dialog, const QString& name) {
    const auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : "no " + name;
}

struct ColumnCase {
    FaceTally tally;
    QStringList faces;
    QString thrown;
    QString chiSquare;
    QString verdict;
};

// The dialog's words for fixed tallies, in both columns.
TEST(DiceRecordDialogTest, ShowsEachFaceItsShareAndTheTestInWords) {
    const std::vector<ColumnCase> cases{
        {{60, 40, 50, 50, 50, 50},
         {"60 (20.0 %)", "40 (13.3 %)", "50 (16.7 %)", "50 (16.7 %)", "50 (16.7 %)", "50 (16.7 %)"},
         "300",
         "4.00",
         "As even as fair dice are in 55 % of such counts."},
        {{1, 0, 0, 0, 0, 0},
         {"1 (100.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)"},
         "1",
         "5.00",
         "As even as fair dice are in 42 % of such counts."},
        {{80, 20, 50, 50, 50, 50},
         {"80 (26.7 %)", "20 (6.7 %)", "50 (16.7 %)", "50 (16.7 %)", "50 (16.7 %)", "50 (16.7 %)"},
         "300",
         "36.00",
         "Fair dice are this uneven in fewer than 1 % of such counts."},
        {{},
         {"0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)", "0 (0.0 %)"},
         "0",
         "---",
         "No dice thrown yet."},
    };
    DiceRecordDialog dialog(nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ColumnCase& game = cases[i];
        const ColumnCase& all = cases[(i + 1) % cases.size()];
        dialog.ShowRecord(game.tally, all.tally);
        for (const auto& [column, c] : {std::pair{"Game", &game}, std::pair{"All", &all}}) {
            const QString name(column);
            SCOPED_TRACE(name.toStdString() + " " + c->thrown.toStdString());
            for (int face = 0; face < DieFaces; ++face)
                EXPECT_EQ(shown(dialog, name + "Face" + QString::number(face + 1)), c->faces[face]);
            EXPECT_EQ(shown(dialog, name + "Thrown"), c->thrown);
            EXPECT_EQ(shown(dialog, name + "ChiSquare"), c->chiSquare);
            EXPECT_EQ(shown(dialog, name + "Verdict"), c->verdict);
        }
    }
    EXPECT_TRUE(dialog.isVisible());
}

class DiceRecordTest : public AppTest {
  protected:
    void SetUp() override {
        StartForm();
        // The faces of every throw, counted apart from the game's own watch.
        Hooks.ScatterDice = [this, scatter = Hooks.ScatterDice] {
            CallHook(scatter);
            for (int die = 0; die < DiceCount; ++die)
                if (Game.DieState[die] == OnTable) ++counted[Game.DieFace[die] - 1];
        };
    }

    static void start(std::array<SeatKind, SeatCount> kinds, std::uint32_t seed) {
        Game.PlayerKind = kinds;
        Game.PlayerNames = {"A", "B", "C", "D"};
        SeedRandom(seed);
        Game.Delay = 0;
        Game.GameRunning = 1;
        StartGame();
    }

    QString shownThrown(const char* column) const {
        form->findChild<QAction*>("DiceRecord1")->trigger();
        return shown(*form->findChild<DiceRecordDialog*>(), QString(column) + "Thrown");
    }

    FaceTally counted{};
};

TEST_F(DiceRecordTest, AGameIsRecordedWhenItEndsOrIsAbandonedAndTheResetClearsIt) {
    start({Human, Human, NoPlayer, NoPlayer}, 5);
    ThrowDice();
    EXPECT_EQ(shownThrown("Game"), "5");
    EXPECT_EQ(shownThrown("All"), "0") << "the game in progress is not in the record yet";
    const FaceTally abandoned = counted;

    start({Computer, Computer, NoPlayer, NoPlayer}, 6); // plays to its end at once
    ASSERT_EQ(Game.GameRunning, 0);
    EXPECT_EQ(ReadDiceRecord(), counted) << "the abandoned game and the finished one";
    EXPECT_EQ(shownThrown("Game").toULongLong(), ThrownDice(counted) - ThrownDice(abandoned));
    EXPECT_EQ(shownThrown("All").toULongLong(), ThrownDice(counted)) << "refreshed when shown";

    start({Human, Computer, NoPlayer, NoPlayer}, 7);
    ThrowDice();
    form.reset(); // the window closes in the middle of the game
    EXPECT_EQ(ReadDiceRecord(), counted);

    StartForm();
    form->findChild<QAction*>("ResetStatistics1")->trigger();
    EXPECT_EQ(ReadDiceRecord(), FaceTally{});
}
} // namespace
