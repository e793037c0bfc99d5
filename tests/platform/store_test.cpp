#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "drive/options.h"
#include "engine/audio/audio.h"
#include "engine/device/files.h"
#include "host/platform/desktop_bridge.h"
#include "platform/channel.h"
#include "platform/sdk/sdk_config.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/star_store_ctrl.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/obstacles.h"
#include "support/refused_writes.h"
#include "support/restart_test.h"

using namespace Tessimar;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// By way of a run, which leaves the story and the tutorial behind.
const std::string GoHome = "start 1\nwait 2\ntap PauseButton\nwait 0.6\ntap Back\nuntil /scene == Home\nwait 1\n";
const std::string OpenShop = "tap OpenBuyPanel\nwait 0.6\n";

std::string OrderWith(const std::string& button) {
    return "tap " + button + "\nwait 0.3\ntap WeChatButton\n";
}

std::string BuyWith(const std::string& button) {
    return OrderWith(button) + "tap HostPayButton\nwait 0.3\n";
}

// Turns the carousel from the first role to that one, and opens its unlock panel.
std::string OfferRole(int row) {
    std::string commands;
    for (int turn = 0; turn < row; ++turn) commands += "tap RoleRightButton\nwait 0.8\n";
    return commands + "tap BeginRoleButton\nwait 0.6\n";
}

// The first argument of each call of that operation so far.
std::vector<std::string> CallsOf(const std::string& operation) {
    std::vector<std::string> arguments;
    for (const auto& call : dynamic_cast<Host::DesktopBridge&>(HostBridge::Current()).Calls())
        if (call.Operation == operation) arguments.push_back(call.Arguments.at(0));
    return arguments;
}

using Purchases = RestartTest;
using StoreOrders = RestartTest;
using AnalyticsFile = RestartTest;

}  // namespace

// The events of every start are added to those before, until the file passes a megabyte: it then becomes the file
// before, and a new one begins.
TEST_F(AnalyticsFile, AreAddedUpAndAFullFileMakesWay) {
    const std::string path = DataFolder + "/internal/analytics.jsonl";
    const auto lines = [&](const std::string& file) {
        const std::string text = Files::Read(file).value_or("");
        return std::ranges::count(text, '\n');
    };
    Play();
    const auto once = lines(path);
    ASSERT_GT(once, 0);
    Play();
    EXPECT_EQ(lines(path), 2 * once);
    EXPECT_FALSE(Files::Exists(path + ".old"));

    const std::string full = std::string(1 << 20, '{') + "\n";
    Files::Write(path, full, std::string::npos);
    Play();
    EXPECT_EQ(Files::Read(path + ".old", 2 << 20), full);
    EXPECT_EQ(lines(path), once);
}

// Whatever holds the name of the orders' file, of its temporary or of its set-aside copy, an order is written, and
// reads back whole; nothing elsewhere is written through a link.
TEST_F(StoreOrders, AreWrittenWhateverHoldsTheirNames) {
    namespace fs = std::filesystem;
    const std::string path = DataFolder + "/internal/store_orders.json", elsewhere = DataFolder + "-elsewhere";
    for (const char* place : {"", ".tmp", ".damaged"})
        for (const Obstacle obstacle : Obstacles) {
            SCOPED_TRACE(fmt::format("{} at store_orders.json{}", NameOf(obstacle), place));
            fs::remove_all(DataFolder + "/internal");
            Plant(obstacle, path + place, elsewhere + "/orders");
            // A pipe in the file's place can't be read, so the file is set aside.
            if (place == std::string(".damaged")) Plant(Obstacle::Pipe, path, elsewhere + "/unused");
            Play(GoHome + OpenShop + BuyWith("BuyStar1Button"));
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_EQ(fs::hard_link_count(path), 1u);
            EXPECT_TRUE(Json::parse(Files::Read(path).value_or("null")).is_array());
            EXPECT_EQ(Files::Read(elsewhere + "/orders"), NotTheGames);
        }
    fs::remove_all(elsewhere);
}

// Owed orders may lie in a damaged list: one that can't be moved aside is never written over, and no payment is taken
// meanwhile, since none could be kept.
TEST_F(StoreOrders, ThatAreDamagedAndCantBeSetAsideAreLeftAsTheyAre) {
    const std::string path = DataFolder + "/internal/store_orders.json", damaged = "[{\"id\": \x93 noise";
    Play();
    Files::Write(path, damaged);
    const Immovable lastCopy(path + ".damaged2147483647");
    if (!lastCopy.IsMade()) GTEST_SKIP() << "this file system or user can't make a folder immutable";
    EXPECT_THAT(Play("step 30\nobject NoticeText")["text"].get<std::string>(), HasSubstr("store_orders.json"));
    const Json host = Play(GoHome + OpenShop + OrderWith("BuyStar1Button") + "wait 1\nhost");
    EXPECT_THAT(host["calls"].dump(), HasSubstr(R"("name":"requestOrder")"));
    // The store offers no pay sheet, so the tap on its button fails.
    EXPECT_NE(PlayWith({}, GoHome + OpenShop + BuyWith("BuyStar1Button")), 0) << "a payment was offered";
    EXPECT_EQ(Play("wait 1\nstate")["stars"], 0);
    EXPECT_EQ(Files::Read(path), damaged) << "written over";
}

TEST_F(Purchases, EachIsGrantedOnceAndSurvivesARestart) {
    const Json host =
        Play(GoHome + OpenShop + BuyWith("BuyStar1Button") + BuyWith("BuyStar2Button") + BuyWith("BuyStar3Button") +
             BuyWith("BuyReliveCardButton") + "focus off\nfocus on\nwait 2\nhost");
    EXPECT_THAT(host["calls"].dump(), HasSubstr(R"("args":["1002","500颗星星","6","wx","qb_star_coin_1"])"));
    EXPECT_THAT(host["events"].dump(),
                HasSubstr(R"("iap_id":"qb_relive_card","price":18,"pay_method":"wx","pay_result":true)"));

    Play(GoHome + OfferRole(6) + BuyWith("ConfirmBuyButton"));
    Play("wait 2\nexpect /stars == 6000");
    EXPECT_EQ(Saved("MD")["PurchasedNum"], 6 + 12 + 30 + 18 + 6);
    EXPECT_EQ(Saved("MD")["JsonIapProduct"][0]["IsBuy"], true);
    EXPECT_EQ(Saved("GD")["JsonRole"][6]["LockState"], 2);
}

TEST_F(Purchases, AnOrderPaidAsTheGameEndsIsGrantedAtTheNextStartOnly) {
    Play(GoHome + OpenShop + OrderWith("BuyStar1Button") + "tap HostPayButton\nexpect /stars == 0");
    Play("wait 1\nexpect /stars == 500");
    Play("wait 1\nexpect /stars == 500");
}

// The files put in place while `play` runs, by name, in the data folder and its internal folder.
std::map<std::string, int> WritesDuring(const std::string& folder, const std::function<void()>& play) {
    const int watch = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(watch, 0);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO), 0);
    EXPECT_GE(inotify_add_watch(watch, (folder + "/internal").c_str(), IN_MOVED_TO), 0);
    play();
    std::map<std::string, int> writes;
    alignas(inotify_event) char events[1 << 16];
    for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0) ++writes[event->name];
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    return writes;
}

// Many orders paid and never confirmed, as a store may hold after a long time offline, are all granted at the next
// start, and each file is written once for the lot, not once an order: once more than a start without them writes it.
TEST_F(Purchases, ManyWaitingOrdersAreGrantedWithOneWriteOfEachFile) {
    Play();
    auto plain = WritesDuring(DataFolder, [&] { Play("wait 2"); });
    constexpr int Waiting = 300;
    Json orders = Json::array();
    for (int order = 1; order <= Waiting; ++order)
        orders.push_back({{"id", fmt::format("order-1-{}", order)},
                          {"product", "1002"},
                          {"price", "6"},
                          {"extra", "qb_star_coin_1"},
                          {"confirmed", false}});
    const std::string ordersPath = DataFolder + "/internal/store_orders.json";
    Files::Write(ordersPath, orders.dump());

    auto writes = WritesDuring(DataFolder, [&] { Play("wait 2\nexpect /stars == " + std::to_string(Waiting * 500)); });
    EXPECT_EQ(writes["store_orders.json"], 1);
    EXPECT_EQ(writes["MD.json"], plain["MD.json"] + 1);
    EXPECT_EQ(writes["GD.json"], plain["GD.json"] + 1);
    EXPECT_EQ(Json::parse(Files::Read(ordersPath).value_or("null")).dump().find(R"("confirmed":false)"),
              std::string::npos);
    Play("wait 2\nexpect /stars == " + std::to_string(Waiting * 500));
}

// So are the orders that the history restores, however many it finds.
TEST_F(Purchases, TheHistoryRestoresWithOneWriteOfEachFile) {
    const std::string role = "tap RoleRightButton\nwait 0.8\n";
    Play(GoHome + OpenShop + BuyWith("BuyReliveCardButton") + "tap CloseBuyPanelButton\nwait 0.6\n" + role + role +
         role + role + role + role + "tap BeginRoleButton\nwait 0.6\n" + BuyWith("ConfirmBuyButton"));
    const std::string history = "tap Setting\nwait 0.5\ntap RestoreButton\nstep 2\n";
    auto plain = WritesDuring(DataFolder, [&] { Play(history + "tap HostCancelButton\nwait 1"); });
    auto writes = WritesDuring(DataFolder, [&] { Play(history + "tap HostRestoreButton\nwait 1"); });
    EXPECT_EQ(writes["MD.json"], plain["MD.json"] + 1);
    EXPECT_EQ(writes["GD.json"], plain["GD.json"] + 1);
    EXPECT_EQ(Saved("MD")["PurchasedNum"], 18 + 6);
}

// The list of orders stays within what is read back: written compact, and kept to its length by letting the oldest
// confirmed orders go, never one that is owed.
TEST_F(Purchases, AFullListOfOrdersMakesWayForNewOnesAndIsReadBackWhole) {
    Play();
    Json orders = Json::array();
    for (int order = 1; order <= 1500; ++order)
        orders.push_back({{"id", fmt::format("order-1767000000-{}", order)},
                          {"product", "1002"},
                          {"name", "500颗星星"},
                          {"price", "6"},
                          {"extra", "qb_star_coin_1"},
                          {"paid_at", "2026/12/30 02:00:00"},
                          {"confirmed", order != 3}});
    const std::string ordersPath = DataFolder + "/internal/store_orders.json";
    // Longer than the store keeps, and past the bound once printed with indents.
    Files::Write(ordersPath, orders.dump());
    Play("wait 1");
    const auto kept = [&] { return Json::parse(Files::Read(ordersPath).value_or("null")); };
    EXPECT_EQ(kept().size(), 800u);
    EXPECT_EQ(kept()[0]["id"], "order-1767000000-3") << "the order still owed was let go";
    EXPECT_EQ(kept()[1]["id"], "order-1767000000-702");

    Play(GoHome + OpenShop + BuyWith("BuyStar1Button") + "wait 1");
    const std::string written = Files::Read(ordersPath).value_or("null");
    EXPECT_LE(written.size(), Files::LargestRecord);
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_EQ(kept().size(), 800u);
    EXPECT_EQ(kept().back()["product"], "1002") << kept().back().dump();
    EXPECT_EQ(kept()[0]["id"], "order-1767000000-702") << "the oldest confirmed order did not make way";
    Play("wait 2\nexpect /stars == 1000");
}

// A full list of the longest orders the store makes is read back whole after the store has written it again.
TEST_F(Purchases, AFullListOfTheLongestOrdersIsReadBackWhole) {
    Play();
    Json orders = Json::array();
    for (int order = 1; order <= 800; ++order) {
        Json row = {{"id", fmt::format("order-1767000000-{}", order)},
                    {"product", "1002"},
                    {"name", ""},
                    {"price", "6"},
                    {"extra", "qb_star_coin_1"},
                    {"paid_at", "2026/12/30 02:00:00"},
                    {"confirmed", true}};
        row["name"] = std::string(320 - row.dump().size(), 'n');
        orders.push_back(row);
    }
    const std::string ordersPath = DataFolder + "/internal/store_orders.json";
    Files::Write(ordersPath, orders.dump());
    Play(GoHome + OpenShop + BuyWith("BuyStar1Button") + "wait 1");
    const std::string written = Files::Read(ordersPath).value_or("null");
    EXPECT_EQ(Json::parse(written).size(), 800u);

    Play(GoHome + OpenShop + BuyWith("BuyStar1Button") + "wait 1");
    EXPECT_FALSE(Files::Exists(ordersPath + ".damaged"));
    const Json read = Json::parse(Files::Read(ordersPath).value_or("null"));
    EXPECT_EQ(read.size(), 800u);
    EXPECT_EQ(read[798], Json::parse(written).back()) << "the order of the start before was lost";
}

// Two orders that share an id, as a full list once gave two purchases in one second, are each granted once.
TEST_F(Purchases, OrdersThatShareAnIdAreEachGrantedOnce) {
    Play();
    const Json order = {{"id", "order-1767000000-801"},
                        {"product", "1002"},
                        {"price", "6"},
                        {"extra", "qb_star_coin_1"},
                        {"confirmed", false}};
    Files::Write(DataFolder + "/internal/store_orders.json", Json::array({order, order}).dump());
    Play("wait 2\nexpect /stars == 1000");
    Play("wait 2\nexpect /stars == 1000");
}

// What the purchase file keeps of what it doesn't know is cut as it is read: 64 products bought that the tables lack,
// however few of the known ones the file holds, and the newest 800 order ids, none longer than a store makes.
TEST_F(Purchases, ThePurchaseFileKeepsWhatItCanWriteBack) {
    Play();
    Json purchases = Saved("MD");
    purchases["JsonIapProduct"] = Json::array();
    for (int row = 0; row < 100; ++row)
        purchases["JsonIapProduct"].push_back(
            {{"Index", row}, {"Id", fmt::format("qb_later_{}", row)}, {"IsBuy", true}});
    for (int order = 0; order < 900; ++order)
        purchases["GrantedOrders"].push_back(order == 1 ? std::string(65, 'o') : fmt::format("order-1-{}", order));
    Overwrite("MD", Enciphered(purchases.dump()));
    Play("wait 1");

    const Json kept = Saved("MD");
    const auto unknown = std::ranges::count_if(
        kept["JsonIapProduct"], [](const Json& row) { return row["Id"].get<std::string>().starts_with("qb_later_"); });
    EXPECT_EQ(unknown, 64);
    EXPECT_EQ(kept["GrantedOrders"].size(), 800u);
    EXPECT_EQ(kept["GrantedOrders"][0], "order-1-0");
    EXPECT_EQ(kept["GrantedOrders"][1], "order-1-2");
}

// The granted orders are read entry by entry: what is no order id is dropped, and so is a repeat, before the cut to
// the 800 kept, so that neither pushes a real one out; and no entry, nor the list given as anything else, costs the
// file its stars and products.
TEST_F(Purchases, TheGrantedOrdersAreReadEntryByEntry) {
    Play();
    const Json shipped = Saved("MD");
    Json repeated = Json::array();
    for (int order = 0; order < 300; ++order) repeated.push_back("order-1-0");
    for (int order = 1; order < 800; ++order) repeated.push_back(fmt::format("order-1-{}", order));
    const Json cases[] = {
        Json::array({7, nullptr, true, Json::object({{"id", "order-1-1"}}), Json::array({"order-1-2"}), "order-1-3", "",
                     "order-\"4\"", "order-\\5", "订单-6", std::string(65, 'o'), "order-1-3", "order-1-7"}),
        "order-1-3",
        3,
        Json::object({{"order-1-3", true}}),
        repeated,
    };
    const std::vector<std::vector<std::string>> kept{{"order-1-3", "order-1-7"}, {}, {}, {}, {}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(cases[row].dump().substr(0, 200));
        Json purchases = shipped;
        purchases["StarNum"] = 1234;
        purchases["GrantedOrders"] = cases[row];
        Overwrite("MD", Enciphered(purchases.dump()));
        // Read, and written again from what was read.
        Play("expect /stars == 1234\nset stars 1235");
        const Json read = Saved("MD");
        EXPECT_FALSE(Files::Exists(PathOf("MD") + ".damaged")) << "the file was set aside";
        if (row + 1 < std::size(cases)) {
            EXPECT_EQ(read["GrantedOrders"], Json(kept[row]));
        } else {
            EXPECT_EQ(read["GrantedOrders"].size(), 800u);
            EXPECT_EQ(read["GrantedOrders"].back(), "order-1-799") << "a repeat pushed a real id out";
        }
    }
}

// A store that lost its list, with the clock set to the second of an earlier purchase, still gives the next order an
// id of its own: it is granted, not taken for the earlier one.
TEST_F(Purchases, IdsStayTheirOwnWhenTheStoreLosesItsList) {
    const std::string buy = GoHome + OpenShop + "clock 2026-03-06T21:00:00\n" + BuyWith("BuyStar1Button") + "wait 1";
    Play(buy);
    Files::Remove(DataFolder + "/internal/store_orders.json");
    Play(buy);
    Play("wait 1\nexpect /stars == 1000");
}

// An id that some file could not keep as it stands is refused whole: its order is left owed to the store, and nothing
// of it is granted or counted, while an order beside it goes through; so is an order for a product that this version
// does not sell.
TEST_F(Purchases, AnOrderThatCantBeKeptAsItStandsIsLeftToTheStore) {
    Profile = "china";
    Play(ToHome(Profile));
    Json orders = Json::array();
    for (const auto& [id, product] : std::vector<std::pair<std::string, std::string>>{{"order-\"1\"", "1002"},
                                                                                      {"order-\\2", "1002"},
                                                                                      {"订单-3", "1002"},
                                                                                      {"order-4", "1099"},
                                                                                      {"order-5", "1002"}})
        orders.push_back(
            {{"id", id}, {"product", product}, {"price", "6"}, {"extra", "qb_star_coin_1"}, {"confirmed", false}});
    const std::string ordersPath = DataFolder + "/internal/store_orders.json";
    Files::Write(ordersPath, orders.dump());
    Play("allow-errors 10\nwait 2");
    Play("allow-errors 10\nwait 2");
    EXPECT_EQ(Saved("MD")["StarNum"], 500);
    EXPECT_EQ(Saved("MD")["GrantedOrders"], Json::array({"order-5"}));
    EXPECT_EQ(Spent(), 6);
    const Json left = Json::parse(Files::Read(ordersPath).value_or("null"));
    for (std::size_t order = 0; order < 5; ++order) EXPECT_EQ(left[order]["confirmed"], order == 4) << order;
}

TEST_F(Purchases, TheHistoryBringsBackWhatALostFileHeld) {
    Play(GoHome + OpenShop + BuyWith("BuyStar1Button") + BuyWith("BuyReliveCardButton"));
    Files::Remove(PathOf("MD"));
    Play("tap Setting\nwait 0.5\ntap RestoreButton\nstep 2\ntap HostRestoreButton\nwait 1\nexpect /stars == 0");
    EXPECT_EQ(Saved("MD")["JsonIapProduct"][0]["IsBuy"], true);
}

TEST_F(Purchases, AStarUnlockIsChargedOnceAndATrialIsCountedDown) {
    Play(GoHome + "set stars 500\n" + OfferRole(1) + "tap ConfirmBuyButton\ntap ConfirmBuyButton\nwait 1\n" +
         OfferRole(1) + "tap FreeToUseButton\nwait 1\ntap HostAdCloseButton\nwait 1");
    Play("expect /stars == 300");
    const Json roles = Saved("GD")["JsonRole"];
    EXPECT_EQ(roles[1]["LockState"], 2);
    EXPECT_EQ(roles[2]["LockState"], 0);
    EXPECT_EQ(roles[2]["AdTimes"], 2);
}

class Store : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Run(GoHome);
    }
};

TEST_F(Store, CancelledOrdersAndMalformedMessagesGrantNothing) {
    Run(OpenShop + "tap BuyStar1Button\nwait 0.3\ndown 20 1200\nstep 1\nup\nstep 1");
    EXPECT_THAT(CallsOf("requestOrder"), ElementsAre());
    Run(OrderWith("BuyStar1Button") + "tap HostCancelButton\nwait 0.3\n" + OrderWith("BuyStar2Button") +
        "key Escape\nwait 0.3");
    EXPECT_THAT(Run("host"), HasSubstr(R"("pay_result":false)"));

    for (const char* message : {"onPayCheckSuccess", "onPayCheckSuccess 1002", "onPayCheckSuccess a;1002;c",
                                "onPayCheckSuccess a;99", "onRestoreOrders 1002", "onPayFail a;1002"})
        Run(std::string("host send ") + message);
    Run("expect /stars == 0\nexpect /scene == Home");
}

// The text of the notice panel on screen, if one is open.
std::string Notice() {
    const ObjectRef window = GameObject::Find("NoticeWindow");
    if (!window || !window->IsActiveInScene() || window->LocalScale().x < 1) return "";
    return window->RequireChild("NoticeText")->Get<Text>()->Content();
}

// An order for a product that this version does not sell, one added later or withdrawn, stays with the store, to be
// granted by a version that sells it; the player is told once.
TEST_F(Store, AnOrderForAProductNotSoldStaysOwedAndIsToldOnce) {
    Run("host send onPayCheckSuccess later;1099\nwait 1");
    EXPECT_EQ(Notice(), Localization::Translate("pay_product_unsold"));
    Run("tap NoticeConfirmButton\nwait 1\nhost send onRestoreOrders later;1099\nwait 1");
    EXPECT_EQ(Notice(), "");
    EXPECT_THAT(CallsOf("confirmOrder"), ElementsAre());
    Run("expect /stars == 0");
}

// A payment that the store can't write down is not taken, and the player is told so.
TEST_F(Store, APaymentTheStoreCantSaveIsTold) {
    Run("allow-errors 20\n" + OpenShop + OrderWith("BuyStar1Button"));
    {
        const RefusedWrites full;
        Run("tap HostPayButton\nstep 2");
        EXPECT_EQ(GameObject::Require("HostToastText")->Get<Text>()->Content(),
                  Localization::Translate("host_pay_not_recorded"));
    }
    Run("wait 8\nexpect /stars == 0");
    EXPECT_THAT(CallsOf("confirmOrder"), ElementsAre());
}

TEST_F(Store, APaymentReportedBeforeAnyOrderIsGranted) {
    Run("host send onPayCheckSuccess earlier;1003\nexpect /stars == 1500");
    EXPECT_THAT(CallsOf("confirmOrder"), ElementsAre("earlier"));
}

// A spent star pack leaves nothing to restore; a relive card stays the player's. Either way the store says so.
TEST_F(Store, RestoringSaysWhatItFound) {
    const auto restore = [this] {
        SdkManager::Instance().restoreAllUnConsunmeProduct("");
        Run("step 2\ntap HostRestoreButton\nwait 1");
        const std::string said = GameObject::Require("HostToastText")->Get<Text>()->Content();
        Run("wait 3");
        return said;
    };
    Run(OpenShop + BuyWith("BuyStar1Button") + "wait 1");
    EXPECT_EQ(restore(), Localization::Translate("host_restore_none"));
    Run(BuyWith("BuyReliveCardButton") + "wait 1");
    EXPECT_EQ(restore(), fmt::format(fmt::runtime(Localization::Translate("host_restore_found")), 1));
    Run("expect /stars == 500");
}

// The trial button counts the tries left after its language's own colon.
TEST_F(Store, TheTrialButtonCountsItsTries) {
    Run(OfferRole(2));
    const auto shown = [] { return GameObject::Require("FreeToUseText")->Get<Text>()->Content(); };
    EXPECT_EQ(shown(), "Watch a video to try: 3");
    Localization::SetLanguage("zh-Hans");
    Run("tap CloseUnlockRolePanel\nwait 0.6\ntap BeginRoleButton\nwait 0.6");
    EXPECT_EQ(shown(), "看视频试用：3");
}

TEST_F(Store, ThePayPanelPlacesOneOrderAndStaysShut) {
    for (const char* product : ProductId::StarPacks) SdkManager::Instance().requestOrder(product, "", "", "", "");
    Run("step 6\ntap AliPayButton\nwait 0.5");
    EXPECT_THAT(CallsOf("requestOrder"), ElementsAre("1004"));
    EXPECT_EQ(GameObject::Require("SelectePayChannel")->LocalScale().x, 0);
}

TEST_F(Store, EveryGrantIsHeardAndShown) {
    const auto heard = [](const std::string& sound) { return std::ranges::count(Audio::Started(), sound) > 0; };
    Audio::ForgetStarted();
    Run(OpenShop + BuyWith("BuyStar1Button"));
    const ObjectRef flying = GameObject::Find(StarStoreCtrl::FlyingStarPath);
    EXPECT_TRUE(flying && flying->IsActiveInScene());
    Run("wait 1\nexpect /stars == 500");
    EXPECT_TRUE(heard("sfx_add_diamond"));

    Audio::ForgetStarted();
    Run(BuyWith("BuyReliveCardButton") + "wait 1");
    EXPECT_TRUE(heard("sfx_menu_select"));
}

TEST_F(Store, TheShopWorksAgainInALaterScene) {
    Run(OpenShop + BuyWith("BuyStar1Button") + "set stars 0");
    Run("start 2\nset blood 1\nhurt\nwait 3\ntap RelifeByStarButton\nwait 2.5\n" + BuyWith("BuyStar1Button"));
    Run("expect /stars == 500\ntap CloseBuyPanelButton\nwait 0.5\ntap RelifeByStarButton\nuntil /blood > 0 3");
}

TEST_F(Store, TheGuardRefusesASecondPurchaseAndOutlastsNoSceneChange) {
    MonetizeManager& store = MonetizeManager::GetInstance();
    EXPECT_TRUE(store.BuyIap("qb_role_eye"));
    EXPECT_FALSE(store.BuyIap("qb_role_bomber"));
    Run("key Escape\nuntil /scene == Menu\nwait 0.25");
    EXPECT_TRUE(store.BuyIap("qb_role_bomber"));
    EXPECT_EQ(store.MonetizeJsonData.PurchasedNum, 0);
}

TEST_F(Store, EveryFourthRestoreClearsAndFocusAsksOnce) {
    for (int call = 0; call < 5; ++call) SdkManager::Instance().restoreAllOrders("x");
    EXPECT_THAT(CallsOf("restoreAllOrders"), ElementsAre("x", "x", "x", "clear", "x"));
    Run("focus on\nwait 0.5\nfocus on\nwait 0.9");
    EXPECT_EQ(CallsOf("restorePayingOrders").size(), 0u);
    Run("wait 2");
    EXPECT_EQ(CallsOf("restorePayingOrders").size(), 1u);
}

TEST_F(Store, MinutesAreCountedWhileTimeRuns) {
    Wait(61);
    Time::SetScale(0);
    Wait(61);
    EXPECT_EQ(Game().Settings().DurationMinute, 1);
    EXPECT_THAT(Run("host"), HasSubstr(R"("game_length":1)"));
}

TEST_F(Store, AFailedAdIsLoadedAgainLater) {
    Run("host ads off");
    SdkManager::Instance().initAd("");
    Run("step 2\nhost ads on\nwait 3.2");
    SdkManager::Instance().showAd("Reward_9", "");
    Run("wait 6\ntap HostAdClaimButton\nexpect /stars == 0");
    EXPECT_THAT(Run("host"), testing::ContainsRegex("ad_click_play.*ad_play_finish.*ad_claim_rewards.*ad_close"));
}

class DevelopmentStore : public GameTest {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Profile = "dev"; }
};

TEST_F(DevelopmentStore, GrantsAtOnceAndReportsNothing) {
    Run("until /scene == Menu\nwait 1");
    SdkManager::Instance().requestOrder("qb_star_coin_2", "", "", "", "");
    Run("expect /stars == 1500");
    EXPECT_THAT(Run("host"), HasSubstr(R"("events":[])"));
    EXPECT_EQ(ChannelManager::Instance().Channel, emChannel::Dev);
}

class BrokenChannel : public EngineTest {
protected:
    void ExpectNoPurchasesOrAds() {
        SdkManager::CreateAgent();
        Step();
        SdkManager& sdk = SdkManager::Instance();
        sdk.initPay("");
        sdk.requestOrder("qb_star_coin_1", "", "", "", "");
        sdk.onPayCheckSuccess("order;1002");
        EXPECT_FALSE(sdk.canShowAd("Reward_2", ""));
        EXPECT_THAT(CallsOf("requestOrder"), ElementsAre());
        EXPECT_THAT(CallsOf("confirmOrder"), ElementsAre());
        EXPECT_EQ(ChannelManager::Instance().Channel, emChannel::None);
    }

    Host::DesktopBridge host;
};

TEST_F(BrokenChannel, UnknownNamesSwitchPurchasesOff) {
    SdkConfigManager_RunTime::config().agentName = "Nobody";
    SdkConfigManager_RunTime::config().channelName = "Nowhere";
    ExpectErrors(2);
    ExpectNoPurchasesOrAds();
}

TEST_F(BrokenChannel, MissingFilesSwitchPurchasesOff) {
    DeviceInfo device = Device::Info();
    device.Profile = "missing";
    Device::Configure(device);
    ExpectErrors(4);
    ExpectNoPurchasesOrAds();
}

TEST(ChinaPolicy, FollowsTheChannelAndOnIosTheLanguage) {
    const auto applies = [](const char* channel, const char* language) {
        return CountryAndChanelManager(channel, language).IsUseChinaPolicy;
    };
    EXPECT_TRUE(applies("china", "en"));
    EXPECT_TRUE(applies("ios", "zh-Hans"));
    EXPECT_FALSE(applies("ios", "zh-Hant"));
    EXPECT_FALSE(applies("China", "zh-Hans"));
}
