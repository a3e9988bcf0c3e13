// Ready-made descriptions: a small believable game for tests to start from
// and a large late game for benchmarks and size checks.
#include <fmt/format.h>

#include <algorithm>

#include "SaveWriter.h"

namespace tolvane::testing {
namespace {

// One row per slot, read by SetUpSlot with the slot number as index; LargeSave uses slots 0 to 17,
// so the table needs at least 18 rows, and it has exactly 18.
struct SlotSeed {
  const char* name;
  const char* civDescription;
  const char* civAdjective;
  int32_t civType;
  int32_t leaderType;
};

// Real slot values: civilization and leader rows of the reference tables.
constexpr SlotSeed kSlotSeeds[] = {
    {"Ilsa", "Roman Empire", "Roman", 19, 3},        {"Bertil", "German Empire", "German", 9, 4},
    {"Maren", "Celtic Empire", "Celtic", 4, 5},      {"Osk", "Egyptian Empire", "Egyptian", 6, 14},
    {"Viggo", "Mongol Empire", "Mongolian", 16, 12}, {"Astrid", "Greek Empire", "Greek", 10, 1},
    {"Kalle", "Incan Empire", "Incan", 11, 15},      {"Tove", "English Empire", "English", 7, 9},
    {"Runa", "French Empire", "French", 8, 24},      {"Eskil", "Russian Empire", "Russian", 20, 25},
    {"Sigrid", "Chinese Empire", "Chinese", 5, 26},  {"Alvar", "Japanese Empire", "Japanese", 13, 33},
    {"Hedda", "Persian Empire", "Persian", 18, 8},   {"Torvald", "Spanish Empire", "Spanish", 21, 16},
    {"Liv", "Malinese Empire", "Malinese", 15, 20},  {"Gorm", "Zulu Empire", "Zulu", 23, 31},
    {"Ylva", "Arabian Empire", "Arabian", 1, 30},    {"Brand", "American Empire", "American", 0, 36},
};

// Technology rows with their names, in the order a game tends to learn them.
struct TechSeed {
  // Technology row written into hasTech, researchProgress and researchFlags; the name is used only
  // in message texts.
  int index;
  const char* name;
};
// The order matters: GiveTechs marks a prefix of this path as known and puts research progress on
// the next entry. ExampleSave reads entries 12 to 18 and LargeSave entries 60 to 69, so the path
// needs at least 70 of its 74 entries.
constexpr TechSeed kTechPath[] = {
    {56, "Hunting"},
    {57, "Mining"},
    {27, "Agriculture"},
    {26, "The Wheel"},
    {25, "Fishing"},
    {0, "Mysticism"},
    {59, "Masonry"},
    {61, "Bronze Working"},
    {28, "Pottery"},
    {30, "Writing"},
    {29, "Sailing"},
    {3, "Priesthood"},
    {60, "Animal Husbandry"},
    {58, "Archery"},
    {31, "Mathematics"},
    {32, "Alphabet"},
    {63, "Iron Working"},
    {1, "Meditation"},
    {2, "Polytheism"},
    {33, "Calendar"},
    {34, "Currency"},
    {62, "Horseback Riding"},
    {66, "Construction"},
    {6, "Literature"},
    {7, "Code of Laws"},
    {5, "Monarchy"},
    {8, "Drama"},
    {4, "Monotheism"},
    {35, "Philosophy"},
    {65, "Compass"},
    {64, "Metal Casting"},
    {36, "Paper"},
    {69, "Optics"},
    {67, "Machinery"},
    {37, "Banking"},
    {10, "Theology"},
    {11, "Music"},
    {12, "Civil Service"},
    {9, "Feudalism"},
    {68, "Engineering"},
    {13, "Guilds"},
    {38, "Education"},
    {14, "Divine Right"},
    {39, "Printing Press"},
    {70, "Gunpowder"},
    {41, "Astronomy"},
    {40, "Economics"},
    {42, "Chemistry"},
    {18, "Liberalism"},
    {15, "Nationalism"},
    {16, "Military Tradition"},
    {17, "Constitution"},
    {71, "Replaceable Parts"},
    {20, "Corporation"},
    {72, "Rifling"},
    {43, "Scientific Method"},
    {19, "Democracy"},
    {74, "Steel"},
    {73, "Steam Power"},
    {76, "Railroad"},
    {44, "Physics"},
    {47, "Electricity"},
    {45, "Biology"},
    {77, "Artillery"},
    {48, "Combustion"},
    {46, "Medicine"},
    {78, "Industrialism"},
    {80, "Refrigeration"},
    {79, "Radio"},
    {23, "Mass Media"},
    {50, "Flight"},
    {75, "Assembly Line"},
    {82, "Rocketry"},
    {49, "Fission"},
};
// Kept as int so it compares directly with the int loop counters below.
constexpr int kTechPathLength = int(std::size(kTechPath));

// Holds 36 keys, the same as LargeSave's kCities. In LargeSave (slot * 36 + i) % 36 reduces to i,
// so every player's city i gets the same key.
constexpr const char* kCityKeys[] = {"ROME",       "ANTIUM",  "CUMAE",      "NEAPOLIS",  "RAVENNA",   "ARRETIUM",
                                     "MEDIOLANUM", "ARPINUM", "CIRCEI",     "SETIA",     "BERLIN",    "HAMBURG",
                                     "MUNICH",     "COLOGNE", "FRANKFURT",  "ESSEN",     "DORTMUND",  "STUTTGART",
                                     "DUSSELDORF", "BREMEN",  "BIBRACTE",   "VIENNE",    "TOLOSA",    "DUROCORTORUM",
                                     "THEBES",     "MEMPHIS", "HELIOPOLIS", "KARAKORUM", "BESHBALIQ", "ATHENS",
                                     "SPARTA",     "CORINTH", "CUZCO",      "TIWANAKU",  "NEW_YORK",  "ST_PETERSBURG"};

// Markup of the kind the host game puts into its message texts.
std::string Colored(std::string_view text) { return fmt::format("<color=255,255,0,255>{}</color>", text); }

// Call SetUpSlot first, or SetUpHeader for the barbarian slot, because leaderPersonality is copied
// from the slot. Most numbers grow with the slot so players differ. For slot 2 with population 11:
// gold 143, populationScore 33, greatPeopleCreated 2, greatGeneralsCreated 2. The reference is
// returned so the caller can add cities and messages.
PlayerDesc& SetUpPlayer(SaveDescription& d, int slot, int32_t population, int32_t techIndex) {
  PlayerDesc& p = d.players[slot];
  p.playerPopulation = population;
  p.playerGold = 37 + 53 * slot;
  p.greatPeopleCreated = slot % 4;
  p.greatGeneralsCreated = slot % 3;
  p.generalPoints = 11 + slot;
  p.populationScore = population * 3;
  p.landScore = 40 + 7 * slot;
  p.wondersScore = 5 * (slot % 3);
  p.techScore = 60 + 13 * slot;
  p.playerAlive = 1;
  p.leaderPersonality = d.slots[slot].leaderType;
  // Only one research flag is set; techIndex must be a valid index into researchFlags.
  p.researchFlags[techIndex] = 1;
  p.unitCount = 4 + slot;
  p.eventRecordCount = 2;
  return p;
}

// Values depend on slot and city position i. For slot 1 and i 2: population 3 + 5 % 9 = 8, culture
// 2000 + 754 + 25 = 2779, processRate {20, 0, 0}. Population always lies in 3 to 11.
CityDesc MakeCity(std::string name, int slot, int i, int32_t x, int32_t y, int32_t founded) {
  CityDesc c;
  c.name = std::move(name);
  c.x = x;
  c.y = y;
  c.foundedTurn = founded;
  c.population = 3 + (slot + 2 * i) % 9;
  c.culture = 1000 * (slot + 1) + 377 * i + 25;
  c.processRate = {i % 3 == 2 ? 20 : 0, 0, i % 4 == 3 ? 15 : 0};
  if (i == 0) c.hasBuilding[0] = 1;  // the palace
  // Building 3 for even positions, building 13 for odd ones.
  c.hasBuilding[3 + (i % 2) * 10] = 1;
  // Written for every city: 1 on odd positions and 0 on even ones.
  c.hasBuilding[36] = uint8_t(i % 2);
  // Free building 33 for even slots, 34 for odd slots.
  c.freeBuilding[33 + (slot % 2)] = 1;
  c.buildingProduction[13] = 12 * (i + 1);
  // The index stays within 17 to 36.
  c.unitProduction[17 + i % 20] = 7 + slot;
  // slot % kProjects keeps the index inside projectProduction; the value is the city's position.
  c.projectProduction[slot % kProjects] = i;
  return c;
}

// Only text, turn, type and color vary; every other field gets the same fixed value. auxInt2 runs
// from 1 to 7, for example 3 at turn 30.
MessageDesc MakeMessage(std::string text, int32_t turn, int32_t type, int32_t color) {
  MessageDesc m;
  m.text = std::move(text);
  m.auxText1 = "AS2D_POSITIVE_DINK";
  m.auxText2 = "";
  m.auxInt1 = 4;
  m.color = color;
  m.auxInt2 = turn % 7 + 1;
  m.auxInt3 = -1;
  m.auxFlag1 = 1;
  m.auxFlag2 = 0;
  m.turn = turn;
  m.messageType = type;
  m.auxInt4 = 2;
  m.auxInt5 = 30;
  m.auxFlag3 = 1;
  return m;
}

// Six histories of a growing player, one pair per turn 0 .. lastTurn.
void FillHistories(PlayerDesc& p, int slot, int32_t startTurn, int32_t lastTurn) {
  // Clearing first means a second call replaces the histories instead of appending to them.
  for (auto& h : p.histories) h.clear();
  // The range is inclusive, so startTurn 0 and lastTurn 120 give 121 pairs per history; t counts
  // from startTurn.
  for (int32_t turn = startTurn; turn <= lastTurn; ++turn) {
    const int32_t t = turn - startTurn;
    p.histories[0].push_back({turn, 5 * t + 3 * slot});
    // For slot 0 this is -3 at t 0 and 7 at t 10; it is negative whenever t % 11 is below 3.
    p.histories[1].push_back({turn, (t % 11) - 3 + slot});  // economy dips below zero
    p.histories[2].push_back({turn, 2 * t + slot});
    // Integer division: t 3 gives 4 + 4 = 8.
    p.histories[3].push_back({turn, 3 * t / 2 + 4});
    p.histories[4].push_back({turn, 10 * t + 100 * slot});
    // Grows quadratically: t 120 gives 3600.
    p.histories[5].push_back({turn, t * t / 4});
  }
}

// Teams from the slot table: members, met teams, population and land.
void FillTeams(SaveDescription& d) {
  // Counters are added to, so call this once, after every player's playerAlive is set; dead
  // players add nothing.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (d.players[slot].playerAlive == 0) continue;
    TeamDesc& t = d.teams[d.slots[slot].team];
    t.teamMembers += 1;
    t.teamPopulation += d.players[slot].playerPopulation;
  }
  // Only plots with an owner below kSlots and a plotType of at most 2 count toward the owner's
  // team land, so plots must be generated before this call.
  for (const PlotDesc& p : d.plots) {
    if (p.owner < kSlots && p.plotType <= 2) d.teams[d.slots[p.owner].team].teamLand += 1;
  }
  // Each team with members marks itself as met; empty teams keep all hasMet flags as they were.
  for (int team = 0; team < kTeams; ++team) {
    if (d.teams[team].teamMembers > 0) d.teams[team].hasMet[team] = 1;
  }
}

// Team `team` knows the first `known` technologies of the path; its
// members get a discovery message for each after the first few, which
// they knew from the start.
void GiveTechs(SaveDescription& d, int team, int known, int32_t lastTurn) {
  // known may be 0; both loops are bounded by the path length as well.
  TeamDesc& t = d.teams[team];
  for (int k = 0; k < known && k < kTechPathLength; ++k) t.hasTech[kTechPath[k].index] = 1;
  // Progress goes to the first unknown entry, 17 * (team + 3), for example 85 for team 2; there is
  // none if the whole path is known.
  if (known < kTechPathLength) t.researchProgress[kTechPath[known].index] = 17 * (team + 3);
  // The first two entries of the path produce no message.
  const int fromStart = 2;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Only living non-barbarian members of this team get messages.
    if (d.slots[slot].team != team || d.players[slot].playerAlive == 0 || slot == kBarbarianSlot) continue;
    for (int k = fromStart; k < known && k < kTechPathLength; ++k) {
      // Spreads discoveries evenly over the game; the int64 product keeps large turns from
      // overflowing. For known 22 and lastTurn 120: k 2 gives 120 * 1 / 21 = 5, k 21 gives 114.
      // With known of 2 or less the loop never runs, so the divisor is never zero.
      const int32_t turn = int32_t(int64_t(lastTurn) * (k - fromStart + 1) / (known - fromStart + 1));
      const std::string text = fmt::format("You have discovered {}!", Colored(kTechPath[k].name));
      d.players[slot].messages.push_back(MakeMessage(text, turn, 4, 36));
    }
  }
}

// Must run first: it gives slot i team i, which SetUpSlot then overrides, and it fills the
// barbarian slot that SetUpPlayer reads.
void SetUpHeader(SaveDescription& d, uint64_t seed) {
  d.saveVersion = 302;
  d.modPath = "";
  d.modChecksum = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  d.flags = 3;
  d.gameBuildVersion = "319";
  d.dllChecksum = "F0E1D2C3B4A5968778695A4B3C2D1E0F";
  d.shaderChecksum = "00112233445566778899AABBCCDDEEFF";
  d.pythonChecksum = "13579BDF02468ACE13579BDF02468ACE";
  d.xmlChecksum = "FEDCBA9876543210FEDCBA9876543210";
  d.saveFlag = 1;
  d.gameType = 2;
  d.mapScript = "Continents";
  d.worldSize = 2;
  d.climate = 0;
  d.seaLevel = 1;
  d.startEra = 0;
  d.gameSpeed = 2;
  d.calendar = 0;
  d.victoryFlags = {1, 1, 1, 1, 1, 1, 1};
  d.gameOptions[kOptionNewRandomSeed] = 1;
  d.gameOptions[kOptionNoGoodyHuts] = 1;
  // Depends on the seed so different seeds give different junk; unsigned overflow wraps by the
  // language rules. Seed 0 gives 1.
  d.options.junkSeed = seed * 0x9E3779B97F4A7C15ull + 1;
  for (int slot = 0; slot < kSlots; ++slot) d.slots[slot].team = slot;
  SlotDesc& barbarians = d.slots[kBarbarianSlot];
  barbarians.leaderName = "Barbarians";
  barbarians.civDescription = "Barbarian";
  barbarians.civAdjective = "Barbarian";
  barbarians.civType = 25;
  barbarians.leaderType = 0;
  barbarians.slotStatus = kSlotComputer;
}

// slot must be below 18, the size of kSlotSeeds. Humans get handicap 4 and computers 3.
void SetUpSlot(SaveDescription& d, int slot, int32_t team, bool human) {
  const SlotSeed& seed = kSlotSeeds[slot];
  SlotDesc& s = d.slots[slot];
  s.leaderName = seed.name;
  s.civDescription = seed.civDescription;
  s.civAdjective = seed.civAdjective;
  s.civType = seed.civType;
  s.leaderType = seed.leaderType;
  s.team = team;
  s.handicap = human ? 4 : 3;
  s.slotStatus = human ? kSlotHuman : kSlotComputer;
  s.slotValue14 = 1;
  s.slotValue15 = slot;
}

// Positional initialisation, so the arguments must follow the declaration order of
// ReplayMessageDesc's fields.
ReplayMessageDesc Replay(int32_t turn, std::string text, int32_t color, int32_t player) {
  return ReplayMessageDesc{turn, player, 3, turn % 5, -1, std::move(text), color};
}

}  // namespace

// Seven players, with only slot 0 human. Slots 0 and 1 share team 0, and slots 2 and 3 share team
// 2, so teams 1 and 3 stay empty.
SaveDescription ExampleSave(uint64_t seed) {
  SaveDescription d;
  SetUpHeader(d, seed);
  d.gameName = "Tolvane Example";
  constexpr int kPlayers = 7;
  const int32_t teams[kPlayers] = {0, 0, 2, 2, 4, 5, 6};
  for (int slot = 0; slot < kPlayers; ++slot) SetUpSlot(d, slot, teams[slot], slot == 0);

  d.elapsedTurns = 120;
  d.startTurn = 0;
  d.endTurn = 460;
  // Play time in quarter seconds: 29537, which is 7384.25 seconds.
  d.playTimeQuarterSeconds = 4 * 7384 + 1;
  d.maxPopScore = 2210;
  d.maxLandScore = 2640;
  d.maxTechScore = 8620;
  d.maxWonderScore = 600;
  d.initPop = 16;
  d.initLand = 42;
  d.initTech = 84;
  d.initWonder = 0;
  d.difficulty = 4;
  d.victoryType = -1;
  d.gameState = 0;
  d.gameScore = 812;

  d.mapWidth = 24;
  d.mapHeight = 16;
  // CountPlots runs on the fresh plots; FillTeams later reads them for team land.
  d.plots = GeneratePlots(d.mapWidth, d.mapHeight, kPlayers, seed);
  CountPlots(d);

  const int32_t populations[kPlayers] = {14, 9, 11, 6, 8, 10, 3};
  const int cityCounts[kPlayers] = {3, 2, 2, 2, 2, 3, 1};
  // Rows with fewer initialisers are padded with nullptr. Slot 0 has three cities, so its third
  // city falls back to a typed name below.
  const char* cityKeys[kPlayers][3] = {{"ROME", "ANTIUM", nullptr},
                                       {"BERLIN", "HAMBURG"},
                                       {"BIBRACTE", "VIENNE"},
                                       {"THEBES", "MEMPHIS"},
                                       {"KARAKORUM", "BESHBALIQ"},
                                       {"ATHENS", "SPARTA", "CORINTH"},
                                       {"CUZCO"}};
  for (int slot = 0; slot < kPlayers; ++slot) {
    // Each player gets a research flag on path entry 12 + slot.
    PlayerDesc& p = SetUpPlayer(d, slot, populations[slot], kTechPath[12 + slot].index);
    // Spreads players across the map: slot 3 gives 2 + 60 / 7 = 10, and slot 6 gives 19, so cities
    // stay within the 24 columns.
    const int32_t bandX = 2 + slot * (d.mapWidth - 4) / kPlayers;
    for (int i = 0; i < cityCounts[slot]; ++i) {
      // The first city is founded on turn 0; slot 5's third city on 36 + 15 = 51.
      const int32_t founded = i == 0 ? 0 : 18 * i + 3 * slot;
      // A typed name among the text keys.
      std::string name = cityKeys[slot][i] ? std::string("TXT_KEY_CITY_NAME_") + cityKeys[slot][i] : "Karvik";
      // Cities step one column right and three rows down: y is 3, 6 or 9.
      p.cities.push_back(MakeCity(name, slot, i, bandX + i, 3 + 3 * i, founded));
      d.replay.push_back(Replay(founded, fmt::format("{} founded a city", Colored(kSlotSeeds[slot].name)), 37, slot));
      p.messages.push_back(
          MakeMessage(fmt::format("A new city has been founded on turn {}", founded), founded, kCityEventMessage, 37));
    }
    p.messages.push_back(MakeMessage("Your Warrior has defeated a Barbarian Archer!", 30 + slot, kCombatMessage, 37));
    p.messages.push_back(
        MakeMessage("<color=255,0,0,255>Your Axeman has been killed!</color>", 70 + slot, kCombatMessage, 38));
    // Histories run from turn 0 to elapsedTurns, 121 entries each.
    FillHistories(p, slot, d.startTurn, d.elapsedTurns);
  }
  // The barbarians: alive, one city, no messages or histories.
  PlayerDesc& barbarians = SetUpPlayer(d, kBarbarianSlot, 2, 0);
  // SetUpPlayer set research flag 0; clearing the array leaves the barbarians with none.
  barbarians.researchFlags = {};
  barbarians.unitCount = 12;
  // This city gets no replay entry or message.
  barbarians.cities.push_back(MakeCity("Ulfstad", kBarbarianSlot, 0, 12, 8, 66));

  // Runs after every player exists. The flags below are set from both sides of each pair, except
  // for the vassal link.
  FillTeams(d);
  d.teams[0].hasMet[2] = d.teams[0].hasMet[4] = 1;
  d.teams[2].hasMet[0] = d.teams[2].hasMet[5] = 1;
  d.teams[4].hasMet[0] = d.teams[4].hasMet[6] = 1;
  d.teams[5].hasMet[2] = 1;
  d.teams[6].hasMet[4] = 1;
  // Matches the replay entry at turn 101: slot 6's team becomes a vassal of slot 4's team.
  d.teams[6].isVassal[4] = 1;
  // Indexed by team; the empty teams 1 and 3 get 0, so GiveTechs adds nothing for them.
  const int known[kTeams] = {22, 0, 19, 0, 16, 17, 12};
  for (int team = 0; team <= 6; ++team) GiveTechs(d, team, known[team], d.elapsedTurns);

  // Sessions: two at turn 0 (the game was reloaded before the first move),
  // then at turns 57 and 96.
  for (int32_t turn : {0, 0, 57, 96}) d.replay.push_back(Replay(turn, "Session started", 34, 0));
  // Slot 4 declares war on slot 2.
  d.replay.push_back(Replay(64, Colored("Viggo") + " has declared war on " + Colored("Maren") + "!", 38, 4));
  d.replay.push_back(Replay(101, "<color=0,0,255,255>Kalle</color> is now a vassal of Viggo", 36, 6));
  // stable_sort keeps insertion order within a turn, so the founding entries of turn 0 stay ahead
  // of the two sessions of turn 0.
  std::stable_sort(d.replay.begin(), d.replay.end(),
                   [](const ReplayMessageDesc& a, const ReplayMessageDesc& b) { return a.turn < b.turn; });
  // Sorts every player's messages, including empty lists.
  for (auto& p : d.players) {
    std::stable_sort(p.messages.begin(), p.messages.end(),
                     [](const MessageDesc& a, const MessageDesc& b) { return a.turn < b.turn; });
  }
  return d;
}

// Eighteen players with 36 cities, 150 units and 1500 messages each, plus 5000 replay entries, for
// size checks.
SaveDescription LargeSave(uint64_t seed) {
  SaveDescription d;
  SetUpHeader(d, seed);
  d.gameName = "Tolvane Large";
  d.options.compressibleJunk = true;
  d.worldSize = 5;
  constexpr int kPlayers = 18;
  // Slots 0 and 1 form team 0, slots 2 and 3 form team 2, and every other slot is its own team.
  for (int slot = 0; slot < kPlayers; ++slot) SetUpSlot(d, slot, slot < 4 ? slot / 2 * 2 : slot, slot == 0);

  d.elapsedTurns = 460;
  d.endTurn = 460;
  // 37 hours in quarter seconds: 532800.
  d.playTimeQuarterSeconds = 4 * 3600 * 37;
  d.maxPopScore = 5600;
  d.maxLandScore = 8432;
  d.maxTechScore = 17000;
  d.maxWonderScore = 1500;
  d.initPop = 36;
  d.initLand = 90;
  d.initTech = 162;
  d.difficulty = 5;
  d.victoryType = 1;
  d.gameState = 1;
  d.gameScore = 4711;

  d.mapWidth = 124;
  d.mapHeight = 68;
  d.plots = GeneratePlots(d.mapWidth, d.mapHeight, kPlayers, seed);
  CountPlots(d);

  constexpr int kCities = 36, kUnits = 150, kMessages = 1500;
  // Walks up to the barbarian slot but skips the unused slots between the last player and it.
  for (int slot = 0; slot <= kBarbarianSlot; ++slot) {
    if (slot >= kPlayers && slot != kBarbarianSlot) continue;
    PlayerDesc& p = SetUpPlayer(d, slot, 180 + 7 * slot, kTechPath[60 + slot % 10].index);
    p.unitCount = kUnits;
    // The barbarians get 6 cities and, below, no messages or histories.
    const int cities = slot == kBarbarianSlot ? 6 : kCities;
    for (int i = 0; i < cities; ++i) {
      std::string name = fmt::format("TXT_KEY_CITY_NAME_{}", kCityKeys[(slot * kCities + i) % std::size(kCityKeys)]);
      // Every fifth city gets a plain typed name, for example "Stad 3 4".
      if (i % 5 == 4) name = fmt::format("Stad {} {}", slot, i);
      // x = (slot * 7 + i) % 124, y = i, and founded = 4 * i.
      p.cities.push_back(MakeCity(std::move(name), slot, i, (slot * 7 + i) % d.mapWidth, i % d.mapHeight, 4 * i));
    }
    if (slot == kBarbarianSlot) continue;
    p.messages.reserve(kMessages);
    for (int m = 0; m < kMessages; ++m) {
      // Turns grow with m: m 1499 gives 459.
      const int32_t turn = m * d.elapsedTurns / kMessages;
      const std::string_view tech = kTechPath[m % kTechPathLength].name;
      const int kind = m % 3;
      // Kinds rotate with m % 3; multiples of 12 are always kind 0, so every fourth discovery
      // message is colored.
      std::string text = kind == 0   ? fmt::format("You discovered {}", m % 12 == 0 ? Colored(tech) : std::string(tech))
                           : kind == 1 ? fmt::format("Your Knight won at {}", m % kCities)
                                     : fmt::format("City {} grew to {}", m % kCities, 1 + m % 20);
      MessageDesc& msg = p.messages.emplace_back(MakeMessage(std::move(text), turn,
                                                             kind == 0   ? 4
                                                             : kind == 1 ? kCombatMessage
                                                                         : kCityEventMessage,
                                                             34 + kind));
      // Large messages carry an empty auxText1.
      msg.auxText1.clear();
    }
    FillHistories(p, slot, d.startTurn, d.elapsedTurns);
  }
  FillTeams(d);
  for (int team = 0; team < kPlayers; ++team) {
    // Every team, empty or not, is marked as having met each team that has members.
    for (int other = 0; other < kPlayers; ++other) d.teams[team].hasMet[other] = d.teams[other].teamMembers > 0;
    if (d.teams[team].teamMembers > 0) {
      for (int k = 0; k < kTechPathLength; ++k) d.teams[team].hasTech[kTechPath[k].index] = 1;
      // Progress on row 84 is set only for teams with members.
      d.teams[team].researchProgress[84] = 900 + team;
    }
  }
  d.teams[5].isVassal[4] = 1;
  d.teams[9].isVassal[8] = 1;

  constexpr int kReplay = 5000;
  d.replay.reserve(kReplay);
  for (int m = 0; m < kReplay; ++m) {
    const int32_t turn = m * d.elapsedTurns / kReplay;
    const int player = m % kPlayers;
    // Every 160th entry is a session start; the other entries are growth events.
    if (m % 160 == 0) {
      d.replay.push_back(Replay(turn, "Session started", 34, player));
    } else {
      // Every tenth name is colored, except where m is a multiple of 160, which the session branch
      // handles.
      const std::string name = m % 10 == 0 ? Colored(kSlotSeeds[player].name) : kSlotSeeds[player].name;
      // Color runs from 35 to 38.
      d.replay.push_back(Replay(turn, fmt::format("{} grew a city to {}", name, 1 + m % 25), 35 + m % 4, player));
    }
  }
  return d;
}

// Keeps everything from ExampleSave with its default seed, including histories and messages, and
// rebuilds only the replay. Turns listed in sessions from 1 to turn get one session entry each,
// even if listed twice, and turn 0 is ignored. Events fall on turns 5, 15, 25 and so on. For turn
// 30, branchedAt 20 and line "alt", turns 5 and 15 read "main" and turn 25 reads "alt". The replay
// stays in turn order because t only increases.
SaveDescription PlayedExample(int32_t turn, const std::vector<int32_t>& sessions, const std::string& line,
                              int32_t branchedAt) {
  SaveDescription d = ExampleSave();
  d.elapsedTurns = turn;
  // One minute of play per turn: 240 quarter seconds each.
  d.playTimeQuarterSeconds = 4 * 60 * turn;
  d.replay.clear();
  for (int32_t t = 1; t <= turn; ++t) {
    if (std::find(sessions.begin(), sessions.end(), t) != sessions.end()) {
      // Only turn, text and color are set; every other field keeps its default.
      ReplayMessageDesc m;
      m.turn = t;
      m.text = "Session started";
      m.color = 34;
      d.replay.push_back(m);
    }
    if (t % 10 == 5) {
      ReplayMessageDesc m;
      m.turn = t;
      m.text = (t > branchedAt ? line : std::string("main")) + " event of turn " + std::to_string(t);
      d.replay.push_back(m);
    }
  }
  return d;
}

// Each kind starts from its own seed and is written with WriteSaveFile; all but one change a
// single field.
std::vector<SaveKind> SavesOfEveryKind() {
  std::vector<SaveKind> kinds;
  kinds.push_back({"normal", WriteSaveFile(ExampleSave(1))});
  SaveDescription other = ExampleSave(2);
  other.slots[0].leaderName = "Ottilie";
  other.gameScore = 1234;
  kinds.push_back({"other", WriteSaveFile(other)});
  SaveDescription restricted = ExampleSave(3);
  restricted.adminPassword = "referee";
  kinds.push_back({"restricted", WriteSaveFile(restricted)});
  SaveDescription password = ExampleSave(4);
  password.slots[0].password = "secret";
  kinds.push_back({"password", WriteSaveFile(password)});
  SaveDescription scoreError = ExampleSave(5);
  scoreError.maxPopScore = -400;  // the population score's ratio has no value
  kinds.push_back({"score-error", WriteSaveFile(scoreError)});
  std::vector<uint8_t> damaged = WriteSaveFile(ExampleSave(6));
  // Cutting the bytes to half their size leaves the file truncated.
  damaged.resize(damaged.size() / 2);
  kinds.push_back({"damaged", damaged});
  return kinds;
}

}  // namespace tolvane::testing
