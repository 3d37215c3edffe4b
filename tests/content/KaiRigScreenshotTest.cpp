// The Kai rig's moves as a player sees them, drawn by the software backend at the moment each
// shows best. With STRIKEBAR_DOCS_DIR set, the frames are written there for the README.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/KaiRigMatch.h"
#include "fighters/PlayerDefendDetector.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "skills/VeltoSkillObject.h"

namespace {

using kaitest::Match;

// Takes the match as it stands, without stepping it, so the picture shows the very frame the
// caller stopped on. The drawing runs on every test run; an empty directory variable counts as
// unset and only skips the file.
void Draw(Match& m, const std::string& docsName) {
  const int width = 960, height = 540;
  m.w.Input().SetScreenSize(width, height);
  platform::SoftwareRenderTarget target(platform::SpriteCatalogue::Global().Sprites(), width, height);
  target.Present(m.w.World().GetSystem<platform::RenderSystem>()->BuildDrawList());
  const char* dir = std::getenv("STRIKEBAR_DOCS_DIR");
  if (dir && *dir) {
    EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + docsName));
  }
}

// Steps until `moment` holds, at most 6 s of frames.
bool StepUntil(Match& m, const std::function<bool()>& moment) {
  // The moment is tested before each step, so one that already holds costs no frame.
  for (int i = 0; i < 360; ++i) {
    if (moment()) return true;
    m.w.Step();
  }
  // The loop tests before it steps, so the state after the 360th step is seen only here.
  return moment();
}

// Searches afresh on each call, since the beam appears some frames after the attack; null means no
// live beam. Destroyed roots can still be listed and are passed over.
game::VeltoSkillObject* Beam(Match& m) {
  for (platform::SceneObject* r : m.w.World().Roots())
    if (auto* b = r->GetComponentInChildren<game::VeltoSkillObject>(); b && !r->IsDestroyed()) return b;
  return nullptr;
}

TEST(KaiRigScreenshots, TheBeamMidGrowthWithItsEndPiece) {
  Match m("fighters/Kai", 2);
  ASSERT_TRUE(m.player && m.enemy);
  m.player->indexOfSkill = 2;
  m.player->Attack();
  ASSERT_TRUE(StepUntil(m, [&] { return Beam(m) && Beam(m)->currentSize > 6; }));
  Draw(m, "kit-kai-beam.png");
}

TEST(KaiRigScreenshots, TheTeleportDodgeOverALaser) {
  Match m("fighters/Zane", 1);
  ASSERT_TRUE(m.player && m.enemy);
  m.player->GetComponent<game::PlayerDefendDetector>()->percentUseSpecial = 1;
  m.enemy->indexOfSkill = 0;
  m.enemy->StartRoutine("Attack");
  ASSERT_TRUE(StepUntil(m, [&] { return m.State() == "TeleportDodge"; }));
  // The state starts the blink; the tag check below proves the picture still falls inside it.
  m.w.StepSeconds(0.3f);
  EXPECT_EQ(m.player->GetObject().tag, "Teleporting");
  Draw(m, "kit-kai-dodge.png");
}

TEST(KaiRigScreenshots, TheComboLoopInFrontOfTheEnemy) {
  Match m("fighters/Rook", 0);
  ASSERT_TRUE(m.player && m.enemy);
  m.player->indexOfSkill = 2;
  m.player->Attack();
  ASSERT_TRUE(StepUntil(m, [&] { return m.State() == "FlurryLoop"; }));
  m.w.StepSeconds(0.5f);
  // Still looping half a second in, so the picture shows neither the way in nor the way out.
  EXPECT_EQ(m.State(), "FlurryLoop");
  Draw(m, "kit-kai-combo.png");
}

TEST(KaiRigScreenshots, TheTeleportStrikeAndTheDash) {
  {
    // The inner scope ends this match and its world before the next is staged, as matches share
    // static state such as the exchange count.
    Match m("fighters/Sora", 3);
    ASSERT_TRUE(m.player && m.enemy);
    m.player->indexOfSkill = 1;
    m.player->Attack();
    // The fighter starts at x = -5, so passing 0 means it has left home for the enemy's side.
    ASSERT_TRUE(StepUntil(m, [&] { return m.player->GetTransform().Position().x > 0; }));
    m.w.StepSeconds(0.45f);
    Draw(m, "kit-kai-phase.png");
  }
  Match m("fighters/Tempest", 2);
  ASSERT_TRUE(m.player && m.enemy);
  m.player->indexOfSkill = 2;
  m.player->Attack();
  // Drawn on the first frame past 0, with no extra wait, to catch the dash under way.
  ASSERT_TRUE(StepUntil(m, [&] { return m.player->GetTransform().Position().x > 0; }));
  Draw(m, "kit-kai-dash.png");
}

}  // namespace
