/*
 * Describes a cut-scene command as plain data and exposes it to the engine's field reflection.
 * ActionCinemaData carries the kind and the indices, and points to an ActionCinemaParam, a single
 * block with room for the parameters of whatever kind is chosen. The two reflect methods pair a
 * field's name with its member, so the odd spellings in those strings are part of the data format.
 * Whether a block suits its kind, or an index is in range, is left to the code that uses them.
 */
#pragma once
// One command of a scripted action cut-scene and its parameters. The command lists are set on
// map objects by the map's author; the cut-scene runner reads them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"

// The numbers are written out, so placing a new kind among the others does not shift them. Real
// kinds run from 0 to 22 and max is one past the last: a kind added at the end takes 23, and max
// becomes 24.
enum ActionCinema_Type {
  ActionCinema_Type_none = -1,
  ActionCinema_Type_move = 0,
  ActionCinema_Type_attack = 1,
  ActionCinema_Type_excuteAnimation = 2,
  ActionCinema_Type_standby = 3,
  ActionCinema_Type_movecamera = 4,
  ActionCinema_Type_addGameObject = 5,
  ActionCinema_Type_destroyGameObject = 6,
  ActionCinema_Type_releasecamera = 7,
  ActionCinema_Type_showHeadOverMessage = 8,
  ActionCinema_Type_ActiveGameObjects = 9,
  ActionCinema_Type_DisActiveGameObjects = 10,
  ActionCinema_Type_OpenMap = 11,
  ActionCinema_Type_SaveMapData = 12,
  ActionCinema_Type_changeRolePos = 13,
  ActionCinema_Type_toMap = 14,
  ActionCinema_Type_changeWeather = 15,
  ActionCinema_Type_showBookStyleMessage = 16,
  ActionCinema_Type_showblacktips = 17,
  ActionCinema_Type_lookat = 18,
  ActionCinema_Type_delayToNext = 19,
  ActionCinema_Type_lookatRole = 20,
  ActionCinema_Type_playAudio = 21,
  ActionCinema_Type_CameraFoucsOn = 22,
  ActionCinema_Type_max = 23,
};

namespace vorn::Common {

class ActionCinemaParam {
 public:
  bool m_needWaite = false;
  bool m_withRole = false;
  float m_damage = 0;
  // Starts at -1, unlike the other numbers here, so a value left unset differs from a given 0.
  float m_rotate = -1;
  std::vector<float> m_rotates;
  std::string m_AnimationName;
  std::string m_str;
  std::vector<std::string> m_strArr;
  engine::Vec2 m_targetPosistion;
  float m_time = 0;
  std::vector<std::shared_ptr<const engine::Prefab>> m_prefabs;  // object templates
  std::vector<engine::Vec2> m_posistion;
  std::vector<engine::Ref<engine::GameObject>> m_gameobjects;  // objects of the map
  std::vector<float> m_spd;
  int m_intValue = 0;

  // A member left out of this list keeps its default, whatever the data says.
  static void reflect(engine::Fields<ActionCinemaParam>& f) {
    f.add("m_needWaite", &ActionCinemaParam::m_needWaite)
        .add("m_withRole", &ActionCinemaParam::m_withRole)
        .add("m_damage", &ActionCinemaParam::m_damage)
        .add("m_rotate", &ActionCinemaParam::m_rotate)
        .add("m_rotates", &ActionCinemaParam::m_rotates)
        .add("m_AnimationName", &ActionCinemaParam::m_AnimationName)
        .add("m_str", &ActionCinemaParam::m_str)
        .add("m_strArr", &ActionCinemaParam::m_strArr)
        .add("m_targetPosistion", &ActionCinemaParam::m_targetPosistion)
        .add("m_time", &ActionCinemaParam::m_time)
        .add("m_prefabs", &ActionCinemaParam::m_prefabs)
        .add("m_posistion", &ActionCinemaParam::m_posistion)
        .add("m_gameobjects", &ActionCinemaParam::m_gameobjects)
        .add("m_spd", &ActionCinemaParam::m_spd)
        .add("m_intValue", &ActionCinemaParam::m_intValue);
  }
};

class ActionCinemaData {
 public:
  int m_nextIdx = -1;
  std::string m_curActDes;
  int m_showCinemaAtEnd = -1;
  int m_triggerInCinemaIdx = -1;
  int m_triggerInCinemaFrameIdx = -1;
  int m_triggerInCinemaTalkIdx = -1;
  // A default command is a move (0), not none (-1), so a command whose type was left unset looks
  // like a move.
  ActionCinema_Type m_type = ActionCinema_Type_move;
  // Null in a default command, so test it before use. After clone() a change made through either
  // copy is seen by both, and the block lives until its last holder goes.
  std::shared_ptr<ActionCinemaParam> m_param;

  // A copy whose parameters are shared with this command, not copied.
  ActionCinemaData clone() const { return *this; }

  // Map objects carry their command lists as data: an object per command, its parameters in
  // "m_param".
  static void reflect(engine::Fields<ActionCinemaData>& f) {
    f.add("m_nextIdx", &ActionCinemaData::m_nextIdx)
        .add("m_curActDes", &ActionCinemaData::m_curActDes)
        .add("m_showCinemaAtEnd", &ActionCinemaData::m_showCinemaAtEnd)
        .add("m_triggerInCinemaIdx", &ActionCinemaData::m_triggerInCinemaIdx)
        .add("m_triggerInCinemaFrameIdx", &ActionCinemaData::m_triggerInCinemaFrameIdx)
        .add("m_triggerInCinemaTalkIdx", &ActionCinemaData::m_triggerInCinemaTalkIdx)
        .add("m_type", &ActionCinemaData::m_type)
        .add("m_param", &ActionCinemaData::m_param);
  }
};

}  // namespace vorn::Common
