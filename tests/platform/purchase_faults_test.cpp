// A purchase is granted exactly once, and its payment counted once in the month's spending, whatever the disk does and
// whenever the game stops: one table of the faults, for each kind of product, in both profiles that take payments.
// Each case buys in a game run in this process, or in a driver that a disk stops right after any one of its changes
// (the folder of a game killed then); every folder is then started again by the driver, as a player would, and read.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "core/data_manager.h"
#include "drive/commands.h"
#include "drive/options.h"
#include "engine/device/files.h"
#include "platform/store/monetize_manager.h"
#include "support/refused_writes.h"
#include "support/restart_test.h"

using namespace Tessimar;
namespace Files = Engine::Files;
namespace fs = std::filesystem;

namespace {

// The first three need a disk that fails the driver at a chosen change.
enum class Fault {
    StoppedAfterEachChange,
    RepeatedIdsStoppedAfterEachChange,
    AFullDiskForTheGameAlone,
    WritesFailingPastASize,
    AFullDiskThatComesBack,
    EightHundredOrdersKept,
    TwoPurchasesInOneSecond,
    OwedOrdersAtTheBound,
};

struct Product {
    const char* Name;
    const char* Id;
    const char* HostId;  // the number that the store knows it by
    int Price;           // in yuan
    int Stars;
    const char* Role;
    std::string Order;  // from the home scene to the open pay sheet
};

const std::string OpenShop = "tap OpenBuyPanel\nwait 0.6\n";
const std::string ChooseWeChat = "wait 0.3\ntap WeChatButton\n";

const Product StarPack{
    "StarPack", "qb_star_coin_1", "1002", 6, 500, "", OpenShop + "tap BuyStar1Button\n" + ChooseWeChat};
const Product ReliveCard{
    "ReliveCard", "qb_relive_card", "1001", 18, 0, "", OpenShop + "tap BuyReliveCardButton\n" + ChooseWeChat};
const Product Role{"Role", "qb_role_seller", "1010", 6, 0, "Seller", [] {
                       std::string turns;
                       for (int turn = 0; turn < 6; ++turn) turns += "tap RoleRightButton\nwait 0.8\n";
                       return turns + "tap BeginRoleButton\nwait 0.6\ntap ConfirmBuyButton\n" + ChooseWeChat;
                   }()};

struct Case {
    Fault Kind;
    const Product* Bought;
    const char* Profile;
};

class PurchaseFaults : public RestartTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        RestartTest::SetUp();
        Profile = GetParam().Profile;
        fs::create_directories(OrdersPath(DataFolder).parent_path());
    }

    void TearDown() override {
        _game.reset();
        for (const std::string& copy : _copies) fs::remove_all(copy);
        RestartTest::TearDown();
    }

    static fs::path OrdersPath(const std::string& folder) { return folder + "/internal/store_orders.json"; }

    // The game in this process, on the test's folder.
    void Open() {
        Drive::Options options;
        options.Launch.DataFolder = DataFolder;
        options.Launch.Profile = Profile;
        _game = std::make_unique<Drive::Driver>(options);
    }

    void Run(const std::string& commands) {
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            const Drive::Json answer = _game->Execute(line);
            if (!answer.is_null() && !answer["ok"]) throw std::runtime_error(line + ": " + answer.dump());
        }
    }

    // The folder as it is now, as a game killed now leaves it.
    std::string Copy() {
        const std::string copy = DataFolder + "-" + std::to_string(_copies.size());
        fs::copy(DataFolder, copy, fs::copy_options::recursive);
        return _copies.emplace_back(copy);
    }

    // Orders that the store had kept before this start, as many as `count`.
    void KeepOrders(int count, const Product& product, bool isConfirmed, bool isDated) {
        Json orders = Json::array();
        for (int order = 1; order <= count; ++order) {
            Json row = {{"id", fmt::format("order-1767000000-{}", order)},
                        {"product", product.HostId},
                        {"price", std::to_string(product.Price)},
                        {"extra", product.Id},
                        {"confirmed", isConfirmed}};
            if (isDated) row["paid_at"] = "2026/12/30 02:00:00";
            orders.push_back(row);
        }
        Files::Write(OrdersPath(DataFolder), orders.dump(), std::string::npos);
    }

    Json OrdersIn(const std::string& folder) const {
        return Json::parse(Files::Read(OrdersPath(folder)).value_or("null"));
    }

    Json SavedIn(std::string folder, const std::string& file) {
        const std::string mine = std::exchange(DataFolder, folder);
        Json saved = Saved(file);
        DataFolder = mine;
        return saved;
    }

    // Started again, the folder holds the product granted `times` over, each of them paid once, `starPacks` star
    // packs besides, and no order owed. Each start is a minute later than the one before, as a player's would be, so
    // that what a start names by the clock the next names differently.
    void ExpectGranted(std::string folder, int times, int starPacks = 0) {
        SCOPED_TRACE(folder);
        const std::string mine = std::exchange(DataFolder, folder);
        Clock = fmt::format("2026-03-06T21:{:02}:00", ++_restarts % 60);
        Play("wait 2");
        Clock.clear();
        DataFolder = mine;
        const Product& product = *GetParam().Bought;
        const Json purchases = SavedIn(folder, "MD");
        EXPECT_EQ(purchases["StarNum"], product.Stars * times + StarPack.Stars * starPacks);
        const int spent = product.Price * times + StarPack.Price * starPacks;
        EXPECT_EQ(purchases["PurchasedNum"], spent);
        if (Profile == "china") {
            // The record keeps the newest 100 payments, which pass every monthly limit.
            constexpr int PaymentsKept = 100;
            EXPECT_EQ(Spent(folder), product.Price * std::min(times, PaymentsKept) + StarPack.Price * starPacks);
        }
        for (const Json& row : purchases["JsonIapProduct"]) {
            if (row["Id"] == product.Id) {
                EXPECT_EQ(row["IsBuy"], times > 0);
            }
        }
        const Json progress = SavedIn(folder, "GD");
        for (const Json& role : progress["JsonRole"]) {
            if (role["Id"] == product.Role) {
                EXPECT_EQ(role["LockState"] == 2, times > 0);
            }
        }
        EXPECT_EQ(OrdersIn(folder).dump().find(R"("confirmed":false)"), std::string::npos) << "an order is owed";
    }

    // The text of the notice panel on screen, if one is.
    static std::string Notice() {
        const ObjectRef text = GameObject::Find("NoticeText");
        return text && text->IsActiveInScene() ? text->Get<Text>()->Content() : "";
    }

    // Whether the store had taken the payment when the folder was left.
    bool IsPaidIn(const std::string& folder) const {
        const Json orders = OrdersIn(folder);
        return orders.is_array() && !orders.empty();
    }

    // The disk that fails a driver at a chosen change, and the settings for it ("NAME=value").
    static std::vector<std::string> ChosenChange(std::vector<std::string> settings) {
#ifdef TESSIMAR_CHOSEN_CHANGE
        settings.push_back(std::string("LD_PRELOAD=") + TESSIMAR_CHOSEN_CHANGE);
#endif
        return settings;
    }

    // The folders that a start leaves when it is stopped right after one of its changes to the disk, for each change
    // from the first to a name holding `from` (from the very first when empty) until the start ends by itself.
    std::vector<std::string> StoppedAfterEachChange(const std::string& commands, const std::string& from) {
        constexpr int MostChanges = 400;
        const std::string before = Copy();
        std::vector<std::string> stopped;
        for (int change = 1; change <= MostChanges; ++change) {
            fs::remove_all(DataFolder);
            fs::copy(before, DataFolder, fs::copy_options::recursive);
            std::vector<std::string> settings{"TESSIMAR_DISK_STOP_AFTER=" + std::to_string(change)};
            if (!from.empty()) settings.push_back("TESSIMAR_DISK_FROM=" + from);
            const int status = PlayWith(ChosenChange(settings), commands);
            if (!WIFSIGNALED(status)) {
                EXPECT_EQ(status, 0) << "the start failed before its change " << change;
                return stopped;
            }
            stopped.push_back(Copy());
        }
        ADD_FAILURE() << "a start made more than " << MostChanges << " changes";
        return stopped;
    }

    bool IsOwed(const std::string& folder) const {
        return OrdersIn(folder).dump().find(R"("confirmed":false)") != std::string::npos;
    }

    // The disk refuses what it refuses while the purchase is reported and granted: the order stays owed and the
    // "not saving" notice is due; a game killed then grants it at the next start, and so does this one once the
    // disk takes writes again.
    void BuyWhileWritesFailPast(rlim_t size) {
        Open();
        Run(ToHome(Profile) + GetParam().Bought->Order + "tap HostPayButton");
        {
            const RefusedWrites failing(size);
            Run("wait 1");
        }
        // Nothing of the game runs until the next frame: this is the folder of a game killed while writes failed.
        const std::string killed = Copy();
        EXPECT_TRUE(IsOwed(DataFolder)) << "confirmed while its grant is not on disk";
        EXPECT_EQ(Notice(), Localization::Translate("saves_failing"));
        if (size == 0 && Profile == "china") {
            EXPECT_TRUE(MonetizeManager::GetInstance().IsPaymentWaiting());
            EXPECT_FALSE(MonetizeManager::GetInstance().BuyIap(StarPack.Id)) << "a new payment was taken";
            EXPECT_EQ(Notice(), Localization::Translate("pay_waits_for_record"));
        }
        Run("wait 7");
        EXPECT_FALSE(IsOwed(DataFolder));
        EXPECT_FALSE(MonetizeManager::GetInstance().IsPaymentWaiting());
        _game.reset();
        ExpectGranted(killed, 1);
        ExpectGranted(DataFolder, 1);
    }

    std::unique_ptr<Drive::Driver> _game;
    std::vector<std::string> _copies;
    int _restarts = 0;
};

TEST_P(PurchaseFaults, GrantTheProductOnceAndCountItsPaymentOnce) {
    const Product& product = *GetParam().Bought;
#ifndef TESSIMAR_CHOSEN_CHANGE
    if (GetParam().Kind <= Fault::AFullDiskForTheGameAlone)
        GTEST_SKIP() << "the disk of a chosen change is a library loaded first, which the sanitizers' runtime refuses";
#endif
    switch (GetParam().Kind) {
        case Fault::StoppedAfterEachChange: {
            Play(ToHome(Profile));
            // From the order placed (its first change starts the count of restores again) to well after its
            // confirmation.
            const std::vector<std::string> stopped = StoppedAfterEachChange(
                ToHomeAgain() + product.Order + "tap HostPayButton\nwait 3", "order_restore_times");
            EXPECT_GE(stopped.size(), 10u);
            for (const std::string& folder : stopped) {
                const int times = IsPaidIn(folder) ? 1 : 0;
                ExpectGranted(folder, times);
                ExpectGranted(folder, times);
            }
            break;
        }
        case Fault::RepeatedIdsStoppedAfterEachChange: {
            // Two owed orders that share an id, as an older store's list may hold: each is granted once, however the
            // start that gives one of them a new id is stopped.
            Play(ToHome(Profile));
            KeepOrders(1, product, false, true);
            Json orders = OrdersIn(DataFolder);
            orders.push_back(orders[0]);
            Files::Write(OrdersPath(DataFolder), orders.dump());
            const std::vector<std::string> stopped = StoppedAfterEachChange("wait 2", "");
            EXPECT_GE(stopped.size(), 8u);
            const int times = product.Stars > 0 ? 2 : 1;
            for (const std::string& folder : stopped) {
                ExpectGranted(folder, times);
                ExpectGranted(folder, times);
            }
            break;
        }
        case Fault::AFullDiskForTheGameAlone: {
            // From the store's write of the payment on, the store's own writes go through and the game's fail: an
            // order confirmed before its grant is on disk would be lost.
            Play(ToHome(Profile));
            const int status =
                PlayWith(ChosenChange({"TESSIMAR_DISK_FROM=store_orders", "TESSIMAR_DISK_FULL_EXCEPT=store_orders"}),
                         "allow-errors 1000\n" + ToHomeAgain() + product.Order + "tap HostPayButton\nwait 3");
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(IsOwed(DataFolder)) << "confirmed while its grant is not on disk";
            ExpectGranted(DataFolder, 1);
            ExpectGranted(DataFolder, 1);
            break;
        }
        case Fault::WritesFailingPastASize: return BuyWhileWritesFailPast(8 << 10);
        case Fault::AFullDiskThatComesBack: return BuyWhileWritesFailPast(0);
        case Fault::EightHundredOrdersKept:
        case Fault::TwoPurchasesInOneSecond: {
            KeepOrders(800, StarPack, true, true);
            Open();
            const bool isTwo = GetParam().Kind == Fault::TwoPurchasesInOneSecond;
            const std::string pay = "clock 2026-03-06T21:00:00\ntap HostPayButton\nwait 1\n";
            Run(ToHome(Profile) +
                (isTwo ? OpenShop + "tap BuyStar1Button\n" + ChooseWeChat + pay + "tap CloseBuyPanelButton\nwait 0.6\n"
                       : "") +
                product.Order + pay);
            _game.reset();
            const Json orders = OrdersIn(DataFolder);
            EXPECT_EQ(orders.size(), 800u);
            std::set<std::string> ids;
            for (const Json& order : orders) ids.insert(order["id"].get<std::string>());
            EXPECT_EQ(ids.size(), orders.size()) << "two orders share an id";
            const bool isStarPack = &product == &StarPack;
            ExpectGranted(DataFolder, isTwo && isStarPack ? 2 : 1, isTwo && !isStarPack ? 1 : 0);
            ExpectGranted(DataFolder, isTwo && isStarPack ? 2 : 1, isTwo && !isStarPack ? 1 : 0);
            break;
        }
        case Fault::OwedOrdersAtTheBound: {
            // Undated, as a store may write them: together past the bound of what the store writes.
            constexpr int Owed = 3000;
            KeepOrders(Owed, product, false, false);
            ASSERT_GT(fs::file_size(OrdersPath(DataFolder)), Files::LargestRecord);
            const std::string killedFirst = Copy();
            Open();
            Run("until /scene == Menu\nwait 2");
            _game.reset();
            EXPECT_LE(fs::file_size(OrdersPath(DataFolder)), Files::LargestRecord);
            EXPECT_EQ(OrdersIn(DataFolder).size(), 800u);
            // A consumable is granted for each order kept; what stays the player's once.
            const int times = product.Stars > 0 ? 800 : 1;
            ExpectGranted(DataFolder, times);
            ExpectGranted(DataFolder, times);
            ExpectGranted(killedFirst, times);
            break;
        }
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Fault fault :
         {Fault::StoppedAfterEachChange, Fault::RepeatedIdsStoppedAfterEachChange, Fault::AFullDiskForTheGameAlone,
          Fault::WritesFailingPastASize, Fault::AFullDiskThatComesBack, Fault::EightHundredOrdersKept,
          Fault::TwoPurchasesInOneSecond, Fault::OwedOrdersAtTheBound})
        for (const Product* product : {&StarPack, &ReliveCard, &Role})
            for (const char* profile : {"global", "china"}) cases.push_back({fault, product, profile});
    return cases;
}

constexpr std::array FaultNames{"StoppedAfterEachChange",   "RepeatedIdsStoppedAfterEachChange",
                                "AFullDiskForTheGameAlone", "WritesFailingPastASize",
                                "AFullDiskThatComesBack",   "EightHundredOrdersKept",
                                "TwoPurchasesInOneSecond",  "OwedOrdersAtTheBound"};

INSTANTIATE_TEST_SUITE_P(Purchases, PurchaseFaults, testing::ValuesIn(AllCases()), [](const auto& info) {
    const Case& row = info.param;
    return fmt::format("{}_{}_{}", FaultNames.at(static_cast<std::size_t>(row.Kind)), row.Bought->Name, row.Profile);
});

}  // namespace
