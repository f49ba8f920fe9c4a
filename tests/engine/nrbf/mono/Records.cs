// The game's saved record shapes, compiled as the game library (Assembly-CSharp) so that files
// written by our C++ code name classes this assembly holds.
using System;
using System.Collections.Generic;

public enum taskTarget_Type
{
    taskTarget_Type_none = -1,
    taskTarget_Type_kill = 0,
    taskTarget_Type_collectOrProduct = 1,
    taskTarget_Type_sendGoodsToSomeOne = 2,
    taskTarget_Type_goTargetPos = 3,
    taskTarget_Type_talkTosameOne = 4,
    taskTarget_Type_killMonsterToSomeOne = 5,
    taskTarget_Type_addpower = 6,
    taskTarget_Type_max = 7,
}

public enum SmallKind : byte { Zero = 0, Big = 200 }

[Serializable]
public class taskTypeData
{
    public int m_taskId;
}

[Serializable]
public class taskKillData : taskTypeData
{
    public int[] m_killNum;
    public string[] m_killMonster;
}

[Serializable]
public class taskCollectData : taskTypeData
{
    public int[] m_materialIdx;
    public int[] m_materialNum;
}

[Serializable]
public class taskPowerData : taskTypeData
{
    public int m_targetPower;
}

[Serializable]
public class TaskData
{
    public int m_Id;
    public string m_name;
    public string m_describ;
    public string m_targetDescrib;
    public int m_finishedCinemaIdx = -1;
    public taskTarget_Type m_type = taskTarget_Type.taskTarget_Type_none;
    public string m_tipForUIMap;
    public string m_tipPosInMap;
    public string m_mapName;
    public int m_nextTask;
    public List<int> m_childTaskIdxs;
    public List<int> m_rewardIdxs;
    public List<int> m_rewardNums;
    public taskTypeData m_data;
    public int m_parentIdx = -1;
    public bool m_isMianTask = true;
}

[Serializable]
public class MonsterData
{
    public int m_uuid = -1;
    public float m_flushDelta;
    public bool m_isDie;
    public double m_dieTime;
}

[Serializable]
public class CollectData
{
    public double m_lastCollectedTime;
    public float m_existTime = 1e9f;
    public float m_existTimeCount;
    public bool m_isCollected;
    public int m_maxNum = -1;
    public int m_curNum = -1;
    public int m_uuid = -1;
}

[Serializable]
public class MapData
{
    public List<MonsterData> m_monsterData = new List<MonsterData>();
    public List<CollectData> m_CollectData = new List<CollectData>();
    public List<int> m_unenableCinemaTriggerIdxs = new List<int>();
    public List<int> m_unenableTaskTriggerIdxs = new List<int>();
    public List<int> m_unenableOverHeadTextTriggerIdxs = new List<int>();
    public List<int> m_unEnableSaveMapTriggerIdxs = new List<int>();
}

[Serializable]
public class TeammateSerizlizaData
{
    public int m_curHp;
    public int m_curPower;
    public int m_curUsedWeaponIdx;
    public int[] m_curUsedEquip = new int[5];
    public int m_lastRewardDay;
}

// Every primitive and collection shape the format has, for the record-type round trips.
[Serializable]
public class Everything
{
    public bool m_bool;
    public byte m_byte;
    public sbyte m_sbyte;
    public char m_char;
    public decimal m_decimal;
    public double m_double;
    public short m_short;
    public int m_int;
    public long m_long;
    public float m_float;
    public TimeSpan m_span;
    public DateTime m_date;
    public ushort m_ushort;
    public uint m_uint;
    public ulong m_ulong;
    public string m_text;
    public string m_nullText;
    public SmallKind m_small;
    public byte[] m_bytes;
    public double[] m_doubles;
    public string[] m_texts;
    public int[][] m_jagged;
    public List<string> m_list;
    public List<taskTarget_Type> m_kinds;
    public taskTarget_Type[] m_kindArray;
    public Dictionary<string, string> m_names;
    public Dictionary<string, List<int>> m_groups;
    public Dictionary<long, MonsterData> m_monsters;
    public MonsterData m_shared;
    public MonsterData m_sharedAgain;
    public MonsterData[] m_monsterArray;
    public List<List<int>> m_nested;
}
