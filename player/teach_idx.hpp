#pragma once

// The tutorial lessons; a finished lesson is one bit of PlayerData::m_teachedValue.
enum teachIdx {
  teachIdx_none = -1,
  teachIdx_move = 0,
  teachIdx_collect = 1,
  teachIdx_equipWp = 2,
  teachIdx_eat = 3,
  teachIdx_atk = 4,
  teachIdx_hecheng = 5,
  teachIdx_teammate = 6,
  teachIdx_wuqinaijiudu = 7,
  teachIdx_changemap = 8,
  teachIdx_cangku = 9,
  teachIdx_minmap = 10,
  teachIdx_goodOrBad = 11,
  teachIdx_yaoji = 12,
  teachIdx_Repair = 13,
  teachIdx_bag = 14,
  teachIdx_max = 15,
};
