// One row of the remote configuration: a key, its built-in default, and the field that it fills.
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

struct RemoteKey {
  /// Parses a value into its field. False, with the field untouched, if the game cannot use it.
  using Reader = std::function<bool(std::string_view text, Constant& constant)>;

  /// The field's type decides how the value is parsed.
  RemoteKey(std::string_view key, RemoteDefault fallback, int Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, float Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, bool Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, IdleCurrency Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, AnimalType Constant::*field);
  RemoteKey(std::string_view key, RemoteDefault fallback, std::vector<bool> Constant::*field);
  /// Names of foods, of which at least one must exist.
  RemoteKey(std::string_view key, RemoteDefault fallback,
            std::vector<std::string> Constant::*field);
  /// A key that is registered and never read.
  RemoteKey(std::string_view key, RemoteDefault fallback);

  /// A table must have as many rows as its default, unless `rowsNeeded` says otherwise.
  template <class Table>
  RemoteKey(std::string_view key, const Table& fallback, Table Constant::*field,
            std::size_t (*rowsNeeded)(const Constant&) = nullptr) requires requires {
    fallback.At(0);
  } : key(key), fallback(ToRecordJson(fallback)) {
    read = [=, defaultRows = RowCount(fallback)](std::string_view text, Constant& constant) {
      const auto table = FromRecordJson<Table>(text);
      if (!table || RowCount(*table) < (rowsNeeded ? rowsNeeded(constant) : defaultRows))
        return false;
      constant.*field = *table;
      return true;
    };
  }

  std::string_view key;
  RemoteDefault fallback;
  Reader read;

 private:
  static std::size_t RowCount(const auto& table) {
    const auto& [rows] = table;
    return rows.size();
  }
};

}  // namespace wrigglet
