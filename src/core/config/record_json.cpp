/*
 * Names the JSON members of the remote tables and their rows, and builds the generic codec for the
 * five table types. One Members function serves both directions: Written passes it a callback that
 * copies fields out, Read one that fills them in. The templates are defined here, so other sources
 * can convert only the tables listed at the end.
 */
#include "core/config/record_json.h"

#include "core/config/record_codec.h"

namespace wrigglet {

// The reference is mutable because Read fills the row through it, while Written passes its own
// copy. The quoted name is the JSON key: if it changes, Read skips the old member and the field
// keeps its default.
void Members(DefaultEnvCost& row, auto member) {
  member("envInx", row.envInx);
  member("cost", row.cost);
  member("costMultiplier", row.costMultiplier);
}
void Members(HungerDetails& row, auto member) {
  member("baseTime", row.baseTime);
  member("multiplier", row.multiplier);
  member("tappedInx", row.tappedInx);
}
// The codec writes the type as a number and, on reading, rejects one for which NameOf has no name.
void Members(AnimalEarning& row, auto member) {
  member("animalType", row.animalType);
  member("earning", row.earning);
  member("multiplier", row.multiplier);
}
void Members(FruitEarning& row, auto member) {
  member("fruitType", row.fruitType);
  member("earning", row.earning);
  member("multiplier", row.multiplier);
}
void Members(UpgradeButtonData& row, auto member) {
  member("envInx", row.envInx);
  member("maxTap", row.maxTap);
  member("prestigeMultiplier", row.prestigeMultiplier);
}
void Members(DefaultEnvCostList& table, auto member) { member("Costs", table.Costs); }
void Members(HungerDetailsList& table, auto member) { member("HungerTimes", table.HungerTimes); }
void Members(AnimalEarningList& table, auto member) {
  member("AnimalEarnings", table.AnimalEarnings);
}
void Members(FruitEarningList& table, auto member) { member("FruitEarnings", table.FruitEarnings); }
void Members(UpgradeButtonDataList& table, auto member) {
  member("UpgradeButtons", table.UpgradeButtons);
}

template <class Table>
std::string ToRecordJson(const Table& table) {
  return record_codec::Written(table).dump();
}

template <class Table>
std::optional<Table> FromRecordJson(std::string_view text) {
  return record_codec::Parse<Table>(text);
}

// A new table needs a line in both groups, or its callers will not link.
template std::string ToRecordJson(const DefaultEnvCostList&);
template std::string ToRecordJson(const HungerDetailsList&);
template std::string ToRecordJson(const AnimalEarningList&);
template std::string ToRecordJson(const FruitEarningList&);
template std::string ToRecordJson(const UpgradeButtonDataList&);
template std::optional<DefaultEnvCostList> FromRecordJson(std::string_view);
template std::optional<HungerDetailsList> FromRecordJson(std::string_view);
template std::optional<AnimalEarningList> FromRecordJson(std::string_view);
template std::optional<FruitEarningList> FromRecordJson(std::string_view);
template std::optional<UpgradeButtonDataList> FromRecordJson(std::string_view);

}  // namespace wrigglet
