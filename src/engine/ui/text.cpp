/*
 * Draws a text and finds the links in it, both from one cached layout. `LayOut` makes the layout
 * anew only when the words, style or box differ from those it was made from.
 */
#include "engine/ui/text.h"

#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_layout.h"
#include "engine/world/world.h"

namespace wrigglet {

/// The last layout, and what it was made from.
struct Text::Setting {
  std::string text;
  TextStyle style;
  Vec2 box;
  TextLayout layout;
};

Text::Text() = default;
Text::~Text() = default;

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
  // The node needs a `RectTransform` of its own here, while `Paint` takes the size it is given.
  const TextLayout& layout = LayOut(GetNode().Get<RectTransform>()->Size());
  const Vec2 point = GetNode().Global().Unapply(Canvas::FromScreen(screen));
  for (const TextLayout::Letter& letter : layout.letters) {
    // A little is added all round, which also closes the gaps between letters.
    constexpr float kSlack = 0.25F;
    const Vec2 ems = (point - letter.pen) / layout.size;
    const bool hit = ems.x >= -kSlack && ems.x <= letter.glyph.advance + kSlack &&
                     ems.y >= -kSlack && ems.y <= Font::kCapHeight + kSlack;
    // A plain letter does not end the search, since its slack may overlap a link's letter beside
    // it.
    if (hit && letter.link != TextLayout::kNoLink) return layout.links[letter.link];
  }
  return std::nullopt;
}

void Text::Paint(Brush& brush, const Appearance& appearance) const {
  if (text.empty() || color.a <= 0) return;
  brush.PaintText({appearance.drawn, appearance.size, color, appearance.tint},
                  LayOut(appearance.size), style);
}

const TextLayout& Text::LayOut(Vec2 box) const {
  // The fields are public and may change without a call, so the inputs themselves are compared.
  if (!setting_ || setting_->text != text || setting_->style != style || setting_->box != box) {
    Font& font = World::Current().Service<Font>();
    setting_ =
        std::make_unique<Setting>(Setting{text, style, box, LayOutText(font, text, style, box)});
  }
  return setting_->layout;
}

}  // namespace wrigglet
