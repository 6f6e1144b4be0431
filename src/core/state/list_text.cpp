/*
 * Turns lists into comma-separated text and back. The typed functions supply the parser or writer
 * for one item; ParseList and Joined walk the list, and must agree on the separator and on empty
 * text standing for an empty list.
 */
#include "core/state/list_text.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace wrigglet {
namespace {

template <class Item>
std::optional<std::vector<Item>> ParseList(std::string_view text,
                                           std::optional<Item> (*parse)(std::string_view)) {
  std::vector<Item> list;
  if (text.empty()) return list;
  for (const std::string_view piece : Split(text, ',')) {
    const std::optional<Item> item = parse(piece);
    // One bad item rejects the whole list: if "x" does not parse, "3,x,5" gives nothing, not {3,
    // 5} with 5 moved to another index.
    if (!item) return std::nullopt;
    list.push_back(*item);
  }
  return list;
}

template <class Item>
std::string Joined(const std::vector<Item>& list, auto write) {
  std::string text;
  for (const Item item : list) {
    // This tests the text, not the position, so a first item written as nothing would lose its
    // comma.
    if (!text.empty()) text += ',';
    text += write(item);
  }
  return text;
}

}  // namespace

std::optional<std::vector<int>> DataSplitInt(std::string_view text) {
  return ParseList(text, ParseInt);
}

std::optional<std::vector<float>> DataSplitFloat(std::string_view text) {
  return ParseList(text, ParseFloat);
}

std::optional<std::vector<AnimalType>> DataSplitAnimal(std::string_view text) {
  return ParseList(text, AnimalNamed);
}

std::vector<bool> DataSplitBool(std::string_view text) {
  // This parser never fails, so the optional is always filled. Naming bool spares Item from
  // deduction, which a lambda would defeat.
  return *ParseList<bool>(text, [](std::string_view item) { return std::optional(item != "0"); });
}

std::string ParsedDataInt(const std::vector<int>& list) {
  return Joined(list, [](int item) { return fmt::to_string(item); });
}

std::string ParsedDataFloat(const std::vector<float>& list) {
  return Joined(list, [](float item) { return fmt::to_string(item); });
}

std::string ParsedDataAnimal(const std::vector<AnimalType>& list) {
  return Joined(list, [](AnimalType item) { return NameOf(item); });
}

std::string ParsedDataBool(const std::vector<bool>& list) {
  return Joined(list, [](bool item) { return item ? '1' : '0'; });
}

}  // namespace wrigglet
