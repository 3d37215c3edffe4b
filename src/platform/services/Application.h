// What a script may ask of the application: to quit, to open a web page, its own identifier.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Application {
 public:
  // Only raises a flag; the frame loop ends the run at the end of the frame.
  static void Quit();
  static bool QuitRequested();
  static void ResetQuit();

  // Accepts only http:// and https:// addresses with a host and no spaces or control
  // characters; refuses anything else with a log line. Accepted addresses are recorded and
  // handed to the opener, if one is installed. True when accepted and not failed by the opener.
  static bool OpenURL(const std::string& url);
  static bool IsOpenableURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
  static void ClearOpenedURLs();
  // The desktop backend's way to show a page; it must never pass the address through a shell.
  // An empty function removes it.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);

  // The setting "packageIdentifier".
  static std::string PackageIdentifier();
};

}  // namespace platform
