// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimOutput.h"

namespace {
// Turns the records of played games into lines of key=value text. AppendGame writes a record's
// trace events in their stored order and its game line after them. TraceLine hands an event to the
// line overload for its type, and the lists in these lines go through commaList, so a space parts
// only fields.
template <typename Numbers> std::string commaList(const Numbers& numbers) {
    std::string text;
    for (const auto n : numbers) {
        // The comma waits until text holds something: 3, 1, 4 gives "3,1,4", and an empty list
        // gives an empty string.
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

std::string line(const ThrowSeen& t) {
    return "throw seat=" + std::to_string(t.seat) + " faces=" + commaList(t.faces) +
           " states=" + commaList(t.states);
}

std::string line(const TurnSeen& t) {
    return "turn seat=" + std::to_string(t.seat) + " scored=" + std::to_string(t.scored) +
           " failed=" + (t.failed ? "1" : "0") + " score=" + std::to_string(t.score) +
           " misses=" + std::to_string(t.misses);
}
} // namespace

std::string GameLine(const GameRecord& r) {
    return "seed=" + std::to_string(r.seed) + " rounds=" + std::to_string(r.rounds) +
           " winner=" + std::to_string(r.winner) + " scores=" + commaList(r.scores) +
           " misses=" + commaList(r.misses) + " faces=" + commaList(r.faces) +
           " x=" + commaList(r.x) + " y=" + commaList(r.y) + " draws=" + std::to_string(r.draws);
}

std::string TraceLine(const TraceEvent& event) {
    // An event type without a matching line overload does not compile here.
    return std::visit([](const auto& seen) { return line(seen); }, event);
}

void AppendGame(std::string& out, const GameRecord& record) {
    for (const TraceEvent& event : record.trace) {
        out += TraceLine(event);
        out += '\n';
    }
    out += GameLine(record);
    out += '\n';
}
