// The atlas kept between runs: read back exactly as written, never used when damaged or made for
// something else, and made again (and the file replaced) when it cannot be used.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "platform/prefs/TempFolder.h"
#include "platform/render/sdl/AtlasCache.h"
#include "platform/render/sdl/AtlasJob.h"
#include "platform/render/sdl/AtlasLayout.h"

using namespace platform;
using testsupport::TempFolder;

namespace {

// Checks that an atlas of sprite pictures survives a trip through its file, and that an unusable
// file is refused. One helper lists sprites of varied shapes, another draws them into a layout,
// and a third compares two layouts pixel by pixel and entry by entry. Tests of the cache call its
// read, write and key functions directly; the last test runs whole jobs against one file. The
// order of the sprites matters, because tests pick some of them by index or as the last entry.
std::vector<SpriteDesc> CacheSprites() {
  std::vector<SpriteDesc> sprites;
  SpriteShape shapes[] = {SpriteShape::Circle, SpriteShape::RoundedBox, SpriteShape::Star, SpriteShape::Gradient};
  for (int i = 0; i < 4; ++i) {
    SpriteDesc d;
    d.name = "shape" + std::to_string(i);
    d.shape = shapes[i];
    d.width = 40 + 10 * i;
    d.height = 30 + 7 * i;
    d.fill = {0.2f * static_cast<float>(i), 0.5f, 1, 1};
    d.cornerRadius = 6;
    sprites.push_back(d);
  }
  // Comes fifth, so the key test reaches it as index 4.
  SpriteDesc word;
  word.name = "word";
  word.shape = SpriteShape::Word;
  word.text = "GO";
  word.width = 80;
  word.height = 40;
  word.fontSize = 32;
  sprites.push_back(word);
  SpriteDesc plain;  // opaque and white: the drawer's shortcuts read that from the atlas
  plain.name = "plain";
  plain.shape = SpriteShape::Box;
  plain.width = 12;
  plain.height = 12;
  plain.fill = {1, 1, 1, 1};
  sprites.push_back(plain);
  // Has to stay last: tests take the final entry to be the hard-edged one.
  SpriteDesc rect = plain;  // drawn as a filled quad: the atlas must say so after a reload too
  rect.name = "rect";
  rect.shape = SpriteShape::Rect;
  sprites.push_back(rect);
  return sprites;
}

AtlasLayout MadeFresh(const std::vector<SpriteDesc>& sprites, int pageSize = 256) {
  TextRenderer text;
  return AtlasJob(sprites, text, TextRenderer::DefaultFont(), "", pageSize).Take();
}

// The sizes and counts are asserted before anything is indexed, so layouts of different length
// stop the comparison instead of reading past the end. A failed assert leaves only this helper,
// and the calling test carries on.
void ExpectSameLayout(const AtlasLayout& a, const AtlasLayout& b) {
  EXPECT_EQ(a.pageSize, b.pageSize);
  ASSERT_EQ(a.pages.size(), b.pages.size());
  for (size_t p = 0; p < a.pages.size(); ++p) {
    const SDL_Surface* x = a.pages[p].get();
    const SDL_Surface* y = b.pages[p].get();
    ASSERT_EQ(x->w, y->w);
    ASSERT_EQ(x->h, y->h);
    EXPECT_EQ(y->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    // Rows are compared one at a time over their visible 4 bytes per pixel, because a surface's
    // pitch may be wider than that and the padding holds no defined content.
    for (int row = 0; row < x->h; ++row)
      ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(x->pixels) + row * x->pitch,
                            static_cast<const uint8_t*>(y->pixels) + row * y->pitch, static_cast<size_t>(x->w) * 4),
                0)
          << "page " << p << " row " << row;
  }
  ASSERT_EQ(a.entries.size(), b.entries.size());
  for (size_t i = 0; i < a.entries.size(); ++i) {
    EXPECT_EQ(a.entries[i].name, b.entries[i].name);
    EXPECT_EQ(a.entries[i].page, b.entries[i].page);
    EXPECT_TRUE(SDL_RectEquals(&a.entries[i].rect, &b.entries[i].rect)) << a.entries[i].name;
    // These flags are stored apart from the pixels, so equal pictures do not prove that they came
    // back.
    EXPECT_EQ(a.entries[i].opaque, b.entries[i].opaque) << a.entries[i].name;
    EXPECT_EQ(a.entries[i].white, b.entries[i].white) << a.entries[i].name;
    EXPECT_EQ(a.entries[i].hardEdged, b.entries[i].hardEdged) << a.entries[i].name;
  }
}

}  // namespace

TEST(AtlasCache, ReadsBackWhatWasWritten) {
  TempFolder tmp;
  std::vector<SpriteDesc> sprites = CacheSprites();
  AtlasLayout made = MadeFresh(sprites, 64);  // small pages, so there are several
  // These asserts guard the test itself: with a single page, or with no entry marked hard-edged,
  // losing the page numbers or that flag would go unnoticed.
  ASSERT_GT(made.pages.size(), 1u);
  ASSERT_EQ(made.entries.size(), sprites.size());
  ASSERT_TRUE(made.entries.back().hardEdged);
  ASSERT_TRUE(AtlasCache::Write(tmp.File("atlas"), 42, made));
  std::optional<AtlasLayout> read = AtlasCache::Read(tmp.File("atlas"), 42);
  ASSERT_TRUE(read);
  ExpectSameLayout(made, *read);
  // The file is intact here, and only the key asked for differs from the 42 it was written with.
  EXPECT_FALSE(AtlasCache::Read(tmp.File("atlas"), 43));  // made for something else
  EXPECT_FALSE(AtlasCache::Read(tmp.File("none"), 42));
}

TEST(AtlasCache, ADamagedFileIsNeverUsed) {
  TempFolder tmp;
  AtlasLayout made = MadeFresh(CacheSprites());
  ASSERT_TRUE(AtlasCache::Write(tmp.File("good"), 7, made));
  const std::string good = TempFolder::Read(tmp.File("good"));
  // Makes sure that the fixed offsets used below fall inside the file.
  ASSERT_GT(good.size(), 100u);
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  // The offsets follow the file's layout: a 32 byte header with the contents hash at 16 and the
  // size at 24, and a last entry whose name ends 25 bytes before the end of the file. A change to
  // the format has to move them, or the cases would damage something other than what they say.
  const Case cases[] = {
      {"empty", [](std::string& f) { f.clear(); }},
      {"only the header", [](std::string& f) { f.resize(32); }},
      {"cut short by a byte", [](std::string& f) { f.pop_back(); }},
      {"cut in the middle of a page", [](std::string& f) { f.resize(f.size() / 2); }},
      {"a byte more", [](std::string& f) { f.push_back('x'); }},
      {"another magic", [](std::string& f) { f[3] = 'X'; }},
      {"a pixel changed", [](std::string& f) { f[f.size() / 2] ^= 0x10; }},
      {"the last name changed", [](std::string& f) { f[f.size() - 25] ^= 0x01; }},
      {"the last flags changed", [](std::string& f) { f[f.size() - 4] ^= 0x01; }},
      {"the size field says more", [](std::string& f) { f[24] = static_cast<char>(f[24] + 1); }},
      {"the contents hash changed", [](std::string& f) { f[16] ^= 0x01; }},
  };
  for (const Case& c : cases) {
    // Every case starts from an undamaged copy, so a refusal is due to that one change.
    std::string bad = good;
    c.damage(bad);
    TempFolder::Write(tmp.File("bad"), bad);
    EXPECT_FALSE(AtlasCache::Read(tmp.File("bad"), 7)) << c.what;
  }
  // Not a file at all: read without blocking, and not used.
  ASSERT_EQ(::mkfifo(tmp.File("fifo").c_str(), 0600), 0);
  // Opening a pipe for plain reading waits until someone writes to it, and nobody does here, so a
  // reader that did not guard against this would hang the test.
  EXPECT_FALSE(AtlasCache::Read(tmp.File("fifo"), 7));
  std::filesystem::create_directory(tmp.File("folder"));
  EXPECT_FALSE(AtlasCache::Read(tmp.File("folder"), 7));
  EXPECT_FALSE(AtlasCache::Write(tmp.File("folder"), 7, made));  // nor replaced
  EXPECT_TRUE(std::filesystem::is_directory(tmp.File("folder")));
}

// A hash over the contents cannot tell a file written with a wrong count from a good one; the
// reader's own bounds checks must.
TEST(AtlasCache, CountsPastTheEndAreRefusedEvenWhenTheHashAgrees) {
  TempFolder tmp;
  AtlasLayout made = MadeFresh(CacheSprites());
  // A page w pixels wide has columns 0 to w - 1, so a rectangle starting at w lies wholly outside.
  made.entries.back().rect.x = made.pages[0]->w;  // outside its page
  // Write hashes the layout as it is given, so the file agrees with its own hash and only the
  // check of the rectangle can refuse it.
  ASSERT_TRUE(AtlasCache::Write(tmp.File("atlas"), 1, made));
  EXPECT_FALSE(AtlasCache::Read(tmp.File("atlas"), 1));
  // Puts the rectangle back inside, which leaves the page number as the only thing wrong.
  made.entries.back().rect.x = 0;
  made.entries.back().page = 5;  // no such page
  ASSERT_TRUE(AtlasCache::Write(tmp.File("atlas"), 1, made));
  EXPECT_FALSE(AtlasCache::Read(tmp.File("atlas"), 1));
}

// A key that missed one of these inputs would let an outdated atlas pass as current. Equal input
// must also give an equal key, or the file would never be used again.
TEST(AtlasCache, TheKeyFollowsWhatThePicturesAreMadeFrom) {
  std::vector<SpriteDesc> sprites = CacheSprites();
  const std::string font = TextRenderer::DefaultFont();
  uint64_t key = AtlasCache::Key(sprites, font, 2048);
  EXPECT_EQ(AtlasCache::Key(sprites, font, 2048), key);
  struct Case {
    const char* what;
    std::function<void(std::vector<SpriteDesc>&)> change;
  };
  // Each change touches a value that shows in its picture: index 1 is the rounded box, whose
  // corner goes from 6 to 7, and index 4 is the word, whose font size goes from 32 to 31.
  const Case cases[] = {
      {"a name", [](auto& s) { s[0].name += "x"; }},
      {"a size", [](auto& s) { s[1].width += 1; }},
      {"a colour", [](auto& s) { s[2].fill.g = 0.25f; }},
      {"a corner", [](auto& s) { s[1].cornerRadius = 7; }},
      {"a word's text", [](auto& s) { s[4].text = "GO!"; }},
      {"a word's size", [](auto& s) { s[4].fontSize = 31; }},
      {"one sprite more", [](auto& s) { s.push_back(s[0]); }},
  };
  for (const Case& c : cases) {
    std::vector<SpriteDesc> changed = sprites;
    c.change(changed);
    EXPECT_NE(AtlasCache::Key(changed, font, 2048), key) << c.what;
  }
  EXPECT_NE(AtlasCache::Key(sprites, font, 1024), key);
}

TEST(AtlasJob, MakesThePicturesAgainAndReplacesAFileItCannotUse) {
  TempFolder tmp;
  std::vector<SpriteDesc> sprites = CacheSprites();
  AtlasLayout fresh = MadeFresh(sprites, 2048);
  const std::string file = tmp.File("cache/sprite-atlas");
  // Acts like a fresh start of the program: the text renderer and the job are new each time, so
  // only the file carries anything from one run to the next.
  auto run = [&](bool& fromCache) {
    TextRenderer text;
    AtlasJob job(sprites, text, TextRenderer::DefaultFont(), file, 2048);
    AtlasLayout layout = job.Take();
    fromCache = job.FromCache();
    return layout;
  };
  // Starts as true so that the false expected after the first run must have come from the job.
  bool fromCache = true;
  ExpectSameLayout(fresh, run(fromCache));  // no file yet: made, and kept
  EXPECT_FALSE(fromCache);
  ExpectSameLayout(fresh, run(fromCache));
  EXPECT_TRUE(fromCache);

  std::string damaged = TempFolder::Read(file);
  // Flips one bit a third of the way in; the length stays the same, so the size alone cannot give
  // the damage away.
  damaged[damaged.size() / 3] ^= 0x40;
  TempFolder::Write(file, damaged);
  ExpectSameLayout(fresh, run(fromCache));  // the same picture, made again
  EXPECT_FALSE(fromCache);
  ExpectSameLayout(fresh, run(fromCache));  // and the file is whole again
  EXPECT_TRUE(fromCache);
  // No partly written file, named after this process, may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(file + ".part" + std::to_string(::getpid())));
}
