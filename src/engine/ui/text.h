// Words in their node's rectangle, centred from top to bottom and never larger than it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace wrigglet {

struct TextLayout;

class Text : public Widget {
 public:
  Text();
  ~Text() override;

  /// UTF-8, in which `<link="id">words</link>` marks a link.
  std::string text;
  Color color = kWhite;
  TextStyle style;

  void SetText(std::string words) { text = std::move(words); }

  /// The id of the link at a point of the screen, in pixels. This loads the font.
  std::optional<std::string> LinkAt(Vec2 screen) const;

  void Paint(Brush& brush, const Appearance& appearance) const override;

 private:
  struct Setting;

  const TextLayout& LayOut(Vec2 box) const;

  mutable std::unique_ptr<Setting> setting_;
};

}  // namespace wrigglet
