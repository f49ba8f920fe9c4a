// The .NET side of the cross-checks: writes known graphs with BinaryFormatter, reads files back and
// prints what it got as text, and times both directions for the benchmark.
//   write CASE OUT | show CASE | dump FILE | rewrite FILE OUT | time FILE ITERATIONS | table COUNT OUT
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Cases
{
    public static object Build(string name)
    {
        switch (name)
        {
            case "task_table": return TaskTable();
            case "empty_task_table": return new Dictionary<int, TaskData>();
            case "map_data": return Map();
            case "empty_map_data": return new MapData();
            case "teammate": return Teammate();
            case "everything": return Everything(true);
            case "everything_copies": return Everything(false);
            case "large_table": return LargeTable(5000);
            case "string_root": return "just a string";
            case "int_list": return new List<int> { 3, 1, 4, 1, 5 };
        }
        throw new ArgumentException("unknown case " + name);
    }

    static Dictionary<int, TaskData> TaskTable()
    {
        // Keys go in ascending order, the order a std::map gives them back in.
        var table = new Dictionary<int, TaskData>();
        table[-5] = new TaskData { m_Id = -5, m_type = taskTarget_Type.taskTarget_Type_max };
        var kill = new TaskData { m_Id = 1, m_name = "task_kill", m_describ = "Hunt the wolves", m_targetDescrib = "wolves",
            m_finishedCinemaIdx = 12, m_type = taskTarget_Type.taskTarget_Type_kill, m_tipForUIMap = "north",
            m_tipPosInMap = "npc_a#,gate", m_mapName = "Seaside_01", m_nextTask = 2,
            m_childTaskIdxs = new List<int> { 10, 11 }, m_rewardIdxs = new List<int> { 5, 7 }, m_rewardNums = new List<int> { 3, 1 },
            m_parentIdx = -1, m_isMianTask = true };
        kill.m_data = new taskKillData { m_taskId = 1, m_killNum = new[] { 3, 1 }, m_killMonster = new[] { "wolf", null } };
        table[1] = kill;
        // m_data null, child list null, reward list with spare capacity, a string shared with task 1.
        var rewards = new List<int>(16) { 9 };
        table[2] = new TaskData { m_Id = 2, m_name = "task_walk", m_describ = null, m_targetDescrib = "",
            m_type = taskTarget_Type.taskTarget_Type_goTargetPos, m_mapName = kill.m_mapName, m_nextTask = -1,
            m_childTaskIdxs = null, m_rewardIdxs = rewards, m_rewardNums = new List<int>(), m_isMianTask = false };
        table[10] = new TaskData { m_Id = 10, m_name = "task_collect", m_type = taskTarget_Type.taskTarget_Type_collectOrProduct,
            m_parentIdx = 1, m_isMianTask = false, m_rewardIdxs = new List<int>(), m_rewardNums = new List<int>(),
            m_data = new taskCollectData { m_taskId = 10, m_materialIdx = new[] { 100, 101 }, m_materialNum = new[] { 2, 4 } } };
        table[11] = new TaskData { m_Id = 11, m_name = "任务：力量", m_type = taskTarget_Type.taskTarget_Type_addpower,
            m_parentIdx = 1, m_isMianTask = false, m_data = new taskPowerData { m_taskId = 11, m_targetPower = 250 } };
        return table;
    }

    public static Dictionary<int, TaskData> LargeTable(int count)
    {
        var table = new Dictionary<int, TaskData>();
        string[] maps = { "Seaside_01", "Jungle_02", "Cave_03", "City_04" };
        for (int i = 0; i < count; ++i)
        {
            var t = new TaskData { m_Id = i, m_name = "task_" + i, m_describ = "Description of task " + i + " with some words",
                m_targetDescrib = "Target " + i, m_finishedCinemaIdx = i % 7 - 1, m_type = (taskTarget_Type)(i % 7),
                m_tipForUIMap = "tip " + i, m_tipPosInMap = "npc_" + (i % 13) + "#,gate_" + (i % 5), m_mapName = maps[i % 4],
                m_nextTask = i + 1, m_childTaskIdxs = new List<int> { i * 2, i * 2 + 1 },
                m_rewardIdxs = new List<int> { i % 50, i % 30 + 50 }, m_rewardNums = new List<int> { 1, i % 9 },
                m_parentIdx = i % 3 == 0 ? -1 : i - 1, m_isMianTask = i % 3 == 0 };
            switch (i % 3)
            {
                case 0: t.m_data = new taskKillData { m_taskId = i, m_killNum = new[] { 3, i % 5 }, m_killMonster = new[] { "wolf", "boar_" + (i % 11) } }; break;
                case 1: t.m_data = new taskCollectData { m_taskId = i, m_materialIdx = new[] { 100 + i % 20 }, m_materialNum = new[] { 1 + i % 4 } }; break;
                default: t.m_data = new taskPowerData { m_taskId = i, m_targetPower = 10 * i }; break;
            }
            table[i] = t;
        }
        return table;
    }

    static MapData Map()
    {
        var map = new MapData();
        map.m_monsterData.Add(new MonsterData { m_uuid = 4, m_flushDelta = 120.5f, m_isDie = true, m_dieTime = 1700000000.25 });
        map.m_monsterData.Add(new MonsterData { m_uuid = 9 });
        map.m_monsterData.Add(null);
        map.m_CollectData.Add(new CollectData { m_lastCollectedTime = 1700000123.5, m_existTime = 30f, m_existTimeCount = 2.5f,
            m_isCollected = true, m_maxNum = 3, m_curNum = 1, m_uuid = 17 });
        map.m_unenableCinemaTriggerIdxs.AddRange(new[] { 1, 2, 3 });
        map.m_unenableTaskTriggerIdxs.Add(8);
        map.m_unEnableSaveMapTriggerIdxs.Add(-1);
        return map;
    }

    static TeammateSerizlizaData Teammate()
    {
        return new TeammateSerizlizaData { m_curHp = 80, m_curPower = 55, m_curUsedWeaponIdx = 1003,
            m_curUsedEquip = new[] { -1, 2001, -1, -1, 2005 }, m_lastRewardDay = 12 };
    }

    // With `share`, three members hold one object; otherwise each holds its own equal copy (what a
    // typed C++ value, which has no sharing, writes).
    static Everything Everything(bool share)
    {
        Func<MonsterData> monster = () => new MonsterData { m_uuid = 77, m_flushDelta = float.NaN, m_dieTime = double.NegativeInfinity };
        var shared = monster();
        var e = new Everything
        {
            m_bool = true, m_byte = 250, m_sbyte = -100, m_char = 'é', m_decimal = -1234.5678m, m_double = Math.PI,
            m_short = -32768, m_int = int.MinValue, m_long = long.MaxValue, m_float = -0.0f, m_span = TimeSpan.FromTicks(-123456789),
            m_date = new DateTime(2024, 2, 29, 13, 45, 10, DateTimeKind.Utc).AddTicks(1234567), m_ushort = 65535, m_uint = uint.MaxValue,
            m_ulong = ulong.MaxValue, m_text = "line\nwith \"quotes\" and ünïcødé ✓", m_nullText = null, m_small = SmallKind.Big,
            m_bytes = new byte[] { 0, 1, 255 }, m_doubles = new[] { 1.5, -2.25e300 }, m_texts = new[] { "a", null, null, null, "a", "" },
            m_jagged = new[] { new[] { 1, 2 }, null, new int[0] },
            m_list = new List<string> { "x", null, "y" },
            m_kinds = new List<taskTarget_Type> { taskTarget_Type.taskTarget_Type_none, taskTarget_Type.taskTarget_Type_addpower },
            m_kindArray = new[] { taskTarget_Type.taskTarget_Type_kill },
            m_names = new Dictionary<string, string> { { "one", "eins" }, { "two", null } },
            m_groups = new Dictionary<string, List<int>> { { "empty", new List<int>() }, { "g", new List<int> { 1 } } },
            m_monsters = new Dictionary<long, MonsterData> { { 1L << 40, new MonsterData { m_uuid = 1 } } },
            m_shared = shared, m_sharedAgain = share ? shared : monster(),
            m_monsterArray = new[] { share ? shared : monster(), null, new MonsterData() },
            m_nested = new List<List<int>> { new List<int> { 5 }, null },
        };
        return e;
    }
}

static class Dumper
{
    // Reference objects get a number the first time they are printed and "@n" afterwards, so
    // sharing shows in the text; strings print by value since their identity is not observable.
    static readonly Dictionary<object, int> Seen = new Dictionary<object, int>(new IdentityComparer());

    class IdentityComparer : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
    }

    public static string Dump(object o)
    {
        Seen.Clear();
        var sb = new StringBuilder();
        Write(sb, o);
        return sb.ToString();
    }

    static string TypeName(Type t)
    {
        if (t.IsArray) return TypeName(t.GetElementType()) + "[" + new string(',', t.GetArrayRank() - 1) + "]";
        if (!t.IsGenericType) return t.Name;
        var args = t.GetGenericArguments();
        var parts = new string[args.Length];
        for (int i = 0; i < args.Length; ++i) parts[i] = TypeName(args[i]);
        return t.Name + "<" + string.Join(",", parts) + ">";
    }

    static void Write(StringBuilder sb, object o)
    {
        if (o == null) { sb.Append("null"); return; }
        var t = o.GetType();
        if (o is string) { Quote(sb, (string)o); return; }
        if (t.IsEnum) { sb.Append(t.Name).Append('(').Append(Convert.ToInt64(o).ToString(CultureInfo.InvariantCulture)).Append(')'); return; }
        if (o is bool) { sb.Append((bool)o ? "true" : "false"); return; }
        if (o is char) { sb.Append("char(").Append(((int)(char)o).ToString(CultureInfo.InvariantCulture)).Append(')'); return; }
        // Floating values with their bits, so that -0 and NaN payloads compare too.
        if (o is float) { var f = (float)o; sb.Append("float(").Append(f.ToString("R", CultureInfo.InvariantCulture)).Append('/').Append(BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("x8")).Append(')'); return; }
        if (o is double) { var v = (double)o; sb.Append("double(").Append(v.ToString("R", CultureInfo.InvariantCulture)).Append('/').Append(BitConverter.DoubleToInt64Bits(v).ToString("x16")).Append(')'); return; }
        if (o is decimal) { sb.Append("decimal(").Append(((decimal)o).ToString(CultureInfo.InvariantCulture)).Append(')'); return; }
        if (o is DateTime) { var d = (DateTime)o; sb.Append("DateTime(").Append(d.Ticks).Append(',').Append(d.Kind).Append(')'); return; }
        if (o is TimeSpan) { sb.Append("TimeSpan(").Append(((TimeSpan)o).Ticks).Append(')'); return; }
        if (t.IsPrimitive) { sb.Append(t.Name).Append('(').Append(Convert.ToString(o, CultureInfo.InvariantCulture)).Append(')'); return; }

        int id;
        if (!t.IsValueType)
        {
            if (Seen.TryGetValue(o, out id)) { sb.Append('@').Append(id); return; }
            id = Seen.Count + 1;
            Seen[o] = id;
            sb.Append('#').Append(id).Append(' ');
        }
        if (o is Array)
        {
            var a = (Array)o;
            sb.Append(TypeName(t)).Append('[').Append(a.Length).Append("]{");
            bool first = true;
            foreach (var item in a) { if (!first) sb.Append(", "); first = false; Write(sb, item); }
            sb.Append('}');
            return;
        }
        if (o is IDictionary)
        {
            sb.Append(TypeName(t)).Append('{');
            bool first = true;
            foreach (DictionaryEntry entry in (IDictionary)o)
            {
                if (!first) sb.Append(", "); first = false;
                Write(sb, entry.Key); sb.Append(": "); Write(sb, entry.Value);
            }
            sb.Append('}');
            return;
        }
        if (o is IList)
        {
            var list = (IList)o;
            sb.Append(TypeName(t)).Append('[').Append(list.Count).Append("]{");
            for (int i = 0; i < list.Count; ++i) { if (i > 0) sb.Append(", "); Write(sb, list[i]); }
            sb.Append('}');
            return;
        }
        sb.Append(TypeName(t)).Append('{');
        var members = FormatterServices.GetSerializableMembers(t);
        for (int i = 0; i < members.Length; ++i)
        {
            if (i > 0) sb.Append("; ");
            sb.Append(members[i].Name).Append('=');
            Write(sb, ((FieldInfo)members[i]).GetValue(o));
        }
        sb.Append('}');
    }

    static void Quote(StringBuilder sb, string s)
    {
        sb.Append('"');
        foreach (char c in s)
        {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7e) sb.Append("\\u").Append(((int)c).ToString("x4"));
            else sb.Append(c);
        }
        sb.Append('"');
    }
}

static class Program
{
    static object Load(string path)
    {
        using (var stream = new MemoryStream(File.ReadAllBytes(path)))
            return new BinaryFormatter().Deserialize(stream);
    }

    static void Save(object o, string path)
    {
        using (var stream = new MemoryStream())
        {
            new BinaryFormatter().Serialize(stream, o);
            File.WriteAllBytes(path, stream.ToArray());
        }
    }

    static void Time(string path, int iterations)
    {
        var bytes = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        object graph = formatter.Deserialize(new MemoryStream(bytes));  // warm-up (JIT)
        formatter.Serialize(new MemoryStream(), graph);
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) graph = formatter.Deserialize(new MemoryStream(bytes));
        double readMs = watch.Elapsed.TotalMilliseconds / iterations;
        watch.Restart();
        for (int i = 0; i < iterations; ++i) formatter.Serialize(new MemoryStream(), graph);
        double writeMs = watch.Elapsed.TotalMilliseconds / iterations;
        Console.WriteLine("read_ms=" + readMs.ToString("R", CultureInfo.InvariantCulture) +
                          " write_ms=" + writeMs.ToString("R", CultureInfo.InvariantCulture));
    }

    static int Main(string[] args)
    {
        try
        {
            switch (args.Length > 0 ? args[0] : "")
            {
                case "write": Save(Cases.Build(args[1]), args[2]); return 0;
                case "show": Console.WriteLine(Dumper.Dump(Cases.Build(args[1]))); return 0;
                case "dump": Console.WriteLine(Dumper.Dump(Load(args[1]))); return 0;
                case "rewrite": Save(Load(args[1]), args[2]); return 0;
                case "time": Time(args[1], int.Parse(args[2], CultureInfo.InvariantCulture)); return 0;
                case "table": Save(Cases.LargeTable(int.Parse(args[1], CultureInfo.InvariantCulture)), args[2]); return 0;
            }
            Console.Error.WriteLine("usage: write CASE OUT | show CASE | dump FILE | rewrite FILE OUT | time FILE N | table COUNT OUT");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("error: " + e);
            return 1;
        }
    }
}
