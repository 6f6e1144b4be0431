// The JSON form of the remote tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/records.h"

namespace wrigglet {

template <class Table>
std::string ToRecordJson(const Table& table);

/// Members that a record lacks read as zero and unknown ones are ignored. Yields nothing when the
/// text is not such a table, or holds a number that does not fit its field.
template <class Table>
std::optional<Table> FromRecordJson(std::string_view text);

}  // namespace wrigglet
