// The rows of the shipped tables under assets/tables. A column is stored under its field's name in lower case.
#pragma once

#include <string>
#include <vector>

#include "core/config/config_table.h"
#include "core/config/states.h"

namespace Tessimar {

// How a kind chooses where to walk: nowhere, anywhere, to the role, or to where the role is heading.
enum class MonsterMoveType { Static, Random, Follow, Front };

enum class IapProductType { Consumable, NonConsumable };

enum class NotchType { IphoneUp, IphoneDown, Water, LeftHole, RightHole };

// The currencies that a price tag can name.
namespace CoinId {
inline constexpr const char* Star = "star";
inline constexpr const char* Diamond = "diamond";
inline constexpr const char* Money = "CNY";
}  // namespace CoinId

// The build: only the first row counts.
struct VersionConfigData {
    std::string Versionid;
    int Versioncode = 0;
    std::string Nowchannel;
    std::vector<std::string> Channellist;
};

// A tuning value.
struct DataFloatConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    float Data = 0;
};

// A price: an amount of one of the currencies in `CoinId`.
struct PriceTagConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    std::string Coinid;
    int Pricenum = 0;
};

// A currency; `Texturename` is the rich text put in front of an amount.
struct CoinConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    std::string Textname;
    std::string Texturename;
};

struct SkinConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    LifeState LIFESTATE{};
    LockState LOCKSTATE{};
    std::string Iapid;
};

// Something to buy. `Numid` is its number at the pay channel, `Pernumber` the stars in a pack.
struct IapProductConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    int Numid = 0;
    LifeState LIFESTATE{};
    IapProductType IAPPRODUCTTYPE{};
    bool Isbuy = false;
    std::string Pricetagid;
    int Pernumber = 0;
};

struct AchievementConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    LifeState LIFESTATE{};
    LockState LOCKSTATE{};
    int Unlocktimes = 0;
};

// Each `Rate...` is the number of times the item stands in that draw table; `Level` picks its star table.
struct ItemConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    LifeState LIFESTATE{};
    LockState LOCKSTATE{};
    int Unlocktimes = 0;
    bool Notice = false;
    int Level = 0;
    int Ratecombo = 0;
    float Combopercent = 0;
    int Ratemonster = 0;
    float Monsterpercent = 0;
    int Ratestone = 0;
    float Stonepercent = 0;
    int Ratestore = 0;
    float Storepercent = 0;
    int Ratechest = 0;
    float Chestpercent = 0;
    int Ratefresh = 0;
    float Freshpercent = 0;
    int Rategift = 0;
    float Giftpercent = 0;
    std::vector<std::string> Storepricetag;
};

// Read by position, so the rows keep their order. Times are in seconds.
struct MonsterConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    LifeState LIFESTATE{};
    LockState LOCKSTATE{};
    int Unlocktimes = 0;
    MonsterMoveType MONSTERMOVETYPE{};
    float Speed = 0;
    float Normaltime = 0;
    float Normaltimeoffset = 0;
    float Sleeptime = 0;
    float Sleeptimeoffset = 0;
    float Skillcd = 0;
    float Beforeskilltime = 0;
    bool Isbeforeskillmove = false;
    float Skilltime = 0;
    bool Isskillmove = false;
    float Afterskilltime = 0;
    bool Isafterskillmove = false;
    float Freshtargetsteptime = 0;
    std::string Movetermid;
};

// Read by position, so the rows keep their order.
struct RoleConfigData {
    int Index = 0;
    std::string Id;
    std::string Describe;
    LifeState LIFESTATE{};
    LockState LOCKSTATE{};
    int Adtimes = 0;
    std::string Iapproductid;
    int HP = 0;
    std::string Skillid;
    std::string Gfid;
    bool Gflock = false;
    std::string Bossspritename;
    float Attachitemoffy = 0;
    int Bombmaxnum = 0;
    std::string Nowskin;
    std::vector<std::string> Skinid;
};

// The diamonds that one cast of a skill costs. Read by position.
struct RoleSkillConfigData {
    int ID = 0;
    std::string Name;
    int Price = 0;
};

// What a level adds to its maze; the first row is level 1.
struct LevelDifficultyData {
    int Levelnum = 0;
    std::string Leveltype;
    int Monsternum = 0;
    int Eggnum = 0;
    int Ironblocknum = 0;
    int Speedupnum = 0;
    int Thornnum = 0;
    float Normallasttime = 0;
    float Sleeplasttime = 0;
    float Skillcdtime = 0;
};

// A phone whose screen has a notch. Sizes are in pixels.
struct IrregularScreenConfigData {
    std::string Deviceid;
    std::string Des;
    std::vector<std::string> Models;
    float Screenwidth = 0;
    float Screenheight = 0;
    int Upnotchsize = 0;
    NotchType NOTCHTYPE{};
    int Downnotchsize = 0;
};

}  // namespace Tessimar
