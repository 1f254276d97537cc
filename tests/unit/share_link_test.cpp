// Stages shared as links: every pack stage comes back exactly from its link,
// a link the game cannot read says why, and any text is read safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "raylib.h"
#include "shell/saved_files.h"
#include "shell/share_link.h"
#include "shell/stage_files.h"
#include "support/source_assets.h"

namespace {

namespace fs = std::filesystem;

// Gives empty text when the read does not succeed, so a map without a readable stage file is
// expected to come back from its link with empty stage bytes.
std::string file_bytes(const std::string &path) {
    const FileText read = read_saved_file(path, MAP_FILE_MAX_BYTES);
    return read.status == ReadStatus::OK ? read.text : "";
}

TEST(ShareLink, EveryPackStageComesBackExactlyFromItsLink) {
    int stages = 0;
    for (const auto &entry : fs::directory_iterator(source_asset("pack"))) {
        if (entry.path().extension() != ".png") continue;
        ++stages;
        const std::string map = entry.path().string();
        std::string link, error;
        // The page address already carries a fragment, #old. The prefix checked next proves that
        // the new fragment replaces it instead of being added after it.
        ASSERT_TRUE(stage_files_link(map, "https://example.org/vornash/index.html#old", &link, &error)) << error;
        EXPECT_EQ(link.rfind("https://example.org/vornash/index.html#stage=1.", 0), 0u) << link;
        // Reads the same stage from the whole link, from the part starting at the hash, and from
        // the part after it, since a player may paste any of the three.
        for (const std::string &form : {link, link.substr(link.find('#')), link.substr(link.find('#') + 1)}) {
            SharedStage back;
            ASSERT_EQ(read_share_link(form, &back), LinkRead::OK) << map;
            EXPECT_EQ(back.map_bytes, file_bytes(map)) << map;
            EXPECT_EQ(back.stage_bytes, file_bytes(stage_file_path(map))) << map;
        }
        EXPECT_LT(link.size(), 4000u) << map << ": a link short enough to paste anywhere";
    }
    // Without this floor the test would pass on a folder that holds no maps.
    EXPECT_GE(stages, 8);
}

// Each bad link is derived from one good link. The prefix "stage=1." is 8 characters long, so
// substr(8) keeps the payload and lets a case swap only the version: 2 and 17 are newer, 0 and x
// are damaged.
TEST(ShareLink, ALinkThatCannotBeReadSaysWhy) {
    const std::string good = share_fragment(SharedStage{file_bytes(source_example("long_street.png")), "title X\n"});
    std::string changed = good;
    // Picks B when the middle character is already A, so the text is certain to differ from the
    // good link.
    changed[good.size() / 2] = changed[good.size() / 2] == 'A' ? 'B' : 'A';
    const struct {
        std::string link;
        LinkRead read;
    } cases[] = {
        {"", LinkRead::NO_STAGE},
        {"https://example.org/index.html", LinkRead::NO_STAGE},
        {"https://example.org/index.html#top", LinkRead::NO_STAGE},
        {"stage=", LinkRead::NO_STAGE},
        {"stage=2." + good.substr(8), LinkRead::NEWER},
        {"stage=17." + good.substr(8), LinkRead::NEWER},
        {"stage=0." + good.substr(8), LinkRead::DAMAGED},
        {"stage=x." + good.substr(8), LinkRead::DAMAGED},
        {"stage=1.", LinkRead::DAMAGED},
        {"stage=1.A", LinkRead::DAMAGED},
        {"stage=1.!!!!", LinkRead::DAMAGED},
        {good.substr(0, good.size() - 6), LinkRead::DAMAGED},
        {changed, LinkRead::DAMAGED},
        {good + std::string(SHARE_LINK_MAX_CHARS, 'A'), LinkRead::DAMAGED},
    };
    for (const auto &c : cases) {
        SharedStage out;
        EXPECT_EQ(read_share_link(c.link, &out), c.read) << c.link.substr(0, 40);
    }
    // The unaltered link must still read, which shows that the refusals above come from the
    // alterations.
    SharedStage out;
    EXPECT_EQ(read_share_link(good, &out), LinkRead::OK);
    EXPECT_EQ(out.stage_bytes, "title X\n");
    EXPECT_NE(std::string(link_problem(LinkRead::NEWER)).find("newer version"), std::string::npos);
}

// Any text after "stage=1.": refused or read, never a crash (the sanitizers
// watch the decoding).
TEST(ShareLinkFuzz, AnyLinkTextIsReadSafely) {
    SetTraceLogLevel(LOG_NONE);
    // The fixed seed gives the same 150 texts on every run, so a failure can be repeated.
    std::mt19937 random(2612);
    const std::string good = share_fragment(SharedStage{file_bytes(source_example("pumpkin_square.png")), ""});
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=.#+/";
    for (int round = 0; round < 150; ++round) {
        std::string link = good;
        // Even rounds damage a good link in one to four places behind its 8-character prefix,
        // which stays close to valid data. Odd rounds put random text after the prefix, possibly
        // none at all. The -1 on the alphabet size leaves out the terminating zero.
        if (round % 2 == 0) {
            for (int i = 0; i < 1 + static_cast<int>(random() % 4); ++i) {
                link[8 + random() % (link.size() - 8)] = alphabet[random() % (sizeof alphabet - 1)];
            }
        } else {
            link = "stage=1.";
            for (int i = 0; i < static_cast<int>(random() % 300); ++i) link += alphabet[random() % (sizeof alphabet - 1)];
        }
        SharedStage out;
        const LinkRead read = read_share_link(link, &out);
        // An accepted link may not unpack to far more than the good link's size, so a small text
        // cannot yield a huge stage.
        if (read == LinkRead::OK) EXPECT_LE(out.map_bytes.size() + out.stage_bytes.size(), 2 * good.size() + 1024);
    }
    SetTraceLogLevel(LOG_INFO);
}

}  // namespace
