// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scoring.h"

#include "BranchFree.h"
#include "GameState.h"

#include <vector>

namespace {
// Without a branch for each face: the faces of a throw cannot be foreseen.
bool isStraight(const FaceCounts& n, int lowest) {
    bool straight = true;
    for (int f = lowest; f < lowest + 5; ++f)
        straight &= n[f] == 1;
    return straight;
}

// Five, four or three equal faces f = 2..6 score f times this.
constexpr std::array<std::int32_t, 6> SetFactor{0, 0, 0, 100, 1000, 10000};

// Scores the sets of equal faces f = 2..6 and uses them up.
void scoreSetsOfFaces(FaceCounts& n, std::int32_t& points) {
    for (int f = 2; f <= 6; ++f) {
        if (n[f] >= 3 && n[f] <= 5) {
            points += f * SetFactor[n[f]];
            n[f] = 0;
        }
    }
}
} // namespace

AsideScore ScoreFaces(FaceCounts n) {
    AsideScore score;
    if (isStraight(n, 1) || isStraight(n, 2)) {
        n.fill(0);
        score.points += StraightPoints;
    }

    if (n[1] == 5) {
        score.points += FiveOnesPoints;
        n[1] = 0;
    } else if (n[1] == 4) {
        score.points += FourOnesPoints;
        n[1] = 0;
    } else if (n[1] == 3) {
        score.points += ThreeOnesPoints;
        n[1] = 0;
    }

    scoreSetsOfFaces(n, score.points);

    score.points += n[1] * SingleOnePoints + n[5] * SingleFivePoints;
    score.allCount = n[2] + n[3] + n[4] + n[6] == 0;
    return score;
}

namespace {
// The faces in the aside slots as one number: in base 6, digit f - 1 counts
// the dice of face f. Five slots hold at most five of a face, so every count
// fits its digit. A slot without a face adds nothing (index 0).
constexpr int CountsPerDigit = SlotCount + 1;
constexpr std::array<int, 7> FaceDigit{0, 1, 6, 36, 216, 1296, 7776};
constexpr int FaceCodeCount = FaceDigit[6] * CountsPerDigit;

// Every value of ScoreFaces the slots can ask for, by the number of their
// faces: the computer scores its dice after each of its many throws.
std::vector<AsideScore> scoresByFaceCode() {
    std::vector<AsideScore> scores(FaceCodeCount);
    for (int code = 0; code < FaceCodeCount; ++code) {
        FaceCounts counts{};
        for (int face = 1; face <= 6; ++face)
            counts[face] = code / FaceDigit[face] % CountsPerDigit;
        scores[code] = ScoreFaces(counts);
    }
    return scores;
}
} // namespace

void ScoreAsideDice() {
    static const std::vector<AsideScore> scores = scoresByFaceCode();
    GameState& game = Game;
    int code = 0;
    for (std::int32_t die : game.AsideSlots) {
        // An empty slot, or a face out of range, adds nothing. Without a
        // branch: what lies in the slots follows the random faces. An empty
        // slot reads die 0's face and drops it.
        const bool holdsDie = IsDie(die);
        const std::int32_t face = game.DieFace[PickWithoutBranch(holdsDie, die, 0)];
        const bool counts = holdsDie & (face >= 1) & (face <= 6);
        code += FaceDigit[PickWithoutBranch(counts, face, 0)];
    }
    const AsideScore score = scores[code];
    game.SelectionPoints = score.points;
    game.AllAsideCount = score.allCount ? 1 : 0;
}
