// Quit flag, guarded URL opening and the package identifier.
#include "platform/services/Application.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

// Holds the application's process-wide state in one static that State() hands out: a quit flag,
// the list of accepted URLs and the installed opener. OpenURL passes an address through
// IsOpenableURL, which checks its characters, then its scheme, then that a host is left, before
// recording it, logging it and calling the opener. The quit flag stays raised until ResetQuit
// lowers it. Nothing here locks the state.
struct AppState {
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  std::function<bool(const std::string&)> opener;
};

AppState& State() {
  static AppState state;
  return state;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The host of "user@host:port", which the part before the first '/', '?' or '#' holds.
std::string HostOf(const std::string& url, size_t afterScheme) {
  size_t end = url.find_first_of("/?#", afterScheme);
  size_t length = end == std::string::npos ? end : end - afterScheme;
  std::string authority = url.substr(afterScheme, length);
  size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  return authority.substr(0, authority.find(':'));
}

// Control characters would otherwise reach the log file raw.
std::string Printable(const std::string& text) {
  std::string out;
  // Unsigned, so bytes of 0x80 and above, as in UTF-8 text, don't compare as negative and are
  // copied unchanged.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      static const char* HEX = "0123456789abcdef";
      out += "\\x";
      out += HEX[c >> 4];
      out += HEX[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ResetQuit() { State().quitRequested = false; }

bool Application::IsOpenableURL(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  size_t afterScheme = 0;
  if (StartsWithNoCase(url, "https://")) {
    afterScheme = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    afterScheme = 7;
  } else {
    return false;
  }
  return !HostOf(url, afterScheme).empty();
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    // A refused address may hold control characters, hence Printable; an accepted one has passed
    // the character check and is logged as it is.
    Log::Warning("Application: refused to open \"" + Printable(url) +
                 "\": only http:// and https:// addresses with a host and no spaces are opened");
    return false;
  }
  AppState& s = State();
  // Recorded before the opener runs, so an address stays listed even when opening it fails.
  s.openedUrls.push_back(url);
  Log::Info("Application: open URL " + url);
  if (s.opener && !s.opener(url)) {
    Log::Warning("Application: the system could not open " + url);
    return false;
  }
  return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }
void Application::ClearOpenedURLs() { State().openedUrls.clear(); }

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  State().opener = std::move(opener);
}

std::string Application::PackageIdentifier() {
  return Settings::Current().GetString("packageIdentifier", "");
}

}  // namespace platform
