// The map state's classes as the game's code library holds them: compiled into
// Assembly-CSharp.dll, so that BinaryFormatter names them as the game's state files do.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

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
    public List<int> m_leftMaterialIdx = new List<int>();
    public List<int> m_leftMaterialNum = new List<int>();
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

// A state as files written before the four id lists existed hold it: the class MapData with
// only its two record lists.
[Serializable]
public class OldMapData : ISerializable
{
    public List<MonsterData> m_monsterData = new List<MonsterData>();
    public List<CollectData> m_CollectData = new List<CollectData>();

    public void GetObjectData(SerializationInfo info, StreamingContext context)
    {
        info.FullTypeName = "MapData";
        info.AssemblyName = typeof(MapData).Assembly.FullName;
        info.AddValue("m_monsterData", m_monsterData, typeof(List<MonsterData>));
        info.AddValue("m_CollectData", m_CollectData, typeof(List<CollectData>));
    }
}
