#include "Scoring.h"

#include "GameState.h"

namespace {
bool isStraight(const FaceCounts& n, int lowest) {
    for (int f = lowest; f < lowest + 5; ++f)
        if (n[f] != 1) return false;
    return true;
}

// Scores `size` equal faces f = 2..6 as f times `faceFactor` and uses them up.
void scoreSetsOfFaces(FaceCounts& n, int size, std::int32_t faceFactor, std::int32_t& points) {
    for (int f = 2; f <= 6; ++f) {
        if (n[f] == size) {
            points += f * faceFactor;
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

    scoreSetsOfFaces(n, 5, 10000, score.points);
    scoreSetsOfFaces(n, 4, 1000, score.points);
    scoreSetsOfFaces(n, 3, 100, score.points);

    score.points += n[1] * SingleOnePoints + n[5] * SingleFivePoints;
    score.allCount = n[2] + n[3] + n[4] + n[6] == 0;
    return score;
}

void ScoreAsideDice() {
    GameState& game = Game;
    FaceCounts counts{};
    for (std::int32_t die : game.AsideSlots) {
        if (!IsDie(die)) continue;
        const std::int32_t face = game.DieFace[die];
        if (face >= 1 && face <= 6) ++counts[face];
    }
    const AsideScore score = ScoreFaces(counts);
    game.SelectionPoints = score.points;
    game.AllAsideCount = score.allCount ? 1 : 0;
}
