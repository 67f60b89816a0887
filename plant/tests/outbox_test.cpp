// The outbox: items kept in order, across a new Outbox over the same
// folder, leftovers of a crash never listed, removed only when accepted,
// and a disk that refuses them told once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plant/outbox.h"
#include "state/errors.h"
#include "testsupport/temp_folder.h"

namespace {

using core::plant::Outbox;

// Each test gets a temporary folder and an error stream of its own, so item numbers and told
// failures do not carry over from one test to the next.
class OutboxTest : public ::testing::Test {
protected:
    void SetUp() override { base_ = testsupport::MakeTempFolder("korvalen-outbox"); }
    void TearDown() override { std::filesystem::remove_all(base_); }
    // Two levels below the temporary folder, and SetUp makes neither, so the outbox has to make
    // both when it first keeps an item.
    std::string Folder() const { return (base_ / "outbox" / "cfx").string(); }

    // Reads the items in the order Waiting gives them, so one comparison checks which items are
    // there, their bytes and their order.
    std::vector<std::string> Contents(const Outbox& outbox) const {
        std::vector<std::string> contents;
        for (const std::string& item : outbox.Waiting()) {
            contents.push_back(outbox.Read(item));
        }
        return contents;
    }

    std::filesystem::path base_;
    std::ostringstream errors_;
};

TEST_F(OutboxTest, KeptInOrderAndRemovedWhenAccepted) {
    Outbox outbox(Folder(), errors_, "korvalen: ");
    EXPECT_TRUE(outbox.Waiting().empty());  // no folder yet
    // Twelve items take the numbers past 9, where names without leading zeros would sort 10 before
    // 2.
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(outbox.Put("message " + std::to_string(i)));
    }
    // Taken before anything is accepted, so items[1] can still be named after its file is gone.
    const std::vector<std::string> items = outbox.Waiting();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(std::filesystem::path(items[0]).filename(), "000000000001.msg");
    EXPECT_EQ(std::filesystem::path(items[11]).filename(), "000000000012.msg");
    EXPECT_EQ(outbox.Read(items[9]), "message 10");
    outbox.Accepted(items[0]);
    outbox.Accepted(items[1]);
    outbox.Accepted(items[1]);  // once more: nothing
    const std::vector<std::string> left = Contents(outbox);
    ASSERT_EQ(left.size(), 10u);
    EXPECT_EQ(left.front(), "message 3");
    EXPECT_EQ(left.back(), "message 12");
    EXPECT_EQ(errors_.str(), "");
    EXPECT_EQ(outbox.Failure(), std::nullopt);
}

TEST_F(OutboxTest, ANewOutboxOverTheFolderGoesOnWhereTheOldStopped) {
    {
        // The inner block ends this outbox before the next one is made, so the second knows only
        // what the folder holds.
        Outbox first(Folder(), errors_, "");
        first.Put("a");
        first.Put("b");
        first.Accepted(first.Waiting().front());
    }
    Outbox second(Folder(), errors_, "");
    EXPECT_EQ(Contents(second), (std::vector<std::string>{"b"}));
    second.Put("c");
    EXPECT_EQ(Contents(second), (std::vector<std::string>{"b", "c"}));
    // "b" still holds number 2, so the next item gets 3; the free number 1 is not used again.
    EXPECT_EQ(std::filesystem::path(second.Waiting().back()).filename(), "000000000003.msg");
    // Even with every item sent, the numbers go on: nothing is sent out of order.
    for (const std::string& item : second.Waiting()) {
        second.Accepted(item);
    }
    Outbox third(Folder(), errors_, "");
    third.Put("d");
    EXPECT_EQ(Contents(third), (std::vector<std::string>{"d"}));
}

TEST_F(OutboxTest, LeftoversAndOtherFilesAreNoItems) {
    Outbox outbox(Folder(), errors_, "");
    outbox.Put("whole");
    // What a crash between the write and the rename leaves, and other names.
    for (const char* name : {"000000000002.msg.~a1b2c3", "000000000003.ms", "00000000004.msg", "0000000000x5.msg",
                             "000000000006.msg~", "notes.txt"}) {
        std::ofstream(std::filesystem::path(Folder()) / name) << "half";
    }
    std::filesystem::create_directory(std::filesystem::path(Folder()) / "000000000007.msg.d");
    EXPECT_EQ(Contents(outbox), (std::vector<std::string>{"whole"}));
    Outbox reopened(Folder(), errors_, "");
    reopened.Put("next");
    EXPECT_EQ(Contents(reopened), (std::vector<std::string>{"whole", "next"}));
    // Number 2 follows "whole", although the other names carry numbers up to 7: what is not an
    // item does not move the count.
    EXPECT_EQ(std::filesystem::path(reopened.Waiting().back()).filename(), "000000000002.msg");
}

TEST_F(OutboxTest, AnItemOfAnotherProgramIsNeverReplaced) {
    Outbox mine(Folder(), errors_, "");
    // Both are made while the folder is empty, so neither knows of the other's items. Each must
    // step over a number taken meanwhile: theirs moves from 1 to 2, and mine then from 2 to 3.
    Outbox theirs(Folder(), errors_, "");
    mine.Put("mine 1");
    theirs.Put("theirs 1");  // it looked at the folder before: the next free number
    mine.Put("mine 2");
    EXPECT_EQ(Contents(mine), (std::vector<std::string>{"mine 1", "theirs 1", "mine 2"}));
}

// A disk that refuses every new file, then takes them again.
class RefusingFiles : public core::RecordFiles {
public:
    // Throws before anything is written, so a refused item leaves no file; otherwise the real
    // writing is done.
    std::string WriteBeside(const std::string& path, const std::string& bytes) override {
        if (full) {
            throw core::SystemError("Disk full");
        }
        return core::RecordFiles::WriteBeside(path, bytes);
    }
    bool full{true};
};

TEST_F(OutboxTest, AFullDiskIsToldOnce) {
    // Made before the outbox, which goes on using it: changing `full` later changes what the next
    // Put meets, and it must outlive the outbox.
    RefusingFiles files;
    Outbox outbox(Folder(), errors_, "korvalen: ", files);
    EXPECT_FALSE(outbox.Put("a"));
    EXPECT_FALSE(outbox.Put("b"));
    EXPECT_FALSE(outbox.Put("c"));
    // Three refusals give one line. Failure() holds the bare reason, without the prefix and the
    // folder.
    EXPECT_EQ(errors_.str(), "korvalen: not kept in the outbox " + Folder() + ": Disk full\n");
    EXPECT_EQ(outbox.Failure(), "Disk full");
    EXPECT_TRUE(outbox.Waiting().empty());
    files.full = false;
    // A success clears the failure and also lets the next one be told, which the second line
    // further down shows.
    EXPECT_TRUE(outbox.Put("d"));
    EXPECT_EQ(outbox.Failure(), std::nullopt);
    files.full = true;
    EXPECT_FALSE(outbox.Put("e"));  // a new failure after a success is told again
    EXPECT_EQ(errors_.str(), "korvalen: not kept in the outbox " + Folder() + ": Disk full\n"
                             "korvalen: not kept in the outbox " + Folder() + ": Disk full\n");
    EXPECT_EQ(Contents(outbox), (std::vector<std::string>{"d"}));
}

TEST_F(OutboxTest, AFolderThatCannotBeMade) {
    // A plain file takes the name of the parent folder, so the outbox's folder cannot be made
    // below it.
    std::ofstream(base_ / "outbox") << "a file where the folder should be";
    Outbox outbox(Folder(), errors_, "");
    EXPECT_FALSE(outbox.Put("a"));
    EXPECT_FALSE(outbox.Put("b"));
    // ASSERT, because the value is read in the next line. The reason is the system's own text, so
    // the expected line takes it from Failure() and does not spell it out.
    ASSERT_TRUE(outbox.Failure());
    EXPECT_EQ(errors_.str(), "not kept in the outbox " + Folder() + ": " + *outbox.Failure() + "\n");
}

}  // namespace
