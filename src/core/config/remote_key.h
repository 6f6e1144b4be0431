// One row of the remote configuration: a key, its built-in default, the values that make sense for
// it, and the field that it fills.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/record_json.h"
#include "core/constant.h"
#include "services/remote_config.h"

namespace wrigglet {

/// The values of a number that the game can use. The upper end is always allowed; the lower one
/// only when it is `From`, not `Above`.
struct Sane {
  double low = 0;
  double most = 0;
  bool isLowAllowed = true;

  bool Holds(double value) const {
    return (isLowAllowed ? value >= low : value > low) && value <= most;
  }
  /// "from 1 to 300", "above 0 and at most 300".
  std::string Text() const;
};

constexpr Sane From(double least, double most) { return {least, most, true}; }
constexpr Sane Above(double low, double most) { return {low, most, false}; }

/// Whether every number in a table's rows is one that the game can use. Each row type has its
/// ranges beside the keys of its tables.
bool IsSane(const DefaultEnvCostList& table);
bool IsSane(const HungerDetailsList& table);
bool IsSane(const AnimalEarningList& table);
bool IsSane(const FruitEarningList& table);
bool IsSane(const UpgradeButtonDataList& table);

struct RemoteKey {
  /// Parses a value into its field. False, with the field untouched, if the game cannot use it.
  using Reader = std::function<bool(std::string_view text, Constant& constant)>;

  /// The field's type decides how the value is parsed; a number must lie within `sane`.
  RemoteKey(std::string_view key, RemoteDefault fallback, int Constant::*field, Sane sane);
  RemoteKey(std::string_view key, RemoteDefault fallback, float Constant::*field, Sane sane);
  RemoteKey(std::string_view key, RemoteDefault fallback, IdleCurrency Constant::*field, Sane sane);
  RemoteKey(std::string_view key, RemoteDefault fallback, bool Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, AnimalType Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, std::vector<bool> Constant::*field);
  /// Names of foods, of which at least one must exist.
  RemoteKey(std::string_view key, RemoteDefault fallback,
            std::vector<std::string> Constant::*field);
  /// A key that is registered and never read.
  RemoteKey(std::string_view key, RemoteDefault fallback);

  /// A table must have as many rows as its default, unless `rowsNeeded` says otherwise, and every
  /// row must be sane.
  template <class Table>
  RemoteKey(std::string_view key, const Table& fallback, Table Constant::*field,
            std::size_t (*rowsNeeded)(const Constant&) = nullptr) requires requires {
    fallback.At(0);
  } : key(key), fallback(ToRecordJson(fallback)) {
    read = [=, defaultRows = RowCount(fallback)](std::string_view text, Constant& constant) {
      const auto table = FromRecordJson<Table>(text);
      if (!table || !IsSane(*table) ||
          RowCount(*table) < (rowsNeeded ? rowsNeeded(constant) : defaultRows)) {
        return false;
      }
      constant.*field = *table;
      return true;
    };
  }

  std::string_view key;
  RemoteDefault fallback;
  Reader read;
  /// What a usable value looks like, for the warning about one that is not; may be empty.
  std::string expected;

 private:
  static std::size_t RowCount(const auto& table) {
    const auto& [rows] = table;
    return rows.size();
  }
};

}  // namespace wrigglet
