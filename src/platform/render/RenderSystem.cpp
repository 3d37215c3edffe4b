// Frame work of the render system: particles, visibility, and the draw list.
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ScreenSize.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {
// Keeps the renderers, cameras, effects and draw producers that have registered, and turns them
// into one draw list. Draw calls BuildDrawList, which puts the main camera's sorted world entries
// first and the producers' layers after them, then hands the list to the backend. A leaving
// renderer only empties its slot, so passes over the renderers sweep the list first. Animate steps
// the effects, and CheckVisibility tells objects when they go out of view.
template <class T>
void EraseOne(std::vector<T*>& v, T* item) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it != v.end()) v.erase(it);
}
}  // namespace

void RenderSystem::Register(SpriteRenderer* r) {
  r->creationIndex_ = nextCreation_++;
  // The slot is the renderer's index in renderers_, which lets Unregister find it without a
  // search.
  r->slot_ = static_cast<int64_t>(renderers_.size());
  renderers_.push_back(r);
}

// A renderer leaving takes its place with it at once and the list closes up once per pass, so
// tearing many down costs no search.
void RenderSystem::Unregister(SpriteRenderer* r) {
  // A negative slot means it has already left, so a second call does nothing.
  if (r->slot_ < 0) return;
  renderers_[static_cast<size_t>(r->slot_)] = nullptr;
  r->slot_ = -1;
  rendererGone_ = true;
}

void RenderSystem::SweepRenderers() {
  if (!rendererGone_) return;
  rendererGone_ = false;
  size_t kept = 0;
  for (SpriteRenderer* r : renderers_)
    if (r) {
      // Each survivor's slot must follow its move: in [A, null, C], C goes from 2 to 1. With a
      // stale slot, a later Unregister would empty the wrong entry.
      r->slot_ = static_cast<int64_t>(kept);
      renderers_[kept++] = r;
    }
  renderers_.resize(kept);
}

const std::vector<SpriteRenderer*>& RenderSystem::Renderers() {
  SweepRenderers();
  return renderers_;
}
void RenderSystem::Register(Camera* c) { cameras_.push_back(c); }
void RenderSystem::Unregister(Camera* c) { EraseOne(cameras_, c); }
void RenderSystem::Register(ParticleEffect* p) {
  // Effects and renderers draw from the same counter, so no two of them share an index and sorting
  // can compare them.
  p->creationIndex_ = nextCreation_++;
  effects_.push_back(p);
}
void RenderSystem::Unregister(ParticleEffect* p) { EraseOne(effects_, p); }

void RenderSystem::AddProducer(DrawListProducer* producer) {
  if (std::find(producers_.begin(), producers_.end(), producer) == producers_.end()) producers_.push_back(producer);
}
void RenderSystem::RemoveProducer(DrawListProducer* producer) { EraseOne(producers_, producer); }

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

void RenderSystem::Animate(World&, float dt) {
  // Indexed: an effect's simulation never adds effects, but stay safe if a later one does.
  for (size_t i = 0; i < effects_.size(); ++i)
    if (effects_[i]->IsActiveAndEnabled()) effects_[i]->Simulate(dt);
}

bool RenderSystem::InAnyView(const SpriteRenderer& r, const std::vector<Rect>& views) {
  Rect bounds = r.Bounds();
  for (const Rect& view : views)
    if (view.Overlaps(bounds)) return true;
  return false;
}

// Whether the sprite has just left every view; switching off is not leaving.
bool RenderSystem::Left(SpriteRenderer& r) const {
  if (!r.IsActiveAndEnabled()) {
    r.inView_ = false;
    return false;
  }
  bool now = InAnyView(r, views_);
  bool left = r.inView_ && !now;
  r.inView_ = now;
  return left;
}

void RenderSystem::TellLeft(SpriteRenderer& r, std::vector<const SceneObject*>& told) {
  if (std::find(told.begin(), told.end(), &r.Object()) != told.end()) return;
  told.push_back(&r.Object());
  std::vector<Ref<Component>> comps;
  for (auto& c : r.Object().Components()) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (Component* comp = c.Get()) comp->OnLeaveView();
}

void RenderSystem::CheckVisibility(World&) {
  if (!MainCamera()) return;  // without a camera nothing is in view or out of it
  SweepRenderers();
  // Once for the pass: what leaving the view sets off destroys or resets sprites, not cameras.
  views_.clear();
  for (Camera* c : cameras_)
    if (c->IsActiveAndEnabled()) views_.push_back(c->PlayViewRect());
  // Until a handler runs nothing can change the list, so it is walked as it stands; the sprites
  // after the first to leave are held by handles first, as a handler may destroy, add or close
  // up renderers.
  size_t first = 0;
  while (first < renderers_.size() && !Left(*renderers_[first])) ++first;
  if (first == renderers_.size()) return;
  SpriteRenderer& leaving = *renderers_[first];
  std::vector<Ref<SpriteRenderer>> rest(renderers_.begin() + static_cast<std::ptrdiff_t>(first) + 1, renderers_.end());
  std::vector<const SceneObject*> told;  // an object with several renderers hears it once
  TellLeft(leaving, told);
  for (auto& ref : rest)
    if (SpriteRenderer* r = ref.Get(); r && Left(*r)) TellLeft(*r, told);
}

void RenderSystem::Draw(World&) {
  // Without a backend the list is built only on request, and a request lasts for one Draw.
  if (!backend_ && !drawRequested_) return;
  drawRequested_ = false;
  BuildDrawList();
  if (backend_) backend_->Present(list_);
}

const DrawList& RenderSystem::BuildDrawList() {
  ScreenSize screen = ScreenSize::Of(world_);
  list_.Clear();
  list_.width = screen.width;
  list_.height = screen.height;
  // Clear empties only the commands, so the colour is reset here; otherwise the last camera's
  // colour would stay once no camera is active.
  list_.clearColor = DrawList{}.clearColor;
  if (Camera* cam = MainCamera()) {
    list_.clearColor = cam->backgroundColor;
    AppendWorld(*cam, list_);
  }
  // Producers run even without a camera. The index keeps the loop valid if a producer adds
  // another, which then joins this same frame.
  for (size_t i = 0; i < producers_.size(); ++i) producers_[i]->AppendDrawCommands(list_);
  return list_;
}

int RenderSystem::LayerIndex(const std::string& layer) {
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  int i = cat.SortingLayerIndex(layer);
  if (i >= 0) return i;
  // insert reports whether the name is new, so a missing layer is logged once and not on each
  // frame.
  if (warnedLayers_.insert(layer).second) Log::Warning("no sorting layer \"" + layer + "\"; drawn on \"Default\"");
  // If "Default" is missing too, its -1 becomes layer 0.
  return std::max(0, cat.SortingLayerIndex("Default"));
}

int RenderSystem::LayerOf(const SortingLayerName& layer) {
  int i = layer.Index();
  return i >= 0 ? i : LayerIndex(layer.name);  // unknown: warned once, drawn on "Default"
}

void RenderSystem::CollectEntries(const Camera& camera, std::vector<Entry>& out) {
  out.clear();
  Rect view = camera.ViewRect();
  SweepRenderers();
  for (SpriteRenderer* r : renderers_) {
    if (!r || !r->IsActiveAndEnabled()) continue;
    const SpriteDesc* desc = r->Desc();
    if (!desc) continue;
    WorldQuad quad = r->Quad(desc);
    if (view.Overlaps(r->bounds_))  // of the quad just asked for
      out.push_back({LayerOf(r->sortingLayer), r->orderInLayer, r->CreationIndex(), r, nullptr, quad});
  }
  for (ParticleEffect* p : effects_)
    if (p->IsActiveAndEnabled() && p->ParticleCount() > 0)
      out.push_back({LayerOf(p->sortingLayer), p->orderInLayer, p->CreationIndex(), nullptr, p, {}});
  auto before = [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  };
  // Creation indices are unique, so the order is total and a list that is in it already (the
  // sprites of one layer, made in turn) needs no sort.
  if (!std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
}

void RenderSystem::AppendWorld(const Camera& camera, DrawList& list) {
  // entries_ is a member so that its storage is reused from frame to frame.
  CollectEntries(camera, entries_);
  CameraProjection projection = camera.Projection();
  for (const Entry& e : entries_) {
    if (e.effect) {
      e.effect->AppendCommands(projection, list);
      continue;
    }
    list.commands.emplace_back();
    e.renderer->MakeCommand(projection, e.quad, list.commands.back());
  }
}

}  // namespace platform
