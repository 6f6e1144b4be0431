// Opens web pages in the player's browser. Reach it as `World::Current().Service<Links>()`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wrigglet {

class Links {
 public:
  using Browser = std::function<void(const std::string& address)>;

  /// Without a browser, links are only remembered.
  void Attach(Browser browser) { browser_ = std::move(browser); }

  /// Opens an http or https address. An empty one does nothing; any other gets a warning.
  void Open(std::string_view address);
  /// The latest addresses opened, oldest first.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  Browser browser_;
  std::vector<std::string> opened_;
};

/// The device's own browser.
void OpenInSystemBrowser(const std::string& address);

}  // namespace wrigglet
