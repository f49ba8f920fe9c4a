#pragma once
// The world-space speech bubble over a speaker (the player, a monster, an NPC, a cut-scene
// actor): a copy of "Prefabs/talkOverHead" attached below the speaker. Its text wraps to a
// fixed width (by the English or the Chinese rule), its nine-sliced background fits the wrapped
// text, which sits in its middle, a typewriter reveals the text in half a second, and the bubble
// hides or destroys itself after its time. It stays upright just above its parent whatever the
// speaker's turn, and out of the way of the HUD: where it would cover a control it hangs on
// another side of the speaker (bubble_place).
//
//   GameObject* bubble = engine::instantiate("Prefabs/talkOverHead", speaker);
//   bubble->getComponent<TalkOverHead>()->showText(msg, 3, true);
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/world/sliced_sprite_renderer.hpp"
#include "engine/world/text_mesh.hpp"
#include "screens/hud/bubble_place.hpp"

class TalkOverHead : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> m_textMesh;
  engine::Ref<engine::SlicedSpriteRenderer> m_spRender;  // size in world units
  float m_maxWith = 250;   // line width limit, in glyph units
  float m_minHeight = 46;  // one line, in hundredths of a world unit
  engine::Vec2 m_localpos{};
  bool m_isCalculationPos = false;
  std::string m_msgText;
  std::string m_showText;
  float m_tweenTime = 0.5f;
  float m_tweenTimeCount = 0;
  bool m_textTweenerCmpt = false;

  // Shows msg, wrapped and typed anew, for showtime seconds; then destroys the bubble
  // (isDestory) or only hides it, to be shown again later.
  void showText(const std::string& msg, float showtime, bool isDestory);
  // The background's size in world units.
  engine::Vec2 getSize() const;
  void hideGm();

  static void reflect(engine::Fields<TalkOverHead>& f);

 protected:
  void awake() override;
  void lateUpdate() override;

 private:
  // Wraps m_msgText into m_showText and sizes the background to its lines and its widest line.
  void CalculationSize();
  void restartTypewriter();
  void followSpeaker();
  engine::Vec2 besideSpeaker(engine::Vec2 speaker);
  void setPlace(const bubble_place::Placement& place);
  void placeText();

  bubble_place::Placement m_place;
  float m_textWidth = 0;  // world units
};
