// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// The file: a fixed header, the three tables as doubles, and an FNV-1a
// checksum of everything before it. Numbers are stored as this machine has
// them; the header's byte-order mark tells a file from another machine.

namespace {
constexpr std::string_view Magic = "RollamoWinTable\n";
constexpr std::uint32_t FormatVersion = 1;
constexpr std::uint32_t ByteOrderMark = 0x01020304;
constexpr std::string_view FileName = "win-table.bin";

struct Header {
    std::array<char, Magic.size()> magic{};
    std::uint32_t byteOrder = ByteOrderMark;
    std::uint32_t version = FormatVersion;
    std::uint64_t rules = 0;
    std::uint32_t goal = 0;
    std::uint32_t sweeps = 0;
    std::uint64_t states = 0;
    std::uint64_t lastTurns = 0;
    double lastChange = 0;
};
static_assert(std::is_trivially_copyable_v<Header>);

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = FnvOffset) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}

template <class T> std::string_view bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A fingerprint of the rules the table was solved for: the scoring as the
// turn model sees it, the minimum, the penalty and the goal. A table of other
// rules is stale.
std::uint64_t rulesFingerprint(int goal) {
    std::uint64_t h = FnvOffset;
    for (const std::int32_t rule :
         {MinimumTurnPoints, MissesBeforePenalty, PenaltyPoints, PointsUnit, goal})
        h = fnv1a(bytesOf(rule), h);
    for (int n = 1; n <= DiceCount; ++n) {
        for (const ThrowGroup& g : ThrowGroups(n)) {
            h = fnv1a(bytesOf(g.probability), h);
            for (const int u : g.endUnits)
                h = fnv1a(bytesOf(u), h);
            for (const ContinueOption& c : g.continues)
                h = fnv1a(bytesOf(c), h);
        }
    }
    return h;
}

std::string_view bytesOfTable(const std::vector<double>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)};
}

std::size_t fileSize(const WinTable::Data& d) {
    return sizeof(Header) + (2 * d.StateCount() + d.LastTurnCount()) * sizeof(double) +
           sizeof(std::uint64_t);
}

std::string errorText(int error) {
    return std::strerror(error);
}

LoadedTable refused(TableStatus status, std::string error) {
    LoadedTable result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

bool readTable(std::string_view& in, std::vector<double>& values, std::size_t count) {
    values.resize(count);
    std::memcpy(values.data(), in.data(), count * sizeof(double));
    in.remove_prefix(count * sizeof(double));
    return std::ranges::all_of(values, [](double v) { return v >= 0 && v <= 1; });
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

std::filesystem::path DefaultWinTablePath() {
    for (const auto& [variable, below] : {std::pair{"XDG_CACHE_HOME", ""}, {"HOME", ".cache"}}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] != '/') continue;
        return std::filesystem::path(value) / below / "rollamo" / FileName;
    }
    return {};
}

LoadedTable LoadWinTable(const std::filesystem::path& path) {
    return LoadWinTableOfGoal(path, WinningPoints / PointsUnit);
}

LoadedTable LoadWinTableOfGoal(const std::filesystem::path& path, int goal) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int error = errno;
        if (error == ENOENT) return refused(TableStatus::Missing, "no table at " + path.string());
        return refused(TableStatus::Damaged,
                       "cannot read " + path.string() + ": " + errorText(error));
    }
    const std::string content{std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>()};
    if (file.bad()) return refused(TableStatus::Damaged, "cannot read " + path.string());

    auto d = std::make_unique<WinTable::Data>();
    d->goal = goal;
    Header h;
    const std::string damaged = path.string() + " is damaged";
    if (content.size() < sizeof h) return refused(TableStatus::Damaged, damaged + " (too short)");
    std::memcpy(&h, content.data(), sizeof h);
    if (std::string_view(h.magic.data(), h.magic.size()) != Magic || h.byteOrder != ByteOrderMark)
        return refused(TableStatus::Damaged, path.string() + " is not a win table");
    if (h.version != FormatVersion || h.rules != rulesFingerprint(d->goal) ||
        h.goal != static_cast<std::uint32_t>(d->goal))
        return refused(TableStatus::Stale,
                       path.string() + " is for other rules or another version");
    if (h.states != d->StateCount() || h.lastTurns != d->LastTurnCount() ||
        content.size() != fileSize(*d))
        return refused(TableStatus::Damaged, damaged + " (wrong size)");
    const std::string_view body(content.data(), content.size() - sizeof(std::uint64_t));
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, content.data() + body.size(), sizeof checksum);
    if (fnv1a(body) != checksum) return refused(TableStatus::Damaged, damaged + " (bad checksum)");

    std::string_view in = body.substr(sizeof h);
    for (auto& values : d->turnStart)
        if (!readTable(in, values, d->StateCount()))
            return refused(TableStatus::Damaged, damaged + " (not chances)");
    if (!readTable(in, d->lastTurn, d->LastTurnCount()))
        return refused(TableStatus::Damaged, damaged + " (not chances)");
    d->report = {2 * d->StateCount(), static_cast<int>(h.sweeps), h.lastChange};
    // Made here, where a program loads the table off its user-interface thread, rather
    // than in the first turn of seat 0.
    d->PastGoal(0);
    LoadedTable loaded;
    loaded.status = TableStatus::Loaded;
    loaded.table = std::make_unique<WinTable>(std::move(d));
    return loaded;
}

bool SaveWinTable(const WinTable& table, const std::filesystem::path& path, std::string& error) {
    const WinTable::Data& d = table.Tables();
    Header h;
    std::ranges::copy(Magic, h.magic.begin());
    h.rules = rulesFingerprint(d.goal);
    h.goal = static_cast<std::uint32_t>(d.goal);
    h.sweeps = static_cast<std::uint32_t>(d.report.sweeps);
    h.states = d.StateCount();
    h.lastTurns = d.LastTurnCount();
    h.lastChange = d.report.lastChange;

    std::string content;
    content.reserve(fileSize(d));
    content += bytesOf(h);
    for (const auto& values : d.turnStart)
        content += bytesOfTable(values);
    content += bytesOfTable(d.lastTurn);
    const std::uint64_t checksum = fnv1a(content);
    content += bytesOf(checksum);

    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write in " + path.parent_path().string() + ": " + errorText(errno);
        return false;
    }
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + errorText(written ? errno : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    ::chmod(path.c_str(), 0644);
    return true;
}
