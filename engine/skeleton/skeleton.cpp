/*
 * Builds a posed instance from shared skeleton data and turns its bones and slots into quads ready
 * to draw. Slots point at attachments resolved through the current skin, with the default skin as
 * fallback, and the setup attachments are cached whenever the skin changes. Bone changes reach the
 * quads only after updateWorldTransform, so posing comes first, then that call, then regionQuad.
 */
#include "engine/skeleton/skeleton.hpp"

#include <numeric>

namespace engine {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)), skin_(&data_->defaultSkin()) {
  bones_.reserve(data_->bones.size());
  for (const BoneData& b : data_->bones) bones_.emplace_back(b);
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  setupDrawOrder_.resize(slots_.size());
  std::iota(setupDrawOrder_.begin(), setupDrawOrder_.end(), 0);
  attachmentColors_.reserve(data_->attachments.size());
  for (const RegionAttachment& a : data_->attachments) attachmentColors_.push_back(a.color);
  // Slots are still empty here, so this only fills setupAttachments_, which setToSetupPose reads
  // next.
  setSkin(skin_->name());
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::findBone(std::string_view name) const {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(std::string_view name) {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

// The lookup comes first so that an unknown name leaves everything as it was. skin_ must be
// switched before the loop, because attachment() searches through it. A shown name found in
// neither the new skin nor the default one empties the slot.
bool Skeleton::setSkin(std::string_view name) {
  const Skin* skin = data_->findSkin(name);
  if (!skin) return false;
  skin_ = skin;
  setupAttachments_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string& setup = slots_[i].data->attachment;
    setupAttachments_[i] = setup.empty() ? nullptr : attachment(static_cast<int>(i), setup);
    // A slot showing an attachment of the old skin shows the same name from the new one.
    if (slots_[i].attachment) slots_[i].attachment = attachment(static_cast<int>(i), slots_[i].attachment->name);
  }
  return true;
}

const RegionAttachment* Skeleton::attachment(int slot, std::string_view name) const {
  if (const RegionAttachment* a = skin_->find(slot, name)) return a;
  return skin_ == &data_->defaultSkin() ? nullptr : data_->defaultSkin().find(slot, name);
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName) {
  int i = data_->findSlot(slotName);
  if (i < 0) return false;
  if (attachmentName.empty()) {
    slots_[i].attachment = nullptr;
    return true;
  }
  const RegionAttachment* a = attachment(i, attachmentName);
  if (!a) return false;
  slots_[i].attachment = a;
  return true;
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& b : bones_) b.setToSetupPose();
}

// Per-instance attachment colours are not restored here, so a part hidden by setRegionAlpha stays
// hidden.
void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = slots_[i].data->color;
    slots_[i].attachment = setupAttachments_[i];
  }
  drawOrder_ = setupDrawOrder_;
}

// A single pass is enough because parents precede their children in the data, so p is already up
// to date. Bones without a parent take the skeleton's scale and position as their parent frame: a
// scale of (-1, 1) mirrors the whole tree through them.
void Skeleton::updateWorldTransform() {
  for (Bone& bone : bones_) {
    if (bone.parent() < 0) {
      bone.updateWorldTransform(scale.x, 0, 0, scale.y, position.x, position.y);
      continue;
    }
    const Bone& p = bones_[bone.parent()];
    float a, b, c, d;
    p.worldMatrix(a, b, c, d);
    Vec2 pw = p.worldPosition();
    bone.updateWorldTransform(a, b, c, d, pw.x, pw.y);
  }
}

int Skeleton::setRegionAlpha(std::string_view path, float alpha) {
  int changed = 0;
  for (const Skin::Entry& e : data_->defaultSkin().entries()) {
    // Alpha is replaced, not multiplied, and the slots' own alpha is untouched.
    if (e.attachment->path != path) continue;
    attachmentColors_[e.attachment->index].a = alpha;
    ++changed;
  }
  return changed;
}

// For an empty slot both outputs are left unwritten, so callers must test the result before using
// them.
bool Skeleton::regionQuad(const Slot& slot, std::array<Vec2, 4>& corners, Color& out) const {
  if (!slot.attachment) return false;
  const Bone& bone = bones_[slot.data->bone];
  corners = slot.attachment->corners;
  for (Vec2& c : corners) c = bone.localToWorld(c);
  out = color * slot.color * attachmentColors_[slot.attachment->index];
  return true;
}

}  // namespace engine
