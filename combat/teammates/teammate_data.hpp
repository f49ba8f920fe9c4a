#pragma once
// A companion's configuration (set on its template) and its state. What must outlive the game
// being closed is its TeammateSerizlizaData, kept in its own companion file in the save slot;
// likability lives only as long as the companion object and climbs 0, 50, 100, 200 as the
// player feeds it, talks to it and delivers its three tasks.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "combat/living/attack_attribute.hpp"
#include "combat/teammates/likability_level.hpp"
#include "combat/teammates/limit_cinema.hpp"
#include "combat/teammates/reward_material.hpp"
#include "combat/teammates/teammate_serizliza_data.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/clock/time_counter.hpp"
#include "framework/scripts/base_script.hpp"

class TaskTrigger;
class TeammateLogic;

class TeammateData : public BaseScript {
 public:
  // Configuration, from the template.
  int m_baseHp = 0;
  int m_basePower = 0;
  int m_hpCost = 0;
  int m_powerCost = 0;
  std::string m_desc;
  int m_baseWeapon = -1;  // weapon data id
  TripleValues m_baseDefences{};    // by defense_type
  TripleValues m_baseEleDefence{};  // by Kangxing_leixing
  bool m_canUseEquip = true;
  std::vector<int> m_weaponIdxs;  // weapon data ids it may hold
  float m_perHpLikeAdd = 0;
  float m_perPowerLikeAdd = 0;
  float m_perTalkLikeAdd = 0;
  float m_attackDelta = 0;     // least seconds between two attacks
  float m_attackDistance = 0;  // reach of an attack
  float m_unBattleDistance = 3;
  int m_RewardChatCinemaId = -1;
  int m_noRewardChatCinemaId = -1;
  int m_onTaskChatCinemaId = -1;
  int m_beginTalkByTaskId = -1;
  int m_endTalkByTaskId = -1;
  std::vector<rewardMaterial> m_rewardItem;
  engine::Ref<engine::GameObject> m_chatItem;
  int limitHpValue = 50;
  int limitPwValue = 50;
  std::vector<int> cinemaHp;
  std::vector<int> cinemaPw;
  std::vector<limitCinema> limitLikVal;
  bool m_canWeapon = false;

  // State.
  engine::Ref<TeammateLogic> m_teamLogic;
  std::optional<TeammateSerizlizaData> m_serializData;  // none until loaded or built
  std::optional<AttackAttribute> att;                   // made by the first getAttack
  float m_likability = 0;
  vorn::LikabilityLevel m_likabilityLevel = vorn::LikabilityLevel_1;
  bool m_canAddByTalk = true;
  TimeCounterRef m_powerCostTimeCounter;
  TimeCounterRef m_hpCostTimeCounter;
  TimeCounterRef m_talkLikabilityCounter;

  void InitBaseData();
  void loadDataFromFile();
  // False (logged) when the file could not be written, or this companion has no file of its own.
  bool saveToFile();

  int getCurHp();
  int getMaxHp() const { return m_baseHp; }
  int getCurPower();
  int getMaxPower() const { return m_basePower; }
  void addCurHp(int num);
  void addCurPower(int num);
  void setDamage(float d);
  int getLastGetRewaedDay();
  void setLastGetRewardDay(int val);
  int getCurUsedWeaponIdx();
  void setCurUsedWeaon(int idxs);
  int getCurUsedEquipIdx(int index);
  void setCurUsedEquipIdx(int v, int idx);
  bool canUseWeapon(int id) const;
  const std::vector<int>& getAbleWeaponType() const { return m_weaponIdxs; }
  int BaseWeapon() const { return m_baseWeapon; }
  const std::string& getDes() const { return m_desc; }
  int getCurrAtk();
  TripleValues getCurrDef();
  TripleValues getCurEleDef();
  TripleValues getEleDefence() { return getCurEleDef(); }
  const AttackAttribute& getAttack();
  int getLikability() const { return static_cast<int>(m_likability); }
  void changeLikability(float num);
  void OnFrameChoose(int cid, int fid);
  void CheckLikeTask();
  void addLikabilityLevel();
  void PowerCost(TimeCounter& counter);
  void HPCost(TimeCounter& counter);
  void resetTalkAddLikalibility(TimeCounter& counter);

  // The companion file this companion reads and writes; empty when its template path names no
  // file of its own (an invalid name, or one another live companion holds already).
  const std::string& fileName() const { return m_fileName; }
  // The record; read from the file first when the companion is asked before it started (a save
  // in the frame it was recruited in), so that what is written is what it will start from.
  TeammateSerizlizaData& record();

  static void reflect(engine::Fields<TeammateData>& f);

 protected:
  // Written in the class, so that code naming the class needs nothing of this library to link.
  void onEnable() override {
    BaseScript::onEnable();
    logic();
  }
  void start() override {
    if (!m_serializData) InitBaseData();
    hideChatItem();
  }
  void onDestroy() override { releaseFileName(); }

 private:
  void hideChatItem();
  void releaseFileName();
  TeammateLogic* logic();
  TaskTrigger* taskTrigger() const;
  // A new record; with a storehouse weapon instance only while the companion is being recruited.
  TeammateSerizlizaData newRecord(bool withWeapon) const;
  // Adds a gain unless it is a loss while likability is below its level's floor.
  bool gainLikability(float gain);
  void claimFileName();
  void showTip(const char* key, int cur, int max);
  void refreshBars();
  std::filesystem::path filePath() const;

  std::string m_fileName;
  engine::Ref<engine::GameObject> m_tipBubble;  // the complaint it is making, while shown
};
