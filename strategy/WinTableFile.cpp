// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

#include "OwnFolder.h"
#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>

// The file: a fixed header, the three tables as doubles, and a checksum of
// everything before it, all little-endian whatever the machine, so that one
// file serves every machine. Every number is a whole 8-byte word, so the
// checksum goes a word at a time.

namespace {
// Keeps a solved win table on disk between runs. Saving locks and checks the place, lays the
// header, seat 0's table, seat 1's table and the last-turn table into one string, and adds the
// checksum. Loading reads them in the same order, carrying the hash from one piece to the next,
// and hands out a table only when size, header, checksum and values have all passed; otherwise it
// returns a status and a text. Both sides must agree on the order of the words, so a change to one
// needs the other and a new FormatVersion.
constexpr std::string_view Magic = "RollamoWinTable\n";
constexpr std::uint32_t FormatVersion = 2;
constexpr std::string_view FileName = "win-table.bin";
constexpr std::string_view LockSuffix = ".lock";
constexpr mode_t TableFileMode = 0644;

constexpr std::size_t WordSize = sizeof(std::uint64_t);
// Magic is 16 bytes, so two words, and six more follow: version with goal, rules, states,
// lastTurns, sweeps and lastChange. A new field must raise this count, or the tables would be read
// from the wrong offset.
constexpr std::size_t HeaderWords = 8;
constexpr std::size_t HeaderSize = HeaderWords * WordSize;

// The header's fields, in their order on disk.
struct Header {
    std::uint32_t version = FormatVersion;
    std::uint32_t goal = 0;
    std::uint64_t rules = 0;
    std::uint64_t states = 0;
    std::uint64_t lastTurns = 0;
    std::uint32_t sweeps = 0;
    double lastChange = 0;
};

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;

std::uint64_t littleEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(word);
    return word;
}

// FNV-1a, a 64-bit word for each step in place of a byte.
std::uint64_t hashWord(std::uint64_t hash, std::uint64_t word) {
    return (hash ^ word) * FnvPrime;
}

// Goes on from the hash it is given, so hashing the header and then each table ends on the same
// value as hashing the whole content at once, as a save does. Each word is brought to its number
// first, which makes the result the same on every machine.
std::uint64_t hashWords(const char* bytes, std::size_t words, std::uint64_t hash) {
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i * WordSize, WordSize);
        hash = hashWord(hash, littleEndian(word));
    }
    return hash;
}

std::uint64_t hashDouble(std::uint64_t hash, double value) {
    return hashWord(hash, std::bit_cast<std::uint64_t>(value));
}

// A fingerprint of the rules the table was solved for: the scoring as the
// turn model sees it, the minimum, the penalty and the goal. A table of other
// rules is stale.
std::uint64_t rulesFingerprint(int goal) {
    std::uint64_t h = FnvOffset;
    for (const std::int32_t rule :
         {MinimumTurnPoints, MissesBeforePenalty, PenaltyPoints, PointsUnit, goal})
        h = hashWord(h, static_cast<std::uint64_t>(rule));
    // The hash depends on order, so listing the same groups or options in another order changes
    // the fingerprint and makes existing tables stale, even though the rules are the same.
    for (int n = 1; n <= DiceCount; ++n) {
        for (const ThrowGroup& g : ThrowGroups(n)) {
            h = hashDouble(h, g.probability);
            for (const int u : g.endUnits)
                h = hashWord(h, static_cast<std::uint64_t>(u));
            for (const ContinueOption& c : g.continues)
                h = hashWord(hashWord(h, static_cast<std::uint64_t>(c.units)),
                             static_cast<std::uint64_t>(c.diceNext));
        }
    }
    return h;
}

void putWord(std::string& out, std::uint64_t word) {
    word = littleEndian(word);
    out.append(reinterpret_cast<const char*>(&word), WordSize);
}

std::uint64_t wordAt(const char* bytes, std::size_t index) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + index * WordSize, WordSize);
    return littleEndian(word);
}

// Packs two 32-bit numbers into one word. Version 2 with a goal of 200 gives 2 + 200 * 2^32 =
// 858993459202, on disk 02 00 00 00 c8 00 00 00. The high half is widened before the shift, as a
// 32-bit number cannot be shifted by 32.
std::uint64_t pair(std::uint32_t low, std::uint32_t high) {
    return low | std::uint64_t{high} << 32;
}

std::string headerBytes(const Header& h) {
    std::string out(Magic);
    putWord(out, pair(h.version, h.goal));
    putWord(out, h.rules);
    putWord(out, h.states);
    putWord(out, h.lastTurns);
    putWord(out, h.sweeps);
    putWord(out, std::bit_cast<std::uint64_t>(h.lastChange));
    return out;
}

// The inverse of headerBytes. Magic fills words 0 and 1, so first is 2 and lastChange is word 7,
// the last. It checks nothing: the caller must pass HeaderSize bytes and compare the magic itself.
Header headerOf(const char* bytes) {
    constexpr std::size_t first = Magic.size() / WordSize;
    Header h;
    const std::uint64_t versionAndGoal = wordAt(bytes, first);
    h.version = static_cast<std::uint32_t>(versionAndGoal);
    h.goal = static_cast<std::uint32_t>(versionAndGoal >> 32);
    h.rules = wordAt(bytes, first + 1);
    h.states = wordAt(bytes, first + 2);
    h.lastTurns = wordAt(bytes, first + 3);
    h.sweeps = static_cast<std::uint32_t>(wordAt(bytes, first + 4));
    h.lastChange = std::bit_cast<double>(wordAt(bytes, first + 5));
    return h;
}

std::size_t valueCount(const WinTable::Data& d) {
    return 2 * d.StateCount() + d.LastTurnCount();
}

std::size_t fileSize(const WinTable::Data& d) {
    return HeaderSize + valueCount(d) * WordSize + WordSize;
}

std::string_view bytesOf(const std::vector<double>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)};
}

void appendValues(std::string& out, const std::vector<double>& values) {
    if constexpr (std::endian::native == std::endian::little) {
        out += bytesOf(values);
    } else {
        for (const double v : values)
            putWord(out, std::bit_cast<std::uint64_t>(v));
    }
}

// Reads values.size() doubles from fd, hashing them on the way.
bool readValues(int fd, std::vector<double>& values, std::uint64_t& hash) {
    char* bytes = reinterpret_cast<char*>(values.data());
    if (!ReadExactly(fd, bytes, values.size() * sizeof(double))) return false;
    // The hash comes before the swap below, because hashWords converts each word itself; after the
    // swap a big-endian machine would convert twice and the checksum would not match.
    hash = hashWords(bytes, values.size(), hash);
    if constexpr (std::endian::native == std::endian::big) {
        for (double& v : values)
            v = std::bit_cast<double>(__builtin_bswap64(std::bit_cast<std::uint64_t>(v)));
    }
    return true;
}

// NaN fails both comparisons, so it is refused like -0.1 or 1.5; exactly 0 and 1 pass.
bool allChances(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double v) { return v >= 0 && v <= 1; });
}

LoadedTable refused(TableStatus status, std::string error) {
    LoadedTable result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::string folderRefusal(const std::filesystem::path& path, FolderProblem problem) {
    return "the folder " + folderOf(path).string() + " " + FolderProblemText(problem);
}

// Whether the file at name in folder is one of ours: a regular file that begins as a table.
bool beginsAsTable(const OpenedFile& file) {
    std::string magic(Magic.size(), '\0');
    return file.fd && file.info.st_size >= static_cast<off_t>(Magic.size()) &&
           ReadExactly(file.fd.get(), magic.data(), magic.size()) && magic == Magic;
}

// Why the file at path may not be replaced, or nothing when it may.
std::optional<std::string> foreignFileIn(int folder, const std::filesystem::path& path) {
    const std::string name = path.filename();
    const OpenedFile file = OpenRegularFile(folder, name.c_str(), O_NOFOLLOW);
    if (!file.fd && file.error == ENOENT) return std::nullopt;
    // Only the beginning and the owner count, so a damaged or stale table can still be replaced. A
    // file that cannot be opened for a reason other than being absent, or one shorter than the
    // magic, counts as foreign and is kept.
    if (beginsAsTable(file) && file.info.st_uid == geteuid()) return std::nullopt;
    return path.string() + " is not a win table of this user's; it is left as it is";
}
} // namespace

std::filesystem::path DefaultWinTablePath() {
    for (const auto& [variable, below] : {std::pair{"XDG_CACHE_HOME", ""}, {"HOME", ".cache"}}) {
        const char* value = std::getenv(variable);
        // An unset, empty or relative value is passed over and the next variable is tried. With
        // only HOME=/home/me set, the path is /home/me/.cache/rollamo/win-table.bin; with neither
        // usable, the function returns an empty path.
        if (value == nullptr || value[0] != '/') continue;
        return std::filesystem::path(value) / below / "rollamo" / FileName;
    }
    return {};
}

std::filesystem::path SystemWinTablePath() {
    return ROLLAMO_SYSTEM_TABLE;
}

LoadedTable LoadWinTable(const std::filesystem::path& path, TablePlace place) {
    return LoadWinTableOfGoal(path, WinningPoints / PointsUnit, place);
}

LoadedTable LoadWinTableOfGoal(const std::filesystem::path& path, int goal, TablePlace place) {
    const OpenedFolder folder =
        OpenOwnFolder(folderOf(path),
                      place == TablePlace::Installed ? FolderUse::ReadInstalled : FolderUse::Read);
    if (folder.problem == FolderProblem::Missing)
        return refused(TableStatus::Missing, "no table at " + path.string());
    if (!folder.fd) return refused(TableStatus::Refused, folderRefusal(path, folder.problem));
    const std::string name = path.filename();
    // The name is opened through the folder's descriptor, so the file comes from the very folder
    // that was checked, even if the path is renamed in the meantime.
    const OpenedFile file = OpenRegularFile(folder.fd.get(), name.c_str(), O_NOFOLLOW);
    if (!file.fd) {
        if (file.error == ENOENT)
            return refused(TableStatus::Missing, "no table at " + path.string());
        const std::string why = file.error == EINVAL || file.error == ELOOP
                                    ? "is not a regular file"
                                    : std::string("cannot be read: ") + std::strerror(file.error);
        return refused(TableStatus::Refused, path.string() + " " + why);
    }

    auto d = std::make_unique<WinTable::Data>();
    d->goal = goal;
    const std::string damaged = path.string() + " is damaged";
    // The size first: nothing of a file that cannot be a table is read.
    if (file.info.st_size != static_cast<off_t>(fileSize(*d))) {
        return refused(TableStatus::Damaged,
                       path.string() + " is damaged or not a win table of this game (" +
                           std::to_string(file.info.st_size) + " bytes where a table has " +
                           std::to_string(fileSize(*d)) + ")");
    }
    std::string header(HeaderSize, '\0');
    if (!ReadExactly(file.fd.get(), header.data(), header.size()))
        return refused(TableStatus::Damaged, damaged + " (cannot be read)");
    if (!header.starts_with(Magic))
        return refused(TableStatus::Damaged, path.string() + " is not a win table");
    const Header h = headerOf(header.data());
    if (h.version != FormatVersion || h.rules != rulesFingerprint(d->goal) ||
        h.goal != static_cast<std::uint32_t>(d->goal))
        return refused(TableStatus::Stale,
                       path.string() + " is for other rules or another version");
    if (h.states != d->StateCount() || h.lastTurns != d->LastTurnCount())
        return refused(TableStatus::Damaged, damaged + " (wrong size)");

    std::uint64_t hash = hashWords(header.data(), HeaderWords, FnvOffset);
    for (auto& values : d->turnStart)
        values.resize(d->StateCount());
    d->lastTurn.resize(d->LastTurnCount());
    std::array<char, WordSize> checksum{};
    // The reads run left to right and stop at the first failure. Their order must be that of the
    // save, both for the position in the file and for the hash carried along.
    if (!readValues(file.fd.get(), d->turnStart[0], hash) ||
        !readValues(file.fd.get(), d->turnStart[1], hash) ||
        !readValues(file.fd.get(), d->lastTurn, hash) ||
        !ReadExactly(file.fd.get(), checksum.data(), checksum.size()))
        return refused(TableStatus::Damaged, damaged + " (cannot be read)");
    if (wordAt(checksum.data(), 0) != hash)
        return refused(TableStatus::Damaged, damaged + " (bad checksum)");
    // A matching checksum only shows that the bytes are those that were hashed, so the range is
    // checked too before a value can be served as a chance.
    if (!allChances(d->turnStart[0]) || !allChances(d->turnStart[1]) || !allChances(d->lastTurn))
        return refused(TableStatus::Damaged, damaged + " (not chances)");
    d->report = {2 * d->StateCount(), static_cast<int>(h.sweeps), h.lastChange};
    LoadedTable loaded;
    loaded.status = TableStatus::Loaded;
    loaded.table = std::make_unique<WinTable>(std::move(d));
    return loaded;
}

// Takes no lock and writes nothing, so its answer can be out of date by the time of a save;
// SaveWinTable asks again under its lock.
std::optional<std::string> ForeignFileAt(const std::filesystem::path& path) {
    const OpenedFolder folder = OpenOwnFolder(folderOf(path), FolderUse::Read);
    if (folder.problem == FolderProblem::Missing) return std::nullopt; // made when written
    if (!folder.fd) return folderRefusal(path, folder.problem);
    return foreignFileIn(folder.fd.get(), path);
}

bool SaveWinTable(const WinTable& table, const std::filesystem::path& path, std::string& error) {
    const WinTable::Data& d = table.Tables();
    const OpenedFolder folder = OpenOwnFolder(folderOf(path), FolderUse::Write);
    if (!folder.fd) {
        error = folderRefusal(path, folder.problem);
        return false;
    }
    const std::string name = path.filename();
    const std::string lockName = name + std::string(LockSuffix);
    // Taken before the check for a foreign file and held until the function returns, so another
    // save that takes the same lock cannot come between the check and the replacement.
    const FileDescriptor lock = LockInFolder(folder.fd.get(), lockName.c_str());
    if (!lock) {
        error = "cannot lock " + (folderOf(path) / lockName).string() + ": " + std::strerror(errno);
        return false;
    }
    if (const auto foreign = foreignFileIn(folder.fd.get(), path)) {
        error = *foreign;
        return false;
    }

    Header h;
    h.rules = rulesFingerprint(d.goal);
    h.goal = static_cast<std::uint32_t>(d.goal);
    h.sweeps = static_cast<std::uint32_t>(d.report.sweeps);
    h.states = d.StateCount();
    h.lastTurns = d.LastTurnCount();
    h.lastChange = d.report.lastChange;
    std::string content;
    content.reserve(fileSize(d));
    content += headerBytes(h);
    for (const auto& values : d.turnStart)
        appendValues(content, values);
    appendValues(content, d.lastTurn);
    // Every piece so far is whole words, so the division leaves no rest. The hash is worked out
    // before putWord appends it, so it covers everything but itself, which is what a load compares
    // it with.
    putWord(content, hashWords(content.data(), content.size() / WordSize, FnvOffset));

    if (!ReplaceFile(folder.fd.get(), name.c_str(), content, ModeAfterUmask(TableFileMode))) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
