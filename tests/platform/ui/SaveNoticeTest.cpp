// The failed-save notice: drawn over the UI of a loaded scene while saves fail, gone after one
// gets through.
#include "platform/ui/SaveNotice.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

const DrawCommand* FindNotice(const DrawList& list) {
  for (const DrawCommand& c : list.commands) {
    if (c.kind == DrawCommand::Kind::Text && c.text == SaveNotice::TEXT) return &c;
  }
  return nullptr;
}

TEST(SaveNotice, ShownInACornerOverTheGameWhileSavesFail) {
  test::TestWorld tw;
  tw.LoadScene("match");
  tw.Step(5);
  testsupport::TempFolder dir;
  PreferenceStore store(dir.File("prefs"));
  Prefs::Use(&store);
  RenderSystem& render = *tw.World().GetSystem<RenderSystem>();
  EXPECT_EQ(FindNotice(render.BuildDrawList()), nullptr);

  AtomicFile::InjectWriteError(ENOSPC);
  EXPECT_FALSE(Prefs::Save());
  AtomicFile::InjectWriteError(0);
  tw.Step(1);
  const DrawList& list = render.BuildDrawList();
  const DrawCommand* notice = FindNotice(list);
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->center.x, list.width * 0.6f) << "right side";
  EXPECT_LT(notice->center.y, list.height * 0.2f) << "bottom";
  EXPECT_LE(notice->center.x + notice->size.x / 2, static_cast<float>(list.width));
  // The last layer while no ad is up (a match in play hides the banner): nothing covers it.
  EXPECT_EQ(notice, &list.commands.back());

  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(FindNotice(render.BuildDrawList()), nullptr) << "gone after a save that succeeds";
  Prefs::Use(&tw.Prefs());
}

}  // namespace
