#include "screens/hud/talk_over_head.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/world/camera.hpp"
#include "screens/hud/bubble_place.hpp"
#include "screens/hud/bubble_wrap.hpp"
#include "screens/hud/hud_language.hpp"
#include "world/control/game_control.hpp"

namespace {

constexpr const char* kTopLayer = "top";
constexpr int kTextOrder = 9999;
constexpr float kAboveSpeaker = 0.3f;  // world units between the speaker and the bubble
// The text's margins inside the background, in world units: the lower one holds the tail.
constexpr float kPadTop = 0.08f, kPadBottom = 0.17f;
// Across, the text keeps clear of the rounded corners; a short word still leaves room for the
// corners and the tail.
constexpr float kPadSide = 0.18f, kMinWidth = 0.6f;

size_t codepointCount(std::string_view s) {
  size_t n = 0, pos = 0;
  while (pos < s.size()) {
    engine::decodeUtf8(s, pos);
    ++n;
  }
  return n;
}

std::string firstCodepoints(std::string_view s, size_t n) {
  size_t pos = 0;
  for (size_t i = 0; i < n && pos < s.size(); ++i) engine::decodeUtf8(s, pos);
  return std::string(s.substr(0, pos));
}

float undoScale(float s) { return std::abs(s) > 1e-6f ? 1 / s : 1; }

}  // namespace

void TalkOverHead::awake() {
  bindMethod("hideGm", [this] { hideGm(); });
  bindMethod("destroyGm", [this] { engine::destroy(gameObject()); });
  if (m_textMesh) {
    m_textMesh->sortingLayer = kTopLayer;
    m_textMesh->sortingOrder = kTextOrder;
    m_textMesh->setAnchor(engine::TextAnchor::UpperLeft);
  }
  if (m_spRender) {
    m_spRender->sortingLayer = kTopLayer;
    m_spRender->sortingOrder = kTextOrder - 1;
  }
}

void TalkOverHead::showText(const std::string& msg, float showtime, bool isDestory) {
  gameObject()->setActive(true);
  m_msgText = msg;
  // Every message is wrapped and typed anew: a bubble shown again must not keep the size and
  // the text of its last message.
  CalculationSize();
  restartTypewriter();
  if (GameControl::s_InstanceExists()) GameControl::s_Instance()->m_isShowHeadTip = true;
  cancelInvoke("hideGm");
  cancelInvoke("destroyGm");
  invoke(isDestory ? "destroyGm" : "hideGm", showtime);
}

engine::Vec2 TalkOverHead::getSize() const { return m_spRender ? m_spRender->size : engine::Vec2{}; }

void TalkOverHead::hideGm() { gameObject()->setActive(false); }

void TalkOverHead::CalculationSize() {
  const int fontSize = m_textMesh ? m_textMesh->fontSize() : 20;
  const float charSize = m_textMesh ? m_textMesh->characterSize() : 0.1f;
  const bubble_wrap::Wrapped w =
      bubble_wrap::wrap(m_msgText, hud_language::chinese(), m_maxWith, m_minHeight, [&](char32_t c) {
        const engine::Glyph& g = engine::fonts::glyph(c, fontSize, engine::FontStyle::Normal);
        return bubble_wrap::GlyphSize{charSize * 10 * g.advance, static_cast<float>(g.maxY - g.minY)};
      });
  m_showText = w.text;
  m_isCalculationPos = false;
  engine::Vec2 text{};
  if (m_textMesh) {
    m_textMesh->setText(m_showText);
    text = m_textMesh->worldSize();
  }
  // The lines' count sets the height; the text's own height, when taller, keeps it inside. The
  // width is the widest line's: a short word gets a small bubble, not a bar.
  const float height = std::max(std::max(w.height, m_minHeight) / 100, text.y + kPadTop + kPadBottom);
  const float width = std::max(text.x + 2 * kPadSide, kMinWidth);
  if (m_spRender) m_spRender->size = {width, height};
  m_textWidth = text.x;
  placeText();
}

// The whole text's box, centred across the bubble under its top margin (the tail's, when the
// bubble hangs below its speaker): typing then fills it from its top-left corner without the
// lines moving.
void TalkOverHead::placeText() {
  if (!m_textMesh) return;
  const float top = getSize().y / 2 - (m_place.below ? kPadBottom : kPadTop);
  m_textMesh->transform().setLocalPosition({-m_textWidth / 2, top});
}

// The side of the speaker the bubble hangs on: its background mirrored so that the tail points
// at the speaker.
void TalkOverHead::setPlace(const bubble_place::Placement& place) {
  const bool turned = place.below != m_place.below || place.left() != m_place.left();
  m_place = place;
  if (!turned) return;
  if (m_spRender) m_spRender->transform().setLocalScale({place.left() ? -1.0f : 1.0f, place.below ? -1.0f : 1.0f});
  placeText();
}

// The offset from the speaker: above it to the right, unless that covers the HUD or leaves the
// screen (bubble_place).
engine::Vec2 TalkOverHead::besideSpeaker(engine::Vec2 speaker) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return m_localpos;
  const engine::Vec2 at = camera->worldToScreenPoint(speaker);
  const float perUnit = camera->worldToScreenPoint(speaker + engine::Vec2{1, 0}).x - at.x;
  if (perUnit <= 0) return m_localpos;
  const engine::Vec2 size = getSize();
  const engine::Rect screen{0, 0, engine::Camera::kScreenSize.x, engine::Camera::kScreenSize.y};
  setPlace(bubble_place::choose(at, size * perUnit, (m_localpos.y - size.y / 2) * perUnit, screen,
                                bubble_place::hudRects(), m_place));
  return (m_place.centre - at) / perUnit;
}

void TalkOverHead::restartTypewriter() {
  m_tweenTimeCount = 0;
  m_textTweenerCmpt = false;
  if (m_textMesh) m_textMesh->setText("");
}

void TalkOverHead::lateUpdate() {
  if (!m_isCalculationPos) {
    const engine::Vec2 size = getSize();
    m_localpos = {size.x * 0.5f, size.y * 0.5f + kAboveSpeaker};
    m_isCalculationPos = true;
  }
  if (!m_textTweenerCmpt) {
    m_tweenTimeCount += engine::Time::deltaTime();
    std::string shown = m_showText;
    if (m_tweenTimeCount >= m_tweenTime) {
      m_textTweenerCmpt = true;
    } else {
      const size_t length = codepointCount(m_showText);
      const auto n = static_cast<size_t>(m_tweenTimeCount * static_cast<float>(length) / m_tweenTime);
      shown = firstCodepoints(m_showText, std::min(length, n));
    }
    if (m_textMesh) m_textMesh->setText(shown);
  }
  followSpeaker();
}

// Upright, unscaled and beside the speaker, whatever the speaker's turn and size.
void TalkOverHead::followSpeaker() {
  engine::Transform& t = transform();
  engine::Transform* speaker = t.parent();
  t.setRotation(0);
  if (!speaker) return;
  const engine::Vec2 s = speaker->lossyScale();
  t.setLocalScale({undoScale(s.x), undoScale(s.y)});
  t.setPosition(speaker->position() + besideSpeaker(speaker->position()));
}

void TalkOverHead::reflect(engine::Fields<TalkOverHead>& f) {
  f.add("m_textMesh", &TalkOverHead::m_textMesh)
      .add("m_spRender", &TalkOverHead::m_spRender)
      .add("m_maxWith", &TalkOverHead::m_maxWith)
      .add("m_minHeight", &TalkOverHead::m_minHeight)
      .add("m_tweenTime", &TalkOverHead::m_tweenTime);
}

ENGINE_COMPONENT(TalkOverHead)
