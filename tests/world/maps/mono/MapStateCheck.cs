// The .NET side of the map state file's cross-check: BinaryFormatter writes known states and
// reads the game's files back as text.
//   write full|old OUT   the state of the case, as BinaryFormatter writes it
//   show full            the text of the case (what dump prints for a file that holds it)
//   dump FILE            reads FILE as a MapData and prints it
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class MapStateCheck
{
    static MonsterData Monster(int uuid, float delta, bool dead, double time)
    {
        return new MonsterData { m_uuid = uuid, m_flushDelta = delta, m_isDie = dead, m_dieTime = time };
    }

    static CollectData Collect(double last, float exist, float count, bool collected, int max, int cur, int uuid)
    {
        return new CollectData { m_lastCollectedTime = last, m_existTime = exist, m_existTimeCount = count,
            m_isCollected = collected, m_maxNum = max, m_curNum = cur, m_uuid = uuid };
    }

    // The same values as the C++ sample (tests/world/maps/map_data_samples.hpp, fullMap).
    static MapData Full()
    {
        var m = new MapData();
        m.m_monsterData.Add(Monster(1, 60, true, 1799999940.25));
        m.m_monsterData.Add(Monster(2, 0, false, 0));
        m.m_CollectData.Add(Collect(1799000000.5, 1e9f, 12.5f, true, -1, -1, 3));
        m.m_CollectData[0].m_leftMaterialIdx.AddRange(new[] { 8, 17 });
        m.m_CollectData[0].m_leftMaterialNum.AddRange(new[] { 2, 1 });
        m.m_CollectData.Add(Collect(1798000000, 1e9f, 0, false, 2, 1, 4));
        m.m_unenableCinemaTriggerIdxs.AddRange(new[] { 5, 6 });
        m.m_unenableTaskTriggerIdxs.AddRange(new[] { 7, 7 });
        m.m_unenableOverHeadTextTriggerIdxs.Add(8);
        // A list keeps spare room after its count, as lists that grew and shrank do.
        m.m_unEnableSaveMapTriggerIdxs = new List<int>(16);
        return m;
    }

    static OldMapData Old()
    {
        var m = new OldMapData();
        m.m_monsterData.Add(Monster(3, 60, true, 1700000000));
        m.m_CollectData.Add(Collect(1700000100, 1e9f, 3, true, -1, -1, 9));
        return m;
    }

    static string Ints(List<int> list)
    {
        if (list == null) return "null";
        var s = new StringBuilder("[");
        foreach (var i in list) s.Append(s.Length > 1 ? "," : "").Append(i.ToString(CultureInfo.InvariantCulture));
        return s.Append("]").ToString();
    }

    static string Text(MapData m)
    {
        var c = CultureInfo.InvariantCulture;
        var s = new StringBuilder();
        if (m.m_monsterData == null) s.Append("monsters null\n");
        else foreach (var x in m.m_monsterData)
            s.Append(x == null ? "monster null\n" : string.Format(c, "monster {0} {1:R} {2} {3:R}\n", x.m_uuid, x.m_flushDelta, x.m_isDie, x.m_dieTime));
        if (m.m_CollectData == null) s.Append("collects null\n");
        else foreach (var x in m.m_CollectData)
            s.Append(x == null ? "collect null\n" : string.Format(c, "collect {0:R} {1:R} {2:R} {3} {4} {5} {6} {7} {8}\n", x.m_lastCollectedTime,
                x.m_existTime, x.m_existTimeCount, x.m_isCollected, x.m_maxNum, x.m_curNum, x.m_uuid,
                Ints(x.m_leftMaterialIdx), Ints(x.m_leftMaterialNum)));
        s.Append("cinema " + Ints(m.m_unenableCinemaTriggerIdxs) + "\n");
        s.Append("task " + Ints(m.m_unenableTaskTriggerIdxs) + "\n");
        s.Append("overhead " + Ints(m.m_unenableOverHeadTextTriggerIdxs) + "\n");
        s.Append("savemap " + Ints(m.m_unEnableSaveMapTriggerIdxs) + "\n");
        return s.ToString();
    }

    static int Main(string[] args)
    {
        try
        {
            var formatter = new BinaryFormatter();
            switch (args[0])
            {
                case "write":
                    using (var f = File.Create(args[2]))
                        formatter.Serialize(f, args[1] == "old" ? (object)Old() : Full());
                    return 0;
                case "show":
                    Console.Write(Text(Full()));
                    return 0;
                case "dump":
                    using (var f = File.OpenRead(args[1]))
                        Console.Write(Text((MapData)formatter.Deserialize(f)));
                    return 0;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e);
            return 2;
        }
        return 1;
    }
}
