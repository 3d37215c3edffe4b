// Clip names checked against the one catalogue of the run.
#include "platform/audio/ClipRef.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

// Looks clip names up in the shared catalogue, either leniently with a null clip for an unknown
// name, or strictly by failing the load.
ClipRef ClipRef::Named(const std::string& name) { return {name, AudioSystem::Catalogue().Get(name)}; }

AudioClipPtr ResolveClip(const std::string& name, LoadContext& ctx) {
  // Checked first, because the empty catalogue would otherwise blame the name.
  if (!AudioSystem::HasCatalogueFile())
    ctx.Fail("a sound clip name, but no sounds file is set up to check \"" + name + "\"");
  const SoundCatalogue& catalogue = AudioSystem::Catalogue();
  if (!catalogue.Has(name)) ctx.Fail("a sound clip name from the sounds file; \"" + name + "\" is not one");
  return catalogue.Get(name);
}

}  // namespace platform
