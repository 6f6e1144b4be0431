// Any text as the settings file, and the store link that it may set.
#include "engine/platform/links.h"
#include "fuzz/harness.h"
#include "services/service_settings.h"

namespace wrigglet {

void Fuzz(std::string_view input) {
  ServiceSettings settings;
  settings.Override(ScratchFile("settings.json", input));

  Links links;
  links.Attach([](const std::string& link) {
    Require(link.find_first_of(std::string_view(" \n\0", 3)) == std::string::npos,
            "a link that opens is one word");
  });
  links.Open(settings.storeLink);
}

}  // namespace wrigglet
