// kill_stores: every kind of store of several files, killed with SIGKILL
// at random moments of the store, and the folder after the next start of
// the program: the old files, the new ones, or a mix.
//
//   kill_stores [--kills N] [--kind NAME]... [--folder DIR] [--seed S]
//
// Each kill: a fresh copy of the kind's old folder, the store run in a
// child, SIGKILL after a random time between its first system call of the
// store and the end of an uncut run, then the next start. The table counts
// the outcomes; a mix, or a journal or temporary left after the next start,
// makes the exit status 1.
#include <sys/vfs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "store_kills.hpp"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::fprintf(stderr, "usage: kill_stores [--kills N] [--kind NAME]... [--folder DIR] [--seed S]\nkinds:");
    for (const store_kills::StoreKind& kind : store_kills::storeKinds()) std::fprintf(stderr, " %s", kind.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

const char* fileSystemOf(const fs::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return "?";
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53: return "ext4";
        case 0x01021994: return "tmpfs";
        case 0x9123683E: return "btrfs";
        case 0x58465342: return "xfs";
        case 0x794C7630: return "overlayfs";
        default: return "other";
    }
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    std::vector<const store_kills::StoreKind*> kinds;
    fs::path folder = fs::current_path();
    unsigned long seed = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string option = argv[k];
        if (k + 1 >= argc) return usage();
        const std::string value = argv[++k];
        if (option == "--kills") {
            kills = std::atoi(value.c_str());
            if (kills < 1) return usage();
        } else if (option == "--kind") {
            const store_kills::StoreKind* kind = store_kills::findKind(value);
            if (kind == nullptr) return usage();
            kinds.push_back(kind);
        } else if (option == "--folder") {
            folder = value;
        } else if (option == "--seed") {
            seed = std::strtoul(value.c_str(), nullptr, 10);
        } else {
            return usage();
        }
    }
    if (kinds.empty())
        for (const store_kills::StoreKind& kind : store_kills::storeKinds()) kinds.push_back(&kind);

    std::string pattern = (folder / "kill-stores-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path root = pattern;
    std::printf("%d kills per kind at random moments of the store, in %s (%s), seed %lu\n\n", kills, root.c_str(),
                fileSystemOf(root), seed);
    std::printf("%-11s %6s %9s %5s %5s %5s %7s %11s\n", "kind", "calls", "store ms", "old", "new", "mix", "stray",
                "not killed");
    std::mt19937_64 random(seed);
    bool sound = true;
    for (const store_kills::StoreKind* kind : kinds) {
        store_kills::PreparedKind prepared(*kind, root);
        const double storeSeconds = prepared.measureStoreSeconds();
        // A little beyond an uncut store's usual end, so that its last
        // calls are hit as often as its first ones.
        std::uniform_real_distribution<double> moment(0, storeSeconds * 1.1);
        int counts[3] = {0, 0, 0};
        int stray = 0, notKilled = 0;
        for (int k = 0; k < kills; ++k) {
            const fs::path run = prepared.freshFolder();
            const store_kills::ChildEnd end = store_kills::runStoreKilledAfter(*kind, run, moment(random));
            if (!end.killed) ++notKilled;
            const store_kills::Outcome outcome = prepared.nextStartAndOutcome(run);
            ++counts[static_cast<int>(outcome)];
            if (!prepared.strayNames(run).empty()) ++stray;
        }
        std::printf("%-11s %6d %9.2f %5d %5d %5d %7d %11d\n", kind->name.c_str(), prepared.storeCalls(),
                    storeSeconds * 1000, counts[0], counts[1], counts[2], stray, notKilled);
        std::fflush(stdout);
        sound = sound && counts[2] == 0 && stray == 0;
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return sound ? 0 : 1;
}
