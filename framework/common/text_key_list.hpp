#pragma once
// The player-visible text ids, in id order (0, 1, 2 ...). Each X(name) is one id whose text is the
// message-table entry keyed by the same name.
#define VORN_TEXT_KEYS(X) \
  X(test) X(test2) X(gold) X(key_Exchange) X(key_GoldBuy) X(key_bag) X(key_askWant) X(key_remove) \
  X(key_equip) X(key_unEquip) X(key_normal) X(key_task) X(key_storeHouse) X(key_weapon) X(key_food) \
  X(key_herb) X(key_other) X(key_make) X(key_hp) X(key_power) X(key_pickItem) X(key_collectAll) \
  X(key_reward) X(key_option) X(key_music) X(key_clip) X(key_volume) X(key_open) X(key_close) \
  X(key_bigMap) X(key_minMap) X(key_use) X(workbenck_build_cook) X(workbenck_build_mechanic) X(workbenck_build_sewing) \
  X(workbenck_build_chemistry) X(key_mainTask) X(key_sideQuest) X(key_completedTask) X(key_materia) \
  X(key_cap) X(key_cloth) X(key_glove) X(key_trouser) X(key_shoes) X(key_bullet) X(key_melee) \
  X(key_remote) X(key_chemicalStation_0) X(key_mechanicalStation_0) X(key_sewingStation_0) X(key_cookingStation_0) \
  X(key_needBullet) X(key_needArrow) X(key_bagisfull) X(key_prodect) X(key_upgrade) X(key_go) \
  X(key_rewardItem) X(key_getAll) X(key_missionComplete) X(key_missionReceived) X(keyTaskCompleteTips) \
  X(key_needBait) X(key_cantFish) X(key_comeLater) X(key_build) X(key_building) X(key_producting) \
  X(key_ATK) X(key_DEF) X(key_DES) X(key_LIKE) X(key_DU) X(key_huo) X(key_DIAN) X(key_give) X(key_putong) \
  X(key_qingjia) X(key_zhongjia) X(key_kangxing) X(key_helpHp) X(key_helpPow) X(key_treat) X(key_bigmap_wzht) \
  X(key_bigmap_dx) X(key_bigmap_hbsl) X(key_bigmap_hs) X(key_bigmap_jscl) X(key_bigmap_jmq) X(key_bigmap_jj) \
  X(key_bigmap_ysht) X(key_bigmap_hdmt) X(key_bigmap_yght) X(key_bigmap_wwht) X(key_bigmap_sjml) \
  X(key_bigmap_yjs) X(key_bigmap_tfyd) X(key_bigmap_hrjd) X(key_bigmap_syq) X(key_bigmap_ajmt) \
  X(key_eatteach_msg) X(key_tips_hp) X(key_teach_atk) X(key_teach_compos1) X(key_teach_compos2) \
  X(key_teach_compos3) X(key_teach_compos4) X(key_teammate_teach) X(key_teammate_teach1) X(Key_bigmap_zysyq) \
  X(key_thanksShare) X(key_receive) X(key_naijiu) X(KEY_isReplaceFile) X(teach_tocollect) X(key_teach_atknpc) \
  X(key_teachatk_npc1) X(key_teach_atknpc2) X(key_teach_eatnpc1) X(key_teach_eatnpc2) X(key_teach_cmpteat) \
  X(key_endteach) X(key_go1) X(key_box_over) X(key_hplow_tips) X(key_hungry_tips) X(key_weapontips) \
  X(key_teammeat_hptips) X(key_teammeat_powertips) X(key_tips_rain) X(key_teach_equipwp) X(key_teach_naijiudu) \
  X(key_teach_atkavoid) X(key_teach_hp1) X(key_teach_hp2) X(key_teach_hp3) X(key_teach_cangku) \
  X(key_teach_ckshiwu) X(key_teach_storetobag) X(key_teach_bagtock) X(ky_teach_leave) X(key_teach_minmap) \
  X(key_fishing_failed) X(key_txt_genzhong) X(key_sewingStation_1) X(key_sewingStation_2) X(key_cookingStation_1) \
  X(key_cookingStation_2) X(key_mechanicalStation_1) X(key_mechanicalStation_2) X(key_chemicalStation_1) \
  X(key_chemicalStation_2) X(key_taskTargetFlag) X(key_taskDescrib) X(key_xiexia) X(key_weizhi) \
  X(key_churukou) X(key_shandong) X(key_fangjian) X(key_renwu) X(Wolf) X(t_Wolf) X(t_Grey) X(Bear) \
  X(MegaArmadillo) X(t_1_Bandit) X(t_2_Bandit_boss) X(t_2_Bandit) X(Scorpion_Cave) X(t_Jungle_07_Bandit) \
  X(BoarRider) X(t_Pier_b_Troop) X(t_Troop_SecretEnemies) X(t_Mutant) X(Sq_child_BanditGroup) \
  X(sq_Grey) X(t_Seaside_08_Bandit) X(Casius_boss) X(Spider) X(Mutant_boss) X(t_Pier_a_Troop) \
  X(t_Bandit) X(key_ziyuanchanchu) X(key_dituxiangqiang) X(key_guaiwu) X(key_tishi) X(key_resume) \
  X(key_newgame) X(key_tuichu) X(key_selects) X(KEY_YES) X(key_fou) X(key_huoqutujing) X(key_guaiwudes) \
  X(key_ditudes) X(key_renwumubiao) X(key_quyuwuziyuan) X(key_gaiquyuwuguaiwu) X(key_fanhuijidi) \
  X(key_nibeishasile) X(key_gongjijiaoxue) X(key_jinzhan) X(key_yuancheng) X(key_quxiaogongji) \
  X(mechanicsIsReady) X(sewingIsReady) X(chemistryIsReady) X(cookingIsReady) X(mechanicsIsReadyDes) \
  X(sewingIsReadyDes) X(chemicalIsReadyDes) X(cookingIsReadyDes) X(key_xiufugongju) X(key_gaojixiufugongju) \
  X(key_huifu100naijiu) X(key_huifu200naijiu) X(key_xiufuTip) X(key_xuanzeshuimianshichang) X(key_dangqianxuanzeshuimianshichang) \
  X(key_shuimianjieshudeshijian) X(key_xiaohaotili) X(key_huifushengmingzhi) X(key_xiuxi) X(key_zhizuodeshiwu) \
  X(key_zhizuozhong) X(key_repairIsReady) X(key_repairToolName) X(key_repairToolDes) X(key_fullRepairToolName) \
  X(key_fullRepairToolDes) X(key_repairTipDes) X(key_zhizuozhongDes) X(key_zhizuodegongju) X(key_zhizuozhong_gongju) \
  X(key_zhizuozhongdes_gongju) X(key_Stamina) X(key_shifouquxiaozhizuo) X(key_shifoufangqi) X(key_quyuyou) \
  X(key_healthdes) X(key_nohealth) X(key_anquanwuyijiesuo) X(Key_SafeRoomUnlockDes) X(key_anzhubenpao) \
  X(key_dinajinaqiwuqi) X(key_techTxtOne) X(key_techTwo) X(key_states) X(key_kuaisushiyong) X(key_teach_findgun) \
  X(key_teach_kill) X(key_teach_eatmsg) X(key_teach_endmsg) X(key_teach_task) X(key_hasget) X(key_junglemerchants) \
  X(key_repair) X(key_repairMsg)
