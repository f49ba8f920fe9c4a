#pragma once
// One posed instance of a SkeletonData: bones, slots, draw order, skin and tint. Animations pose
// it (AnimationState::apply), updateWorldTransform places every bone, and drawing reads the
// slots in draw order. Everything is in the skeleton's own frame; the scene component maps that
// frame onto its object's transform.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/skeleton/bone.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace engine {

struct Slot {
  const SlotData* data = nullptr;
  Color color;
  const RegionAttachment* attachment = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  const SkeletonData& data() const { return *data_; }
  const SkeletonDataPtr& dataPtr() const { return data_; }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  Bone* findBone(std::string_view name);
  const Bone* findBone(std::string_view name) const;
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Slot* findSlot(std::string_view name);

  // Slot indices back to front.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  void setDrawOrder(const std::vector<int>& order) { drawOrder_ = order; }

  // The skin named so, or false (skin unchanged) when the data has none of that name. Slots show
  // the new skin's attachments from now on.
  bool setSkin(std::string_view name);
  const Skin& skin() const { return *skin_; }
  // The attachment of that name for the slot: current skin first, then the default skin.
  const RegionAttachment* attachment(int slot, std::string_view name) const;
  // Shows the named attachment in the slot (empty name: none) until the next pose is applied.
  bool setAttachment(std::string_view slot, std::string_view attachmentName);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  void updateWorldTransform();

  // Root frame of the skeleton: an offset and a scale (negative scale mirrors).
  Vec2 position;
  Vec2 scale{1, 1};
  // Tint of the whole skeleton; its alpha fades everything.
  Color color;

  // Per-instance colour of an attachment (shared attachment data stays untouched), so one
  // character can hide a part without hiding it on every other character of the same kind.
  Color attachmentColor(const RegionAttachment& attachment) const { return attachmentColors_[attachment.index]; }
  void setAttachmentColor(const RegionAttachment& attachment, Color c) { attachmentColors_[attachment.index] = c; }
  // Sets the alpha of every default-skin region whose image path is `path`; returns how many.
  int setRegionAlpha(std::string_view path, float alpha);

  // The slot's attachment as four world-frame corners (bottom-left, bottom-right, top-right,
  // top-left), and its final colour (skeleton x slot x attachment). False when the slot is empty.
  bool regionQuad(const Slot& slot, std::array<Vec2, 4>& corners, Color& color) const;

 private:
  SkeletonDataPtr data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  std::vector<int> setupDrawOrder_;
  const Skin* skin_;
  std::vector<const RegionAttachment*> setupAttachments_;  // per slot, for the current skin
  std::vector<Color> attachmentColors_;
};

}  // namespace engine
