// Every kind of store of several files killed at each of its system calls
// (the child ends itself with SIGKILL just before the call), then the next
// start of the program: the folder holds the old files or the new ones,
// never a mix, and no journal or temporary is left. Both outcomes occur: a
// kill before the journal is in place leaves the old files, one after it
// the new ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/file_store.hpp"
#include "store_kills.hpp"
#include "testing/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
using store_kills::Outcome;

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

class StoreKills : public testing::TestWithParam<std::string> {
protected:
    const store_kills::StoreKind& kind() const { return *store_kills::findKind(GetParam()); }
    fractal_testing::TemporaryDirectory root_{"store-kills"};
};

TEST_P(StoreKills, AKillAtAnySystemCallLeavesTheOldFilesOrTheNew) {
    store_kills::PreparedKind prepared(kind(), root_.path());
    ASSERT_GT(prepared.storeCalls(), 10);
    std::set<Outcome> seen;
    for (int call = 1; call <= prepared.storeCalls(); ++call) {
        SCOPED_TRACE("killed before system call " + std::to_string(call) + " of " +
                     std::to_string(prepared.storeCalls()));
        const fs::path folder = prepared.freshFolder();
        ASSERT_TRUE(store_kills::runStoreChild(kind(), folder, call).killed);
        const Outcome outcome = prepared.nextStartAndOutcome(folder);
        EXPECT_NE(outcome, Outcome::mix);
        EXPECT_EQ(joined(prepared.strayNames(folder)), "");
        seen.insert(outcome);
    }
    EXPECT_EQ(seen, (std::set<Outcome>{Outcome::old, Outcome::new_}));
}

// A kill while the next start finishes the renames of a store cut short:
// the start after it finishes them.
TEST_P(StoreKills, AKillWhileTheNextStartFinishesAStoreIsFinishedByTheStartAfterIt) {
    store_kills::PreparedKind prepared(kind(), root_.path());
    int finishing = 0;
    for (int call = 1; call <= prepared.storeCalls(); ++call) {
        const fs::path cut = prepared.freshFolder();
        ASSERT_TRUE(store_kills::runStoreChild(kind(), cut, call).killed);
        if (!fs::exists(cut / platform::kStoreJournalFile)) continue;
        ++finishing;
        for (int startCall = 1;; ++startCall) {
            SCOPED_TRACE("store killed before call " + std::to_string(call) + ", its next start before call " +
                         std::to_string(startCall));
            const fs::path folder = root_ / ("start-" + std::to_string(call) + "-" + std::to_string(startCall));
            fs::copy(cut, folder, fs::copy_options::recursive);
            const bool killed = store_kills::runNextStartChild(kind(), folder, startCall).killed;
            EXPECT_EQ(prepared.nextStartAndOutcome(folder), Outcome::new_);
            EXPECT_EQ(joined(prepared.strayNames(folder)), "");
            fs::remove_all(folder);
            if (!killed) break;
        }
    }
    // Kills between the journal and its removal: at least one per file.
    EXPECT_GE(finishing, static_cast<int>(kind().files.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StoreKills, testing::Values("bild", "uebersicht", "collage", "loeschen", "polygon"),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
