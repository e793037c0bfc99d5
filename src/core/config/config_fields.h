// How the table rows are stored.
#pragma once

#include "core/config/config_rows.h"
#include "core/json/record_json.h"

namespace Tessimar {

// Ties each stored key to a struct member by calling the visitor `field` once per column with the
// key and a reference to the member. The references are not const, so the same list can serve a
// visitor that fills a row and one that reads it. The type of the second argument selects the
// overload: this one takes the table around the rows, the others one row type each. The keys must
// match the shipped tables letter for letter; the three here keep their capitals, while row keys
// are all lower case. A new column needs both a member and a line here.
template <class Row>
void Fields(auto& field, ConfigTable<Row>& table) {
    field("SheetName", table.SheetName);
    field("WorksheetName", table.WorksheetName);
    field("dataArray", table.dataArray);
}

// versionid is text and versioncode a whole number; channellist holds several texts, nowchannel a
// single one.
void Fields(auto& field, VersionConfigData& row) {
    field("versionid", row.Versionid);
    field("versioncode", row.Versioncode);
    field("nowchannel", row.Nowchannel);
    field("channellist", row.Channellist);
}

void Fields(auto& field, DataFloatConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("data", row.Data);
}

// coinid takes the texts of CoinId, so "diamond" with a pricenum of 30 means 30 diamonds. The
// amount is an int and cannot hold a fraction.
void Fields(auto& field, PriceTagConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("coinid", row.Coinid);
    field("pricenum", row.Pricenum);
}

// textname and texturename are both strings, so swapping their members would compile without a
// word.
void Fields(auto& field, CoinConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("textname", row.Textname);
    field("texturename", row.Texturename);
}

void Fields(auto& field, SkinConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("lifestate", row.LIFESTATE);
    field("lockstate", row.LOCKSTATE);
    field("iapid", row.Iapid);
}

// Three members identify things here: id is text, numid a number, and pricetagid text, like the id
// of a price tag row rather than its index.
void Fields(auto& field, IapProductConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("numid", row.Numid);
    field("lifestate", row.LIFESTATE);
    field("iapproducttype", row.IAPPRODUCTTYPE);
    field("isbuy", row.Isbuy);
    field("pricetagid", row.Pricetagid);
    field("pernumber", row.Pernumber);
}

void Fields(auto& field, AchievementConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("lifestate", row.LIFESTATE);
    field("lockstate", row.LOCKSTATE);
    field("unlocktimes", row.Unlocktimes);
}

// From ratecombo to giftpercent the columns come in seven pairs, a whole-number rate and then a
// float percent. Keep each pair on the same word, as a rate bound to a neighbour's member would
// still compile.
void Fields(auto& field, ItemConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("lifestate", row.LIFESTATE);
    field("lockstate", row.LOCKSTATE);
    field("unlocktimes", row.Unlocktimes);
    field("notice", row.Notice);
    field("level", row.Level);
    field("ratecombo", row.Ratecombo);
    field("combopercent", row.Combopercent);
    field("ratemonster", row.Ratemonster);
    field("monsterpercent", row.Monsterpercent);
    field("ratestone", row.Ratestone);
    field("stonepercent", row.Stonepercent);
    field("ratestore", row.Ratestore);
    field("storepercent", row.Storepercent);
    field("ratechest", row.Ratechest);
    field("chestpercent", row.Chestpercent);
    field("ratefresh", row.Ratefresh);
    field("freshpercent", row.Freshpercent);
    field("rategift", row.Rategift);
    field("giftpercent", row.Giftpercent);
    field("storepricetag", row.Storepricetag);
}

// The skill has three phases, before, during and after, each with a time and a flag for moving.
// The normal and sleep times each have an offset column of their own.
void Fields(auto& field, MonsterConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("lifestate", row.LIFESTATE);
    field("lockstate", row.LOCKSTATE);
    field("unlocktimes", row.Unlocktimes);
    field("monstermovetype", row.MONSTERMOVETYPE);
    field("speed", row.Speed);
    field("normaltime", row.Normaltime);
    field("normaltimeoffset", row.Normaltimeoffset);
    field("sleeptime", row.Sleeptime);
    field("sleeptimeoffset", row.Sleeptimeoffset);
    field("skillcd", row.Skillcd);
    field("beforeskilltime", row.Beforeskilltime);
    field("isbeforeskillmove", row.Isbeforeskillmove);
    field("skilltime", row.Skilltime);
    field("isskillmove", row.Isskillmove);
    field("afterskilltime", row.Afterskilltime);
    field("isafterskillmove", row.Isafterskillmove);
    field("freshtargetsteptime", row.Freshtargetsteptime);
    field("movetermid", row.Movetermid);
}

// skinid is a list in spite of its singular name; nowskin is a single text.
void Fields(auto& field, RoleConfigData& row) {
    field("index", row.Index);
    field("id", row.Id);
    field("describe", row.Describe);
    field("lifestate", row.LIFESTATE);
    field("lockstate", row.LOCKSTATE);
    field("adtimes", row.Adtimes);
    field("iapproductid", row.Iapproductid);
    field("hp", row.HP);
    field("skillid", row.Skillid);
    field("gfid", row.Gfid);
    field("gflock", row.Gflock);
    field("bossspritename", row.Bossspritename);
    field("attachitemoffy", row.Attachitemoffy);
    field("bombmaxnum", row.Bombmaxnum);
    field("nowskin", row.Nowskin);
    field("skinid", row.Skinid);
}

// The id is a number here, not text as in the tables that also have an index column.
void Fields(auto& field, RoleSkillConfigData& row) {
    field("id", row.ID);
    field("name", row.Name);
    field("price", row.Price);
}

// leveltype is plain text, not an enum like monstermovetype, so the compiler knows no fixed set of
// values for it.
void Fields(auto& field, LevelDifficultyData& row) {
    field("levelnum", row.Levelnum);
    field("leveltype", row.Leveltype);
    field("monsternum", row.Monsternum);
    field("eggnum", row.Eggnum);
    field("ironblocknum", row.Ironblocknum);
    field("speedupnum", row.Speedupnum);
    field("thornnum", row.Thornnum);
    field("normallasttime", row.Normallasttime);
    field("sleeplasttime", row.Sleeplasttime);
    field("skillcdtime", row.Skillcdtime);
}

// The description key is "des" here, not "describe". The screen sizes are floats, the two notch
// sizes whole numbers.
void Fields(auto& field, IrregularScreenConfigData& row) {
    field("deviceid", row.Deviceid);
    field("des", row.Des);
    field("models", row.Models);
    field("screenwidth", row.Screenwidth);
    field("screenheight", row.Screenheight);
    field("upnotchsize", row.Upnotchsize);
    field("notchtype", row.NOTCHTYPE);
    field("downnotchsize", row.Downnotchsize);
}

}  // namespace Tessimar
