// libcurl, loaded the first time a request is made instead of with the program: with the TLS,
// Kerberos and directory libraries it brings, it is a quarter of what the program would load,
// and their start-up code cost every start (headless or not) about 12 ms whether or not a
// request was ever made.
#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
  CURLcode (*globalInit)(long flags) = nullptr;
  void (*globalCleanup)() = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;

  // Loaded and initialised once per process, from any thread; null when libcurl cannot be
  // loaded or initialised, with the reason in Error().
  static const CurlLibrary* Get();
  static const std::string& Error();
};

}  // namespace platform
