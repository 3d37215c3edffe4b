// How the widgets' word-valued fields read from scene files: text alignment and fill method.
#pragma once

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/render/DrawList.h"

namespace platform {

// Maps the words of scene files to text alignments and fill methods by exact, case-sensitive
// comparison. Each reader sets its output only for a word it knows; otherwise it leaves the output
// as it was and reports the accepted words through the load context.
template <>
struct FieldTraits<TextAlign> {
  static std::string Name() { return "alignment"; }
  static void Read(TextAlign& out, const nlohmann::json& j, LoadContext& ctx) {
    std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "left") out = TextAlign::Left;
    else if (s == "center") out = TextAlign::Center;
    else if (s == "right") out = TextAlign::Right;
    else ctx.Fail("\"left\", \"center\" or \"right\"");
  }
};

// The word and the enumerator differ in one case here: "radial" selects Radial360.
template <>
struct FieldTraits<FillMethod> {
  static std::string Name() { return "fill method"; }
  static void Read(FillMethod& out, const nlohmann::json& j, LoadContext& ctx) {
    std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "none") out = FillMethod::None;
    else if (s == "horizontal") out = FillMethod::Horizontal;
    else if (s == "vertical") out = FillMethod::Vertical;
    else if (s == "radial") out = FillMethod::Radial360;
    else ctx.Fail("\"none\", \"horizontal\", \"vertical\" or \"radial\"");
  }
};

}  // namespace platform
