// Reads and writes the player file "gamedata.assets" with .NET's own BinaryReader and
// BinaryWriter, so that the game's reader and writer can be checked against them.
//
//   mono check.exe roundtrip IN OUT PIECES   reads IN field by field and writes what it read to OUT
//   mono check.exe make OUT PIECES           writes a known player (see the test for its values)
//   mono check.exe dates                     prints dates in the "en-US" general format
//
// PIECES: the item data ids (comma separated) whose items carry durability and a worn flag.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;

class SaveFileCheck {
  static readonly CultureInfo EnUs = new CultureInfo("en-US");
  static HashSet<int> pieces = new HashSet<int>();

  static int Main(string[] args) {
    try {
      switch (args[0]) {
        case "roundtrip":
          Pieces(args[3]);
          using (var r = new BinaryReader(File.OpenRead(args[1]), Encoding.UTF8))
          using (var w = new BinaryWriter(File.Create(args[2]), Encoding.UTF8))
            Copy(r, w);
          return 0;
        case "make":
          Pieces(args[2]);
          using (var w = new BinaryWriter(File.Create(args[1]), Encoding.UTF8)) Make(w);
          return 0;
        case "dates":
          foreach (var d in new[] { DateTime.MinValue, new DateTime(2026, 12, 18, 1, 9, 45), new DateTime(2024, 3, 7, 21, 5, 33),
                                    new DateTime(2000, 1, 1), new DateTime(2026, 12, 18, 12, 0, 0), new DateTime(9999, 12, 31, 23, 59, 59) })
            Console.WriteLine(d.ToString(EnUs));
          return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e);
      return 2;
    }
    return 1;
  }

  static void Pieces(string list) {
    foreach (var s in list.Split(',')) if (s.Length > 0) pieces.Add(int.Parse(s, EnUs));
  }

  static void CopyInts(BinaryReader r, BinaryWriter w) {
    int n = r.ReadInt32();
    w.Write(n);
    for (int i = 0; i < n; ++i) w.Write(r.ReadInt32());
  }

  static void CopyStrings(BinaryReader r, BinaryWriter w) {
    int n = r.ReadInt32();
    w.Write(n);
    for (int i = 0; i < n; ++i) w.Write(r.ReadString());
  }

  static void CopyItems(BinaryReader r, BinaryWriter w) {
    int n = r.ReadInt32();
    w.Write(n);
    for (int i = 0; i < n; ++i) {
      w.Write(r.ReadInt32());
      int data = r.ReadInt32();
      w.Write(data);
      w.Write(r.ReadInt32());
      if (!pieces.Contains(data)) continue;
      w.Write(r.ReadInt32());
      w.Write(r.ReadBoolean());
    }
  }

  // A date as the file holds it must read back as the same text.
  static string CheckedDate(string text) {
    var parsed = DateTime.Parse(text, EnUs);
    if (parsed.ToString(EnUs) != text) throw new Exception("date \"" + text + "\" reads back as \"" + parsed.ToString(EnUs) + "\"");
    return text;
  }

  static bool More(BinaryReader r) { return r.BaseStream.Position < r.BaseStream.Length; }

  static void Copy(BinaryReader r, BinaryWriter w) {
    w.Write(CheckedDate(r.ReadString()));
    if (!More(r)) return;
    for (int i = 0; i < 10; ++i) w.Write(r.ReadInt32());  // day count to one-time goods
    for (int i = 0; i < 5; ++i) CopyInts(r, w);           // benches, weapons, ammunition, shots, armour
    w.Write(r.ReadInt32());                               // main task
    CopyInts(r, w);                                       // side tasks
    w.Write(r.ReadInt32());                               // focus
    CopyInts(r, w);                                       // completed
    int kills = r.ReadInt32();
    w.Write(kills);
    for (int i = 0; i < kills; ++i) {
      w.Write(r.ReadInt32());
      CopyInts(r, w);
    }
    CopyItems(r, w);         // storehouse
    w.Write(r.ReadInt32());  // next instance id
    w.Write(r.ReadInt32());  // bag capacity
    CopyItems(r, w);         // bag
    CopyStrings(r, w);       // unlocked maps
    w.Write(r.ReadInt32());  // clock
    w.Write(r.ReadInt32());  // lessons
    if (!More(r)) return;
    CopyStrings(r, w);  // A
    if (!More(r)) return;
    w.Write(r.ReadBoolean());  // B
    w.Write(r.ReadBoolean());
    if (!More(r)) return;
    w.Write(r.ReadBoolean());  // C
    w.Write(r.ReadInt64());
    if (!More(r)) return;
    w.Write(r.ReadBoolean());  // D
    if (!More(r)) return;
    for (int i = 0; i < 10; ++i) w.Write(r.ReadInt32());  // E
    if (!More(r)) return;
    w.Write(r.ReadInt32());  // F
    w.Write(CheckedDate(r.ReadString()));
    if (!More(r)) return;
    w.Write(r.ReadInt32());  // G
    if (!More(r)) return;
    w.Write(r.ReadBoolean());  // H
    if (!More(r)) return;
    CopyItems(r, w);  // I
    if (More(r)) throw new Exception("bytes after the last block");
  }

  static void Ints(BinaryWriter w, params int[] values) {
    w.Write(values.Length);
    foreach (int v in values) w.Write(v);
  }

  static void Make(BinaryWriter w) {
    w.Write(new DateTime(2026, 12, 18, 13, 9, 45).ToString(EnUs));
    foreach (int v in new[] { 3, 300, 200, 250, 180, 5, 2, 0, 77, 1 }) w.Write(v);
    Ints(w, 0, 1, 0, 0);
    Ints(w, 1, -1, -1);
    Ints(w, 9, -1, -1);
    Ints(w, 12, 0, 0);
    Ints(w, -1, -1, -1, -1, -1);
    w.Write(20);
    Ints(w, 7);
    w.Write(7);
    Ints(w, 1, 2);
    w.Write(1);  // one kill record
    w.Write(21);
    Ints(w, 1);
    w.Write(2);  // storehouse
    w.Write(0); w.Write(1); w.Write(12);
    w.Write(1); w.Write(33); w.Write(1); w.Write(50); w.Write(true);
    w.Write(3);   // next instance id
    w.Write(10);  // bag capacity
    w.Write(1);
    w.Write(2); w.Write(2); w.Write(5);
    w.Write(3);
    w.Write("Prefabs/map/Seaside_01");
    w.Write("Prefabs/map/CaveOutSide");
    w.Write("Prefabs/map/Ünïcode地图" + new string('x', 130));
    w.Write(100000);
    w.Write(3);
    w.Write(1);
    w.Write("Prefabs/teammates/Ann");
    w.Write(true); w.Write(true);
    w.Write(false); w.Write(123456789012L);
    w.Write(true);
    foreach (int v in new[] { 60, 52, 1, 3, 5000, 0, -1, -1, -1, -1 }) w.Write(v);
    w.Write(2);
    w.Write(new DateTime(2026, 1, 5).ToString(EnUs));
    w.Write(4);
    w.Write(false);
    w.Write(1);
    w.Write(4); w.Write(71); w.Write(1);
  }
}
