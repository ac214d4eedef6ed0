/*
 * Checks what a Vaultra store keeps and what it does when its data cannot be read or written. Set
 * changes the values in memory; they reach the file or the preferences at once if the store was
 * opened with true, or on Save if it was opened with false. Opening bad data gives an empty store
 * and reports to the handler, and the old data stays in place until a save first sets it aside as
 * a ".damaged-1" copy. Tests that inject a file fault clear it again before they read the disk to
 * check.
 */
#include <gmock/gmock.h>

#include "engine/formats/Crypto.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "framework/modules/QGUtility.h"
#include "framework/store/Encryptor.h"
#include "framework/store/Vaultra.h"
#include "framework/store/VaultraConfig.h"
#include "framework/store/VaultraUtils.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using namespace Engine;
using namespace QuorvaneGames::VaultraModule;
using testing::ElementsAre;
using Testing::FrameworkWorld;
using Testing::kAnyFileSize;

struct Slots {
    // Describes the struct to the store: the type name it is kept under and its one field. Without
    // the field entry, names would not come back.
    static void Describe(Fields<Slots>& fields) {
        fields.StoredAs("Slots");
        fields.Add("names", &Slots::names);
    }
    std::vector<std::string> names;
};

struct VaultraTest : testing::Test {
    static std::filesystem::path File() { return VaultraUtils::GetPersistentPath("store"); }

    // Filled through onError, which holds this. The world is declared last and so destroyed first,
    // while the list and the handler still exist.
    std::vector<VaultraError> errors;
    VaultraErrorHandler onError = [this](VaultraError error) { errors.push_back(error); };
    FrameworkWorld world;
};

TEST_F(VaultraTest, OpensAStoreThatAnotherImplementationSealed) {
    // A reference, so the edit changes the loaded settings themselves. It must come before the
    // open, because the sample file is sealed with this phrase of 10 * 10 = 100 characters.
    std::string& phrase = QuorvaneGames::Fenwark::QGUtility::LoadConfig<VaultraConfig>()->KEY_PHRASE;
    phrase.clear();
    for (int i = 0; i < 10; ++i) phrase += "Sample0123";
    Files().Write(File(), Files().Read(Testing::TestData("store.vaultra"), Testing::kAnyFileSize).value());

    const auto store = Vaultra::PersistentPath("store", onError, false);
    // The largest 64-bit unsigned value; a detour through a signed integer or a double would
    // change it.
    EXPECT_EQ(store->Get<std::uint64_t>("Level"), 18446744073709551615U);
    // The default is true, so false can only come from the file.
    EXPECT_FALSE(store->Get("FirstSession", true));
    EXPECT_EQ(store->Get<std::string>("AppVersion"), "1.10.3");
    EXPECT_EQ(store->Get<double>("CumulativeRevenue"), 1.0625);
    EXPECT_EQ(store->Get<DateTime>("InterstitialAdNextShowTime"), DateTime::From({2026, 3, 4, 5, 6, 7, 890}));
    EXPECT_EQ(store->Get<DateTime>("InterstitialAdNextShowTime").kind, DateTime::Kind::Utc);
    EXPECT_EQ(store->Get<std::int32_t>("int"), -7);
    // Below the 32-bit minimum of -2147483648, so a value cut to 32 bits would show.
    EXPECT_EQ(store->Get<std::int64_t>("long"), -9000000000);
    EXPECT_EQ(store->Get<float>("float"), 0.5F);
    // 11 bytes of UTF-8 and 130 of x make 141, more than the 127 that a single byte of a 7-bit
    // length prefix can express.
    EXPECT_EQ(store->Get<std::string>("text"), "ğüş 語 " + std::string(130, 'x'));
    EXPECT_EQ(store->Get<std::string>("empty", "default"), "");
    // A stored null stays as an entry without a value and is not dropped.
    EXPECT_TRUE(store->storedValues.At("nothing").IsNone());
    EXPECT_EQ(store->Get("missing", 5), 5);
}

TEST_F(VaultraTest, AnEntryOfTheWrongKindStartsAfreshAndTheFileAsItWasIsKept) {
    const auto store = Vaultra::PersistentPath("store", onError, false);
    store->Set("int", 7);
    store->Set("slots", Slots{{"a"}});
    store->Set("kept", std::string("whole"));
    store->Save();
    const std::string before = Files().Read(File(), kAnyFileSize).value();

    const auto reopened = Vaultra::PersistentPath("store", onError, false);
    // An int is not converted to a double: the caller's default is returned, and the second call
    // gets its own 2.5, so the first default was not stored.
    EXPECT_EQ(reopened->Get<double>("int", 1.5), 1.5);
    EXPECT_EQ(reopened->Get<double>("int", 2.5), 2.5);
    EXPECT_TRUE(reopened->Get<std::vector<int>>("slots").empty());
    // Three reads failed but only two keys were involved: each key is warned about once.
    EXPECT_EQ(world.Count(LogKind::Warning, "is of the wrong kind"), 2);
    reopened->Set("int", 0.5);
    reopened->Save();

    const std::filesystem::path copy = File().string() + ".damaged-1";
    EXPECT_EQ(Files().Read(copy, kAnyFileSize), before);
    EXPECT_EQ(world.Count(LogKind::Warning, copy.string()), 1);
    const auto again = Vaultra::PersistentPath("store", onError, false);
    EXPECT_EQ(again->Get<double>("int"), 0.5);
    EXPECT_EQ(again->Get<std::string>("kept"), "whole");
    // This store met no entry of the wrong kind, so its save makes no further copy.
    again->Save();
    EXPECT_FALSE(Files().Exists(File().string() + ".damaged-2"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(VaultraTest, AFileThatCannotBeReadIsLeftWholeUntilItIsSetAside) {
    const auto store = Vaultra::PersistentPath("store", onError, true);
    store->Set("key", 1);
    const std::string before = Files().Read(File(), kAnyFileSize).value();

    // The fault covers only this open. The file itself is sound, but the store cannot know that
    // and must not write over it.
    Slot<Files>().FailAt(FileStep::Read);
    const auto unread = Vaultra::PersistentPath("store", onError, true);
    Slot<Files>().SetFault({});
    EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
    // A folder that takes no new name, so nothing can be set aside.
    Slot<Files>().FailAt(FileStep::Rename);
    // The store saves on Set, but the old file cannot be moved away, so the save is given up
    // instead of replacing it.
    unread->Set("key", 2);
    Slot<Files>().SetFault({});
    EXPECT_EQ(Files().Read(File(), kAnyFileSize), before);
    EXPECT_EQ(world.Count(LogKind::Warning, "was not saved"), 1);

    // With renaming possible again, the same store sets the old file aside and then writes.
    unread->Set("key", 3);
    EXPECT_EQ(Files().Read(File().string() + ".damaged-1", kAnyFileSize), before);
    EXPECT_EQ(Vaultra::PersistentPath("store", onError, false)->Get("key", 0), 3);
}

TEST_F(VaultraTest, AFileTooLargeToReadIsMovedAsideWhole) {
    // One byte over the limit, the smallest size that is refused.
    const std::string huge(VaultraUtils::MaxFileBytes + 1, 'x');
    Files().Write(File(), huge);
    const auto store = Vaultra::PersistentPath("store", onError, true);
    EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
    EXPECT_EQ(Files().Read(File(), kAnyFileSize), huge) << "nothing is written before a save";
    store->Set("key", 1);
    EXPECT_EQ(Files().Read(File().string() + ".damaged-1", kAnyFileSize), huge);
    EXPECT_EQ(Vaultra::PersistentPath("store", onError, false)->Get("key", 0), 1);
}

TEST_F(VaultraTest, WhatIsNoFileInItsPlaceOpensEmptyAndIsSetAside) {
    // Puts a folder with something in it where the file belongs; the content shows later that the
    // folder was moved whole.
    std::filesystem::create_directories(File() / "inside");
    const auto store = Vaultra::PersistentPath("store", onError, true);
    EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
    EXPECT_EQ(world.Count(LogKind::Info, File().string() + ": it is a folder"), 1);
    store->Set("key", 1);
    EXPECT_TRUE(std::filesystem::is_directory(File().string() + ".damaged-1/inside"));
    EXPECT_EQ(Vaultra::PersistentPath("store", onError, false)->Get("key", 0), 1);
}

TEST_F(VaultraTest, KeepsWhatWasSavedAndNothingElse) {
    // Both ways to open take the same arguments, so one loop checks that preferences and files
    // behave alike.
    for (const auto open : {&Vaultra::Preferences, &Vaultra::PersistentPath}) {
        const auto manual = open("manual", onError, false);
        manual->Set("slots", Slots{{"a", "b"}});
        manual->Save();
        // Set after the only Save of a manual store, so it must be gone when the store is opened
        // again.
        manual->Set("unsaved", 1);
        open("automatic", onError, true)->Set("level", std::uint64_t{7});
        EXPECT_EQ(world.Count(LogKind::Info, "Vaultra : No save file found. Creating new one."), 2);

        world.Restart();
        EXPECT_THAT(open("manual", onError, false)->Get<Slots>("slots").names, ElementsAre("a", "b"));
        EXPECT_FALSE(open("manual", onError, false)->Has("unsaved"));
        EXPECT_EQ(open("automatic", onError, false)->Get<std::uint64_t>("level"), 7U);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(VaultraTest, EverySealHasItsOwnSaltAndIV) {
    const std::string first = Encryptor::Encrypt("same");
    const std::string second = Encryptor::Encrypt("same");
    // A seal begins with 32 bytes of salt and 32 of IV. They are compared separately, because a
    // new salt alone would hide a repeated IV.
    EXPECT_NE(first.substr(0, 32), second.substr(0, 32));
    EXPECT_NE(first.substr(32, 32), second.substr(32, 32));
    EXPECT_EQ(Encryptor::DecryptText(Encryptor::EncryptText("ğüş")), "ğüş");
}

TEST_F(VaultraTest, DamagedDataOpensEmptyAndStaysUntilTheNextSave) {
    const std::string good = Encryptor::Encrypt(VaultraUtils::Serialize({{"key", 1}}));
    std::string flipped = good;
    // Byte 70 lies behind the 64 bytes of salt and IV, in the encrypted part. Inverting it always
    // changes it, whatever its value.
    flipped[70] = static_cast<char>(~flipped[70]);
    // In order: a changed byte, a cut inside the IV, no encrypted data at all, a last byte
    // missing, another phrase, a good seal around a list instead of a map, and text that cannot be
    // decoded.
    for (const std::string& stored : {
             ToBase64(flipped),
             ToBase64(good.substr(0, 40)),
             ToBase64(good.substr(0, 64)),
             ToBase64(good.substr(0, good.size() - 1)),
             ToBase64(Files().Read(Testing::TestData("store.vaultra"), Testing::kAnyFileSize).value()),  // Another pass
                                                                                                         // phrase.
             Encryptor::EncryptText(Nrbf::Write(ValueList{{1, 2}})),
             std::string("not Base64!"),
         }) {
        errors.clear();
        Slot<Preferences>().SetString("store", stored);
        EXPECT_TRUE(Vaultra::Preferences("store", onError, true)->storedValues.empty());
        EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
        // Opening must not alter the entry, even for a store that saves on Set.
        EXPECT_EQ(Slot<Preferences>().GetString("store"), stored);
    }
    EXPECT_EQ(world.Count(LogKind::Info, "Error raised at deserialization process "), 7);

    // Finds the entry of the last pass, which is what the copy below must hold.
    Vaultra::Preferences("store", onError, true)->Set("key", 2);
    const std::filesystem::path copy = world.DataFolder() / "preferences.json.store.damaged-1";
    EXPECT_EQ(Files().Read(copy, kAnyFileSize), "not Base64!");
    EXPECT_EQ(Vaultra::Preferences("store", onError, false)->Get("key", 0), 2);
}

TEST_F(VaultraTest, AFailedSaveLeavesTheOldFileWhole) {
    const auto store = Vaultra::PersistentPath("store", onError, true);
    // Opens a new store on each call, so it reads the disk and not the values that store holds in
    // memory.
    const auto onDisk = [] { return Vaultra::PersistentPath("store", nullptr, false)->Get("key", 0); };
    store->Set("key", 1);
    // Fails each stage of a save in turn; the earlier value 1 must survive all four.
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        Slot<Files>().FailAt(step);
        store->Set("key", 2);
        Slot<Files>().SetFault({});
        EXPECT_EQ(onDisk(), 1);
    }
    EXPECT_EQ(world.Count(LogKind::Info, "VaultraPersistentPath.Save() operation raised an error. "), 4);
    // The value 2 stayed in memory through the failures, so a plain Save now writes it.
    store->Save();
    EXPECT_EQ(onDisk(), 2);

    // An empty record cannot be serialized. This goes to the handler, unlike the four file
    // failures above, and the file keeps its last good content.
    store->Set("unwritable", ValueRecord{});
    EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
    EXPECT_EQ(onDisk(), 2);
}

}  // namespace
