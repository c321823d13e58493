// The save-format peer: writes each save record with sample values, and checks a file written by the
// game against the same sample values. Adding a record is one entry in Samples.
//   mono peer.exe write <Record> <file>
//   mono peer.exe check <Record> <file>
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class PlayerData {
    public int bestLevelEver;
    public int highScore;
    public int speedLevel;
    public int forceLevel;
    public int agilityLevel;
    public int money;
    public bool[] unlockedBoolSkins;
    public int selectionnedSkin;
}

[Serializable]
public class TimeAttackSerializable {
    public int currentLevel;
}

[Serializable]
public class BossDataInFile {
    public int levelBossInData;
}

[Serializable]
public class ChallengeDataSerializable {
    public bool[] unlockedChallenge;
}

[Serializable]
public class MissionData {
    public int levelMission;
    public int currentMissionVariable;
    public bool isSelected;
    public bool isCompleted;
    public bool alreadyClaimed;
}

[Serializable]
public class MissionsDataInFile {
    public Dictionary<string, MissionData> missionsLevelDictionnary = new Dictionary<string, MissionData>();
    public int numberOfAnimalsOnIslandInData;
}

// A record that uses every member kind of the format binding: lists, enums, nested records.
public enum SampleKind { First = 0, Second = 1, Far = 7 }

[Serializable]
public class SampleInner {
    public int v;
    public string s;
}

[Serializable]
public class SampleRecord {
    public List<int> ints;
    public List<SampleInner> inners;
    public List<string> names;
    public List<SampleKind> kinds;
    public SampleKind kind;
    public SampleInner one;
    public SampleInner[] innerArray;
    public SampleKind[] kindArray;
    public string[] texts;
    public long[] longs;
    public string title;
    public float f;
    public double d;
    public long big;
    public ushort small;
    public bool flag;
}

// The zoo's save records.
public enum AnimalType { none = 0, Alpaca = 1, Cow = 2, Flamingo = 3, Giraffe = 4, Goat = 5, Gorilla = 6, Horse = 7,
                         Kangaroo = 8, Pig = 9, Rabbit = 10, Tiger = 11, Turtle = 12 }
public enum AnimalRarity { common = 0, rare = 1, epic = 2 }
public enum MapExtensionType { Bridge = 0, Habitat = 1, RVUnlock = 2 }

[Serializable]
public class AnimalVariationSerializable {
    public AnimalType animalType;
    public AnimalRarity animalRarity;
    public string animalName;
    public int numberOfLockNeeded;
}

[Serializable]
public class ZooExtentionData {
    public int idExtensions;
    public MapExtensionType extentionType;
    public int levelHabitat;
    public AnimalType animalType;
    public int numberOfAnimals;
    public int numberOfAnimalsMax;
    public List<string> allAnimalsInThisHabitat;
    public List<AnimalVariationSerializable> allAnimalsVariationsInThisHabitat;
}

[Serializable]
public class ZooMapExtensionsInFile {
    public List<int> unlockedExtensions;
    public List<ZooExtentionData> allZooExtensions;
}

[Serializable]
public class CentralIslandDataInFile {
    public List<AnimalVariationSerializable> animalVariationSerializable;
}

[Serializable]
public class DecorationsData {
    public int indexExtension;
    public string currentDecoration;
}

[Serializable]
public class HabitatDecorationsInFile {
    public List<DecorationsData> allDecorations;
}

[Serializable]
public class TimeDataInFile {
    public string savedTimeData;
}

[Serializable]
public class PuckDataSerializable {
    public bool[] unlockedPuckBools;
    public int selectionnedPuck;
}

[Serializable]
public class DecorDataSerializable {
    public bool[] unlockedDecor;
    public int selectionnedDecor;
}

[Serializable]
public class ShadowsRejectedData {
    public bool[] shadowRejectedBool;
}

[Serializable]
public class PucksCurrencyDataInFile {
    public int numberOfPuckCurrency;
}

// Maps whatever library name the file carries to this program's own assembly.
sealed class AnyLibraryBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        string own = Assembly.GetExecutingAssembly().FullName;
        if (assemblyName.StartsWith("mscorlib")) {
            string fixedName = System.Text.RegularExpressions.Regex.Replace(typeName, @"\[(\w+), [^\]]+\]", "[$1, " + own + "]");
            return Type.GetType(fixedName + ", " + assemblyName);
        }
        return Assembly.GetExecutingAssembly().GetType(typeName);
    }
}

static class Peer {
    static readonly Dictionary<string, Func<object>> Samples = new Dictionary<string, Func<object>> {
        { "PlayerData", () => {
            var skins = new bool[100];
            for (int i = 0; i < 100; i += 3) skins[i] = true;
            return new PlayerData { bestLevelEver = 12, highScore = 3456, speedLevel = 2, forceLevel = 3,
                                    agilityLevel = 4, money = 98765, unlockedBoolSkins = skins, selectionnedSkin = 7 };
        } },
        { "TimeAttackSerializable", () => new TimeAttackSerializable { currentLevel = 17 } },
        { "BossDataInFile", () => new BossDataInFile { levelBossInData = 23 } },
        { "ChallengeDataSerializable", () => {
            var flags = new bool[150];
            for (int i = 0; i < 150; i += 7) flags[i] = true;
            return new ChallengeDataSerializable { unlockedChallenge = flags };
        } },
        { "MissionsDataInFile", () => {
            var m = new MissionsDataInFile { numberOfAnimalsOnIslandInData = 13 };
            m.missionsLevelDictionnary["CollectPucks"] = new MissionData { levelMission = 3, currentMissionVariable = 120,
                                                                           isSelected = true };
            m.missionsLevelDictionnary["LevelToReach"] = new MissionData { levelMission = 1, currentMissionVariable = 9,
                                                                           isSelected = true, isCompleted = true };
            m.missionsLevelDictionnary["CollectKeys"] = new MissionData { levelMission = 2, isSelected = true,
                                                                          isCompleted = true, alreadyClaimed = true };
            m.missionsLevelDictionnary["WatchVideos"] = new MissionData { currentMissionVariable = -1 };
            return m;
        } },
        { "MissionsDataInFileNew", () => new MissionsDataInFile() },
        { "SampleRecord", () => new SampleRecord {
            ints = new List<int> { 1, -2, 2147483647 },
            inners = new List<SampleInner> { new SampleInner { v = 3, s = "q" }, new SampleInner { v = 4, s = "" } },
            names = new List<string> { "x", "ünï", "" },
            kinds = new List<SampleKind> { SampleKind.Second, SampleKind.Far },
            kind = SampleKind.Far,
            one = new SampleInner { v = 9, s = "nine" },
            innerArray = new[] { new SampleInner { v = 1, s = "a" }, new SampleInner { v = 2, s = "b" } },
            kindArray = new[] { SampleKind.First },
            texts = new[] { "t1", "t2" },
            longs = new[] { -1L, 1L << 40 },
            title = "Stack 日本", f = 1.5f, d = -0.1, big = -(1L << 50), small = 65535, flag = true } },
        { "ZooMapExtensionsInFile", () => new ZooMapExtensionsInFile {
            unlockedExtensions = new List<int> { 3, 7, 5, 9 },
            allZooExtensions = new List<ZooExtentionData> {
                new ZooExtentionData { idExtensions = 7, extentionType = MapExtensionType.Habitat, levelHabitat = 2,
                    animalType = AnimalType.Rabbit, numberOfAnimals = 2, numberOfAnimalsMax = 0,
                    allAnimalsInThisHabitat = new List<string>(),
                    allAnimalsVariationsInThisHabitat = new List<AnimalVariationSerializable> {
                        Animal(AnimalType.Rabbit, AnimalRarity.rare, "Rabbit_Golden", 3),
                        Animal(AnimalType.Rabbit, AnimalRarity.common, "Rabbit_Plain", 1) } },
                new ZooExtentionData { idExtensions = 9, extentionType = MapExtensionType.Habitat,
                    animalType = AnimalType.none, allAnimalsInThisHabitat = new List<string>(),
                    allAnimalsVariationsInThisHabitat = new List<AnimalVariationSerializable>() } } } },
        { "CentralIslandDataInFile", () => {
            // One record object waiting twice, as an offer's animals can be: written once, referenced again.
            var cow = Animal(AnimalType.Cow, AnimalRarity.common, "Cow_Plain", 1);
            return new CentralIslandDataInFile { animalVariationSerializable = new List<AnimalVariationSerializable> {
                cow, Animal(AnimalType.Tiger, AnimalRarity.epic, "Tiger_Crystal", 4), cow } };
        } },
        { "HabitatDecorationsInFile", () => new HabitatDecorationsInFile {
            allDecorations = new List<DecorationsData> {
                new DecorationsData { indexExtension = 7, currentDecoration = "Flowers" },
                new DecorationsData { indexExtension = 9, currentDecoration = "none" } } } },
        { "TimeDataInFile", () => new TimeDataInFile { savedTimeData = "12/26/2026 10:00:00" } },
        { "PuckDataSerializable", () => {
            var pucks = new bool[100];
            pucks[0] = pucks[6] = pucks[7] = pucks[8] = true;
            return new PuckDataSerializable { unlockedPuckBools = pucks, selectionnedPuck = 7 };
        } },
        { "DecorDataSerializable", () => {
            var decors = new bool[100];
            decors[0] = decors[3] = decors[10] = true;
            return new DecorDataSerializable { unlockedDecor = decors, selectionnedDecor = 3 };
        } },
        { "ShadowsRejectedData", () => {
            var rejected = new bool[100];
            rejected[14] = rejected[99] = true;
            return new ShadowsRejectedData { shadowRejectedBool = rejected };
        } },
        { "PucksCurrencyDataInFile", () => new PucksCurrencyDataInFile { numberOfPuckCurrency = -3 } },
    };

    static AnimalVariationSerializable Animal(AnimalType t, AnimalRarity r, string name, int locks) {
        return new AnimalVariationSerializable { animalType = t, animalRarity = r, animalName = name, numberOfLockNeeded = locks };
    }

    static int Main(string[] args) {
        if (args.Length != 3 || !Samples.ContainsKey(args[1])) {
            Console.Error.WriteLine("usage: peer write|check <Record> <file>");
            return 2;
        }
        object sample = Samples[args[1]]();
        var formatter = new BinaryFormatter();
        if (args[0] == "write") {
            using (var s = File.Create(args[2])) formatter.Serialize(s, sample);
            return 0;
        }
        formatter.Binder = new AnyLibraryBinder();
        object read;
        using (var s = File.OpenRead(args[2])) read = formatter.Deserialize(s);
        string diff = Compare(sample, read, args[1]);
        if (diff == null) return 0;
        Console.Error.WriteLine("differs at " + diff);
        return 1;
    }

    // The path of the first difference, or null.
    static string Compare(object a, object b, string path) {
        if (a == null || b == null) return a == b ? null : path;
        if (a.GetType() != b.GetType()) return path + " (type " + b.GetType() + ")";
        if (a is string || a.GetType().IsPrimitive || a.GetType().IsEnum) return a.Equals(b) ? null : path + " (" + b + ")";
        if (a is IDictionary) {
            var da = (IDictionary)a; var db = (IDictionary)b;
            if (da.Count != db.Count) return path + ".Count (" + db.Count + ")";
            foreach (DictionaryEntry e in da) {
                if (!db.Contains(e.Key)) return path + "[" + e.Key + "] (missing)";
                string d = Compare(e.Value, db[e.Key], path + "[" + e.Key + "]");
                if (d != null) return d;
            }
            return null;
        }
        if (a is IList) {
            var la = (IList)a; var lb = (IList)b;
            if (la.Count != lb.Count) return path + ".Count (" + lb.Count + ")";
            for (int i = 0; i < la.Count; ++i) {
                string d = Compare(la[i], lb[i], path + "[" + i + "]");
                if (d != null) return d;
            }
            return null;
        }
        foreach (var f in a.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            string d = Compare(f.GetValue(a), f.GetValue(b), path + "." + f.Name);
            if (d != null) return d;
        }
        return null;
    }
}
