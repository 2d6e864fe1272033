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
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// The file: a fixed header with the rules, the three tables as doubles, and a
// checksum of everything before it, all little-endian whatever the machine, so
// that one file serves every machine. Every number is a whole 8-byte word, so
// the checksum goes a word at a time.

namespace {
constexpr std::string_view Magic = "RollamoWinTable\n";
constexpr std::uint32_t FormatVersion = 3;
constexpr std::string_view FileName = "win-table.bin";
// Tables of other rules: win-table-GOAL-BANK-ENTRY-PENALTY-WINNER.bin.
constexpr std::string_view FileStem = "win-table";
constexpr std::string_view FileExtension = ".bin";
constexpr std::string_view LockSuffix = ".lock";
constexpr std::string_view CacheLockName = "win-tables.lock";
constexpr mode_t TableFileMode = 0644;
constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;
constexpr uid_t Root = 0;

constexpr std::size_t WordSize = sizeof(std::uint64_t);
constexpr std::size_t HeaderWords = 11;
constexpr std::size_t HeaderSize = HeaderWords * WordSize;

// The header's fields, in their order on disk.
struct Header {
    std::uint32_t version = FormatVersion;
    std::uint32_t goal = 0; // points, like the other rules
    std::uint64_t fingerprint = 0;
    std::uint32_t bank = 0;
    std::uint32_t entry = 0;
    std::uint32_t penaltyTurns = 0;
    std::uint32_t penaltyPoints = 0;
    std::uint32_t winner = 0;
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
// turn model sees it and the rules of the header. A table of another scoring
// is stale.
std::uint64_t rulesFingerprint(const Rules& rules) {
    std::uint64_t h = FnvOffset;
    for (const std::int32_t rule :
         {rules.Goal, rules.BankMinimum, rules.EntryMinimum, rules.PenaltyTurns,
          rules.PenaltyPoints, static_cast<std::int32_t>(rules.Winner), PointsUnit})
        h = hashWord(h, static_cast<std::uint64_t>(rule));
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
    putWord(out, h.fingerprint);
    putWord(out, pair(h.bank, h.entry));
    putWord(out, pair(h.penaltyTurns, h.penaltyPoints));
    putWord(out, h.winner);
    putWord(out, h.states);
    putWord(out, h.lastTurns);
    putWord(out, h.sweeps);
    putWord(out, std::bit_cast<std::uint64_t>(h.lastChange));
    return out;
}

Header headerOf(const char* bytes) {
    constexpr std::size_t first = Magic.size() / WordSize;
    Header h;
    const std::uint64_t versionAndGoal = wordAt(bytes, first);
    h.version = static_cast<std::uint32_t>(versionAndGoal);
    h.goal = static_cast<std::uint32_t>(versionAndGoal >> 32);
    h.fingerprint = wordAt(bytes, first + 1);
    const std::uint64_t minimums = wordAt(bytes, first + 2);
    h.bank = static_cast<std::uint32_t>(minimums);
    h.entry = static_cast<std::uint32_t>(minimums >> 32);
    const std::uint64_t penalty = wordAt(bytes, first + 3);
    h.penaltyTurns = static_cast<std::uint32_t>(penalty);
    h.penaltyPoints = static_cast<std::uint32_t>(penalty >> 32);
    h.winner = static_cast<std::uint32_t>(wordAt(bytes, first + 4));
    h.states = wordAt(bytes, first + 5);
    h.lastTurns = wordAt(bytes, first + 6);
    h.sweeps = static_cast<std::uint32_t>(wordAt(bytes, first + 7));
    h.lastChange = std::bit_cast<double>(wordAt(bytes, first + 8));
    return h;
}

Header headerFor(const Rules& r) {
    Header h;
    h.goal = static_cast<std::uint32_t>(r.Goal);
    h.fingerprint = rulesFingerprint(r);
    h.bank = static_cast<std::uint32_t>(r.BankMinimum);
    h.entry = static_cast<std::uint32_t>(r.EntryMinimum);
    h.penaltyTurns = static_cast<std::uint32_t>(r.PenaltyTurns);
    h.penaltyPoints = static_cast<std::uint32_t>(r.PenaltyPoints);
    h.winner = static_cast<std::uint32_t>(r.Winner);
    return h;
}

bool sameRules(const Header& a, const Header& b) {
    return a.goal == b.goal && a.bank == b.bank && a.entry == b.entry &&
           a.penaltyTurns == b.penaltyTurns && a.penaltyPoints == b.penaltyPoints &&
           a.winner == b.winner;
}

// "goal 10000, bank 350, no entry, penalty 5x1000, lowest wins", for a message.
std::string rulesText(const Header& h) {
    std::string text = "goal " + std::to_string(h.goal) + ", bank " + std::to_string(h.bank);
    text += h.entry == 0 ? ", no entry" : ", entry " + std::to_string(h.entry);
    text += h.penaltyTurns == 0 ? ", no penalty"
                                : ", penalty " + std::to_string(h.penaltyTurns) + "x" +
                                      std::to_string(h.penaltyPoints);
    text += h.winner == static_cast<std::uint32_t>(WinnerRule::HighestScore) ? ", highest wins"
                                                                             : ", lowest wins";
    return text;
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

// The table file at path as SaveWinTable finds it.
struct TableInPlace {
    std::optional<std::string> foreign; // why it may not be replaced; nothing when it may
    std::optional<mode_t> mode;         // the mode of the table there
};

TableInPlace tableIn(int folder, const std::filesystem::path& path) {
    const std::string name = path.filename();
    const OpenedFile file = OpenRegularFile(folder, name.c_str(), O_NOFOLLOW);
    if (!file.fd && file.error == ENOENT) return {};
    if (beginsAsTable(file) && file.info.st_uid == geteuid())
        return {std::nullopt, file.info.st_mode & 07777};
    return {path.string() + " is not a win table of this user's; it is left as it is", {}};
}

// Why an installed file may not be trusted: others than root (or the user reading it,
// as for its folder) may have written it.
std::optional<std::string> installedFileProblem(const OpenedFile& file) {
    if (file.info.st_uid != Root && file.info.st_uid != geteuid()) return "belongs to another user";
    if ((file.info.st_mode & WritableByOthers) != 0) return "may be written by group or others";
    return std::nullopt;
}

std::string pointsText(std::int32_t points) {
    return std::to_string(points);
}

// Whether `name` is one of the cache's table files.
bool isCacheTableName(std::string_view name) {
    return name.starts_with(FileStem) && name.ends_with(FileExtension) &&
           name.size() >= FileStem.size() + FileExtension.size();
}

struct CachedFile {
    std::string name;
    struct timespec used {};
};

// The cache's tables in `folder`, those of this user's that begin as tables.
std::vector<CachedFile> cachedTables(int folder) {
    std::vector<CachedFile> files;
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return files;
    DIR* dir = fdopendir(listing);
    if (dir == nullptr) {
        close(listing);
        return files;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isCacheTableName(name)) continue;
        const OpenedFile file = OpenRegularFile(folder, entry->d_name, O_NOFOLLOW);
        if (!beginsAsTable(file) || file.info.st_uid != geteuid()) continue;
        files.push_back({std::string(name), file.info.st_mtim});
    }
    closedir(dir);
    return files;
}

// Keeps the CachedTablesKept tables used last; the rest are removed.
void removeLeastUsed(int folder) {
    std::vector<CachedFile> files = cachedTables(folder);
    if (files.size() <= static_cast<std::size_t>(CachedTablesKept)) return;
    std::ranges::sort(files, [](const CachedFile& a, const CachedFile& b) {
        if (a.used.tv_sec != b.used.tv_sec) return a.used.tv_sec > b.used.tv_sec;
        if (a.used.tv_nsec != b.used.tv_nsec) return a.used.tv_nsec > b.used.tv_nsec;
        return a.name < b.name;
    });
    for (std::size_t i = CachedTablesKept; i < files.size(); ++i)
        unlinkat(folder, files[i].name.c_str(), 0);
}
} // namespace

std::string WinTableFileName(const Rules& rules) {
    std::string name(FileName);
    if (!(rules == DefaultRules)) {
        name = std::string(FileStem) + "-" + pointsText(rules.Goal) + "-" +
               pointsText(rules.BankMinimum) + "-" + pointsText(rules.EntryMinimum) + "-" +
               (rules.PenaltyTurns == 0
                    ? std::string("none")
                    : pointsText(rules.PenaltyTurns) + "x" + pointsText(rules.PenaltyPoints)) +
               (rules.Winner == WinnerRule::HighestScore ? "-highest" : "-lowest") +
               std::string(FileExtension);
    }
    return name;
}

std::filesystem::path DefaultWinTablePath(const Rules& rules) {
    const std::string name = WinTableFileName(rules);
    for (const auto& [variable, below] : {std::pair{"XDG_CACHE_HOME", ""}, {"HOME", ".cache"}}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] != '/') continue;
        return std::filesystem::path(value) / below / "rollamo" / name;
    }
    return {};
}

std::filesystem::path SystemWinTablePath() {
    return ROLLAMO_SYSTEM_TABLE;
}

std::filesystem::path InstalledWinTablePath(const Rules& rules) {
    return rules == DefaultRules ? SystemWinTablePath() : std::filesystem::path();
}

LoadedTable LoadWinTable(const std::filesystem::path& path, const Rules& rules, TablePlace place) {
    const OpenedFolder folder =
        OpenOwnFolder(folderOf(path),
                      place == TablePlace::Installed ? FolderUse::ReadInstalled : FolderUse::Read);
    if (folder.problem == FolderProblem::Missing)
        return refused(TableStatus::Missing, "no table at " + path.string());
    if (!folder.fd) return refused(TableStatus::Refused, folderRefusal(path, folder.problem));
    const std::string name = path.filename();
    const OpenedFile file = OpenRegularFile(folder.fd.get(), name.c_str(), O_NOFOLLOW);
    if (!file.fd) {
        if (file.error == ENOENT)
            return refused(TableStatus::Missing, "no table at " + path.string());
        const std::string why = file.error == EINVAL || file.error == ELOOP
                                    ? "is not a regular file"
                                    : std::string("cannot be read: ") + std::strerror(file.error);
        return refused(TableStatus::Refused, path.string() + " " + why);
    }
    if (place == TablePlace::Installed) {
        if (const auto problem = installedFileProblem(file))
            return refused(TableStatus::Refused, path.string() + " " + *problem);
    }

    auto d = std::make_unique<WinTable::Data>(rules);
    const Header expected = headerFor(rules);
    const std::string damaged = path.string() + " is damaged";
    // The size first: nothing of a file that cannot be a table is read.
    if (file.info.st_size != static_cast<off_t>(fileSize(*d))) {
        return refused(TableStatus::Damaged,
                       path.string() + " is damaged, or not a win table of these rules (" +
                           std::to_string(file.info.st_size) + " bytes where a table of " +
                           rulesText(expected) + " has " + std::to_string(fileSize(*d)) + ")");
    }
    std::string header(HeaderSize, '\0');
    if (!ReadExactly(file.fd.get(), header.data(), header.size()))
        return refused(TableStatus::Damaged, damaged + " (cannot be read)");
    if (!header.starts_with(Magic))
        return refused(TableStatus::Damaged, path.string() + " is not a win table");
    const Header h = headerOf(header.data());
    if (h.version != FormatVersion)
        return refused(TableStatus::Stale, path.string() + " is of another version");
    if (!sameRules(h, expected))
        return refused(TableStatus::Damaged, path.string() + " is a table of other rules (" +
                                                 rulesText(h) + ", not " + rulesText(expected) +
                                                 ")");
    if (h.fingerprint != expected.fingerprint)
        return refused(TableStatus::Stale, path.string() + " is for another scoring");
    if (h.states != d->StateCount() || h.lastTurns != d->LastTurnCount())
        return refused(TableStatus::Damaged, damaged + " (wrong size)");

    std::uint64_t hash = hashWords(header.data(), HeaderWords, FnvOffset);
    for (auto& values : d->turnStart)
        values.resize(d->StateCount());
    d->lastTurn.resize(d->LastTurnCount());
    std::array<char, WordSize> checksum{};
    if (!readValues(file.fd.get(), d->turnStart[0], hash) ||
        !readValues(file.fd.get(), d->turnStart[1], hash) ||
        !readValues(file.fd.get(), d->lastTurn, hash) ||
        !ReadExactly(file.fd.get(), checksum.data(), checksum.size()))
        return refused(TableStatus::Damaged, damaged + " (cannot be read)");
    if (wordAt(checksum.data(), 0) != hash)
        return refused(TableStatus::Damaged, damaged + " (bad checksum)");
    if (!allChances(d->turnStart[0]) || !allChances(d->turnStart[1]) || !allChances(d->lastTurn))
        return refused(TableStatus::Damaged, damaged + " (not chances)");
    d->report = {2 * d->StateCount(), static_cast<int>(h.sweeps), h.lastChange};
    LoadedTable loaded;
    loaded.status = TableStatus::Loaded;
    loaded.table = std::make_unique<WinTable>(std::move(d));
    return loaded;
}

std::optional<std::string> ForeignFileAt(const std::filesystem::path& path) {
    const OpenedFolder folder = OpenOwnFolder(folderOf(path), FolderUse::Read);
    if (folder.problem == FolderProblem::Missing) return std::nullopt; // made when written
    if (!folder.fd) return folderRefusal(path, folder.problem);
    return tableIn(folder.fd.get(), path).foreign;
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
    const FileDescriptor lock = LockInFolder(folder.fd.get(), lockName.c_str());
    if (!lock) {
        error = "cannot lock " + (folderOf(path) / lockName).string() + ": " + std::strerror(errno);
        return false;
    }
    const TableInPlace old = tableIn(folder.fd.get(), path);
    if (old.foreign) {
        error = *old.foreign;
        return false;
    }

    Header h = headerFor(d.rules);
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
    putWord(content, hashWords(content.data(), content.size() / WordSize, FnvOffset));

    // A table saved again keeps the mode it was given.
    const mode_t mode = old.mode ? *old.mode : ModeAfterUmask(TableFileMode);
    if (!ReplaceFile(folder.fd.get(), name.c_str(), content, mode)) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool SaveCachedWinTable(const WinTable& table, const std::filesystem::path& path,
                        std::string& error) {
    if (!SaveWinTable(table, path, error)) return false;
    const OpenedFolder folder = OpenOwnFolder(folderOf(path), FolderUse::Read);
    if (!folder.fd) return true;
    const FileDescriptor lock = LockInFolder(folder.fd.get(), CacheLockName.data());
    if (lock) removeLeastUsed(folder.fd.get());
    return true;
}

void MarkCachedTableUsed(const std::filesystem::path& path) {
    const OpenedFolder folder = OpenOwnFolder(folderOf(path), FolderUse::Read);
    if (!folder.fd) return;
    const std::string name = path.filename();
    // Under the cache's lock, so that a table is never taken for unused while in use.
    const FileDescriptor lock = LockInFolder(folder.fd.get(), CacheLockName.data());
    if (lock) utimensat(folder.fd.get(), name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}
