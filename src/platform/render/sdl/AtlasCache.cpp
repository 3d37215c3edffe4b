// File layout (little-endian): "SBATLAS2", key, contents hash, contents size (8 bytes each),
// then the contents: page size, page count, each page's width, height and RGBA32 rows, entry
// count, each entry's name length, name, page, x, y, width, height and flags (1 opaque, 2 white,
// 4 hard-edged;
// 4 bytes each but the name).
#include "platform/render/sdl/AtlasCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Keeps a finished sprite atlas in a file and loads it back as long as nothing it was drawn from
// has changed. Key condenses those inputs into one number; Pack lays out the contents behind a
// header holding that number, and WritePacked completes the header and puts the file in place.
// Read checks the header and the contents hash before it parses, and returns nothing at the first
// mismatch, so a caller never gets a partial layout. Pack and Read must keep the same field order.
constexpr char MAGIC[8] = {'S', 'B', 'A', 'T', 'L', 'A', 'S', '2'};
// Four fields of 8 bytes: the magic at 0, the key at 8, the contents hash at 16 and the contents
// size at 24.
constexpr size_t HEADER = 32;
constexpr uint32_t MAX_SIDE = 16384;
constexpr size_t MAX_FILE = size_t{256} << 20;

// 64-bit words mixed by multiplication: fast enough for the pages' megabytes each start.
struct Hasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  // Takes whole 8-byte words, then the 0 to 7 bytes left over with their count in the top byte.
  // Eleven bytes make one word and a tail of three; the count keeps a tail apart from the same one
  // with a zero byte added. Words are copied with memcpy because the data need not be aligned.
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      Mix(w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    Mix(tail ^ (static_cast<uint64_t>(size) << 56));
  }
  // Hashes the raw bytes of the object, so T must be plain data: padding or a pointer inside it
  // could make equal values hash differently.
  template <typename T> void Value(const T& v) { Add(&v, sizeof v); }
  void Text(const std::string& s) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" give different input.
    Value(s.size());
    Add(s.data(), s.size());
  }
  void Mix(uint64_t w) {
    h ^= w * 0xFF51AFD7ED558CCDull;
    // Multiplication carries changes only towards the higher bits; the rotation brings them back
    // down for the next round.
    h = (h << 31 | h >> 33) * 0xC4CEB9FE1A85EC53ull;
  }
};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put64(uint8_t* at, uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t Get64(const uint8_t* at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(at[i]) << (8 * i);
  return v;
}

// Reads the contents front to back; every read is checked against the end.
struct Reader {
  const uint8_t* p;
  const uint8_t* end;
  // Once false it stays false, so a caller may read several values and test once. A failed U32
  // gives 0 and does not move p.
  bool ok = true;
  uint32_t U32() {
    if (end - p < 4) return ok = false, 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    p += 4;
    return v;
  }
  int I32() { return static_cast<int>(U32()); }
  const uint8_t* Bytes(size_t n) {
    // Compares with the bytes left instead of forming p + n, which for a large n would point past
    // the buffer.
    if (static_cast<size_t>(end - p) < n) return ok = false, nullptr;
    const uint8_t* at = p;
    p += n;
    return at;
  }
};

// Only a regular file of a sane size, opened without waiting (a FIFO put there must not hold up
// the start).
// Read into memory that is not cleared first: every byte of it is written by the read.
struct FileBytes {
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;
};
bool ReadRegularFile(const std::string& path, FileBytes& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  // Asks the open descriptor and not the path, so the checks hold for the very file that is read.
  // The lower limit guarantees a full header to the caller.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(HEADER) &&
            st.st_size <= static_cast<off_t>(MAX_FILE);
  if (ok) {
    out.size = static_cast<size_t>(st.st_size);
    out.data.reset(new uint8_t[out.size]);
    size_t done = 0;
    // read may deliver less than asked for, so it is repeated until the buffer is full. An
    // interrupted call is tried again; a result of 0 means the file became shorter after its size
    // was taken, and counts as failure.
    while (ok && done < out.size) {
      ssize_t got = ::read(fd, out.data.get() + done, out.size - done);
      if (got < 0 && errno == EINTR) continue;
      ok = got > 0;
      if (ok) done += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  return ok;
}

// A file that cannot be opened yields no bytes and so the hash of empty contents; Key still gets a
// value.
uint64_t FileHash(const std::string& path) {
  Hasher h;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  h.Add(bytes.data(), bytes.size());
  return h.h;
}

}  // namespace

// The order of the sprites counts as well as their values. A new SpriteDesc field that affects the
// drawing must be added here, or an old file would still match after that field changes. Fields
// are hashed one by one because the struct holds strings, whose raw bytes include pointers.
uint64_t AtlasCache::Key(const std::vector<SpriteDesc>& sprites, const std::string& fontPath, int pageSize) {
  Hasher h;
  h.Add(MAGIC, sizeof MAGIC);
  h.Value(pageSize);
  for (const SpriteDesc& s : sprites) {
    h.Text(s.name);
    h.Value(s.shape);
    h.Value(s.width);
    h.Value(s.height);
    for (Color c : {s.fill, s.fill2, s.outline}) h.Value(c);
    for (float f : {s.outlineWidth, s.cornerRadius, s.thickness, s.innerRadius, s.pixelsPerUnit, s.fontSize, s.pivot.x, s.pivot.y})
      h.Value(f);
    h.Value(s.points);
    h.Text(s.text);
    h.Text(s.puppetTemplate);
    h.Text(s.puppetState);
  }
  h.Text(fontPath);
  h.Value(FileHash(fontPath));
  const SDL_version* ttf = TTF_Linked_Version();
  h.Value(*ttf);
  // The drawing code is this program's: another build (its size or time) makes its own pages.
  struct stat self{};
  if (::stat("/proc/self/exe", &self) == 0) {
    h.Value(self.st_size);
    h.Value(self.st_mtim.tv_sec);
    h.Value(self.st_mtim.tv_nsec);
  }
  return h.h;
}

std::optional<AtlasLayout> AtlasCache::Read(const std::string& path, uint64_t key) {
  FileBytes file;
  if (!ReadRegularFile(path, file)) return std::nullopt;
  uint8_t* head = file.data.get();
  // The cheap header comparisons come before the hash, so an outdated file is dropped without
  // going over its pixels.
  if (std::memcmp(head, MAGIC, sizeof MAGIC) != 0 || Get64(head + 8) != key) return std::nullopt;
  if (Get64(head + 24) != file.size - HEADER) return std::nullopt;
  Hasher h;
  h.Add(head + HEADER, file.size - HEADER);
  if (h.h != Get64(head + 16)) return std::nullopt;

  Reader r{head + HEADER, head + file.size};
  AtlasLayout layout;
  layout.pageSize = r.I32();
  uint32_t pages = r.U32();
  if (!r.ok || pages > 64) return std::nullopt;
  for (uint32_t p = 0; p < pages; ++p) {
    uint32_t w = r.U32(), hgt = r.U32();
    // The side limit also keeps the sums below in range: w * 4 is at most 65536, and a page at
    // most 1 GiB.
    if (!r.ok || w == 0 || hgt == 0 || w > MAX_SIDE || hgt > MAX_SIDE) return std::nullopt;
    const uint8_t* pixels = r.Bytes(static_cast<size_t>(w) * hgt * 4);
    if (!pixels) return std::nullopt;
    // The rows lie packed in the file as a surface of this format holds them.
    SurfacePtr page(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), static_cast<int>(w),
                                                       static_cast<int>(hgt), 32, static_cast<int>(w * 4),
                                                       SDL_PIXELFORMAT_RGBA32));
    if (!page) return std::nullopt;
    layout.pages.push_back(std::move(page));
  }
  uint32_t entries = r.U32();
  if (!r.ok || entries > 1u << 20) return std::nullopt;
  for (uint32_t i = 0; i < entries; ++i) {
    AtlasLayout::Entry e;
    uint32_t length = r.U32();
    const uint8_t* name = r.ok && length <= 4096 ? r.Bytes(length) : nullptr;
    if (!name) return std::nullopt;
    e.name.assign(reinterpret_cast<const char*>(name), length);
    e.page = r.I32();
    // A braced list is evaluated from left to right, which the four reads rely on to land in x, y,
    // w, h.
    e.rect = {r.I32(), r.I32(), r.I32(), r.I32()};
    uint32_t flags = r.U32();
    e.opaque = flags & 1u;
    e.white = flags & 2u;
    e.hardEdged = flags & 4u;
    // The page index is checked before it is used below. I32 turns values from 2^31 upwards
    // negative, so those are refused too.
    if (!r.ok || flags > 7u || e.page < 0 || static_cast<uint32_t>(e.page) >= pages) return std::nullopt;
    const SDL_Surface* page = layout.pages[static_cast<size_t>(e.page)].get();
    // Written as a subtraction because x + w could overflow with values from the file. On a page
    // 1024 wide, a rectangle 100 wide may start at 924 at most.
    if (e.rect.x < 0 || e.rect.y < 0 || e.rect.w < 0 || e.rect.h < 0 || e.rect.x > page->w - e.rect.w ||
        e.rect.y > page->h - e.rect.h)
      return std::nullopt;
    layout.entries.push_back(std::move(e));
  }
  // Bytes left over mean the contents do not have the expected layout.
  if (r.p != r.end) return std::nullopt;
  // The page surfaces point into this buffer and hold no copy of the pixels, so it has to live as
  // long as they do. Moving the pointer leaves the bytes at the same address.
  layout.readInto = std::move(file.data);
  return layout;
}

std::vector<uint8_t> AtlasCache::Pack(uint64_t key, const AtlasLayout& layout) {
  std::vector<uint8_t> out(HEADER);
  size_t pixels = 0;
  for (const SurfacePtr& page : layout.pages)
    if (page) pixels += static_cast<size_t>(page->w) * static_cast<size_t>(page->h) * 4;
  // An entry takes 28 bytes plus its name, so 64 leaves 36 for the name; longer names only make
  // the vector grow.
  out.reserve(HEADER + pixels + 64 * (layout.pages.size() + layout.entries.size()));
  Put32(out, static_cast<uint32_t>(layout.pageSize));
  Put32(out, static_cast<uint32_t>(layout.pages.size()));
  for (const SurfacePtr& page : layout.pages) {
    // The empty result is shorter than a header, which WritePacked turns down, so no file is
    // written.
    if (!page || page->format->format != SDL_PIXELFORMAT_RGBA32) return {};
    Put32(out, static_cast<uint32_t>(page->w));
    Put32(out, static_cast<uint32_t>(page->h));
    for (int y = 0; y < page->h; ++y) {
      // Steps by pitch but copies only w * 4 bytes, dropping any padding at the row ends; Read
      // relies on the rows being packed.
      const auto* row = static_cast<const uint8_t*>(page->pixels) + static_cast<size_t>(y) * static_cast<size_t>(page->pitch);
      out.insert(out.end(), row, row + static_cast<size_t>(page->w) * 4);
    }
  }
  Put32(out, static_cast<uint32_t>(layout.entries.size()));
  for (const AtlasLayout::Entry& e : layout.entries) {
    Put32(out, static_cast<uint32_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
    for (int v : {e.page, e.rect.x, e.rect.y, e.rect.w, e.rect.h}) Put32(out, static_cast<uint32_t>(v));
    Put32(out, (e.opaque ? 1u : 0u) | (e.white ? 2u : 0u) | (e.hardEdged ? 4u : 0u));
  }
  // The key is filled in here because WritePacked is not given it; the other header fields are
  // left for that method.
  Put64(out.data() + 8, key);
  return out;
}

bool AtlasCache::Write(const std::string& path, uint64_t key, const AtlasLayout& layout) {
  return WritePacked(path, Pack(key, layout));
}

// Takes the buffer by value to complete its header in place. The hash covers only the contents, so
// the key bytes are not part of it.
bool AtlasCache::WritePacked(const std::string& path, std::vector<uint8_t> out) {
  if (out.size() < HEADER) return false;
  Hasher h;
  h.Add(out.data() + HEADER, out.size() - HEADER);
  std::memcpy(out.data(), MAGIC, sizeof MAGIC);
  Put64(out.data() + 16, h.h);
  Put64(out.data() + 24, out.size() - HEADER);

  // Lies beside the target so that the rename stays within one file system; the process id keeps
  // two running programs from writing to the same temporary file.
  std::string temp = path + ".part" + std::to_string(::getpid());
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      Log::Info("the sprite atlas could not be kept in " + path);
      return false;
    }
  }
  // The stream was closed at the end of the block above. The rename swaps the new file in at once,
  // so another process reading the path does not open one still being written.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    Log::Info("the sprite atlas could not be kept in " + path);
    return false;
  }
  return true;
}

}  // namespace platform
