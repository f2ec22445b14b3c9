// Every villager's behaviour parameters: the rows of the choosable behaviours, copied
// into each new or loaded villager and varied per villager by up to a fifth.
#include <cstring>

#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eCareer.h"
#include "villagers/eLifeStage.h"
#include "villagers/eTrait.h"

namespace {

// Rows exist for the ids below this bound. It must not exceed CBehaviorParams::kRecords, because
// InitBehaviorParams uses the same ids to index a villager's records.
constexpr int kIds = eBehavior_NumberOf;

// One row being written; each call sets one field the way the rows read.
class Row {
public:
    // Holds a reference, so each call writes straight into the table's record and the Row itself
    // can be dropped at the end of the statement. When a chain sets one field twice, the later
    // call wins.
    explicit Row(CBehaviorParams& params) : p(params) {}

    // Clock gates.
    Row& Day() { return Set(p.DayOnly); }
    // The gates add up, as none of these calls clears another: Morning().Midday() leaves both
    // flags set, and a row made by As cannot shed a gate of its model.
    Row& Night() { return Set(p.NightOnly); }
    Row& Morning() { return Set(p.MorningOnly); }
    Row& Evening() { return Set(p.EveningOnly); }
    Row& Midday() { return Set(p.MiddayOnly); }
    Row& LateNight() { return Set(p.LateNightOnly); }

    // Sets the minimum along with the weight, so leaving out the second argument puts MinWeight at
    // 50 even on a copied row. No row changes MaxWeight; it stays at 45000 throughout the table.
    Row& Weight(int weight, int minimum = 50) {
        p.Weight = weight;
        p.MinWeight = minimum;
        return *this;
    }

    // Windows (both ends inclusive).
    Row& HealthMin(int v) { return Put(p.HealthMin, v); }
    Row& HappinessMin(int v) { return Put(p.HappinessMin, v); }
    Row& HappinessMax(int v) { return Put(p.HappinessMax, v); }
    Row& Happiness(int lo, int hi) { return HappinessMin(lo).HappinessMax(hi); }
    Row& HungerMin(int v) { return Put(p.HungerMin, v); }
    Row& HungerMax(int v) { return Put(p.HungerMax, v); }
    Row& Hunger(int lo, int hi) { return HungerMin(lo).HungerMax(hi); }
    Row& EnergyMin(int v) { return Put(p.EnergyMin, v); }
    Row& EnergyMax(int v) { return Put(p.EnergyMax, v); }
    Row& Energy(int lo, int hi) { return EnergyMin(lo).EnergyMax(hi); }
    Row& GrimeMin(int v) { return Put(p.GrimeMin, v); }
    Row& GrimeMax(int v) { return Put(p.GrimeMax, v); }
    Row& BladderMin(int v) { return Put(p.BladderMin, v); }
    Row& AgeMin(int v) { return Put(p.AgeMin, v); }
    Row& AgeMax(int v) { return Put(p.AgeMax, v); }
    Row& Age(int lo, int hi) { return AgeMin(lo).AgeMax(hi); }

    // Urgency: x3 while the need lies beyond the bound.
    Row& HealthBelow(int v) { return Put(p.UrgentHealthBelow, v); }
    // These write the Urgent fields and leave the windows alone. In row 50, HungerMin(40) decides
    // from which hunger on the behaviour is open at all, while HungerAbove(60) only raises its
    // weight.
    Row& EnergyAbove(int v) { return Put(p.UrgentEnergyAbove, v); }
    Row& EnergyBelow(int v) { return Put(p.UrgentEnergyBelow, v); }
    Row& HungerAbove(int v) { return Put(p.UrgentHungerAbove, v); }
    Row& HappinessAbove(int v) { return Put(p.UrgentHappinessAbove, v); }
    Row& HappinessBelow(int v) { return Put(p.UrgentHappinessBelow, v); }
    Row& GrimeAbove(int v) { return Put(p.UrgentGrimeAbove, v); }
    Row& GrimeBelow(int v) { return Put(p.UrgentGrimeBelow, v); }
    Row& BladderAbove(int v) { return Put(p.UrgentBladderAbove, v); }

    // Requirements.
    Row& SickAllowed() {
        // NotWhenSick starts at 1, so a row that says nothing about sickness is for healthy
        // villagers only.
        p.NotWhenSick = 0;
        return *this;
    }
    Row& SickOnly() {
        // Both flags have to change: with the default NotWhenSick left on, the two would
        // contradict each other and the row could never be chosen.
        p.NotWhenSick = 0;
        p.OnlyWhenSick = 1;
        return *this;
    }
    Row& Symptom(int symptom) {
        // Clears the other symptoms first, so calling this on a copied row swaps the symptom
        // instead of asking for two. OnlyWhenSick is not set; the symptom itself is the
        // requirement.
        std::memset(p.NeedsSymptom, 0, sizeof p.NeedsSymptom);
        // The symptom must lie in 0..eSymptom_NumberOf - 1, since it is used directly as an index.
        p.NeedsSymptom[symptom] = 1;
        p.NotWhenSick = 0;
        return *this;
    }
    Row& AnyInfection() { return Set(p.NeedsInfection); }
    Row& Pregnant() { return Set(p.NeedsPregnancy); }
    Row& NotPregnant() { return Set(p.NeedsNoPregnancy); }
    Row& Dependants() { return Set(p.NeedsDependants); }
    Row& PregnantAdultInHouse() { return Set(p.NeedsPregnantAdult); }
    Row& NoCareerOrNoBedZone() { return Set(p.NoCareerOrNoBedZone); }
    // There is one slot for "on" and one for "off", so a second StateOn replaces the first. The
    // rows copied from 315 rely on this to change their slot.
    Row& StateOn(int slot) { return Put(p.NeedsStateOn, slot); }
    Row& StateOff(int slot) { return Put(p.NeedsStateOff, slot); }
    // Fills NeedsItem2, whose default is -1. The similar NeedsItem is set by no row and keeps its
    // 0.
    Row& Item(int item) { return Put(p.NeedsItem2, item); }
    Row& Zone(int zone) { return Put(p.NeedsZone, zone); }
    Row& GroupFree(int group) { return Put(p.FreeGroup, group); }
    Row& GroupBusy(int group) { return Put(p.BusyGroup, group); }
    Row& NobodyDoing(int id) { return Put(p.NotWhileDoing, id); }
    // Clear weather is kind 0, so a row without a weather wish has to keep the default -1 and not
    // 0.
    Row& Weather(int kind) { return Put(p.Weather, kind); }
    Row& Career(int category) { return Put(p.CareerCategory, category); }

    // Traits.
    Row& Likes(int trait) { return Put(p.LikedTrait, trait); }
    Row& Dislikes(int trait) { return Put(p.DislikedTrait, trait); }

private:
    Row& Set(uint8_t& flag) {
        flag = 1;
        return *this;
    }
    Row& Put(int32_t& field, int value) {
        field = value;
        return *this;
    }
    CBehaviorParams& p;
};

constexpr int kClear = 0, kRain = 2, kThunderstorm = 3;                       // weather kinds
// One constant ends childhood and begins the grown-up rows: AgeMax(kChild) is up to 280,
// AgeMin(kChild) from 280 on. As both ends are inclusive, a villager aged exactly 280 fits either
// kind.
constexpr int kChild = eAge_Adult, kTeen = eAge_Mating, kElder = eAge_Elder;  // 280, 360, 1100

struct Rows {
    CBehaviorParams Records[kIds];

    Rows() {
        // Ids and defaults are set before Fill, so an id that gets no row still has its own Id and
        // a Choosable of 0.
        for (int id = 0; id < kIds; ++id) {
            Records[id] = CBehaviorParams{};
            Records[id].Id = id;
        }
        Fill();
    }

    // Turns the record on and leaves all else at its defaults, so a row needs to state only what
    // differs from them. A row without Weight, for example, has 1500.
    Row R(int id) {
        Records[id].Choosable = 1;
        return Row(Records[id]);
    }
    // A row with every value of another one.
    Row As(int id, int model) {
        // Copies the model as it stands at this moment, Choosable included, so the model's row
        // must come earlier in Fill; a change made to the model afterwards does not reach the
        // copy. Id is copied too and must be put back. Calls chained on the result then override
        // single fields.
        Records[id] = Records[model];
        Records[id].Id = id;
        return Row(Records[id]);
    }

    void Fill();
};

// clang-format off
void Rows::Fill() {
    // Yard and lawn.
    R(2).Day().Weight(10000).HappinessMin(15).HungerMax(75).EnergyMin(30).AgeMin(kChild)
        .NotPregnant().StateOn(12).Dislikes(eTrait_Gophers);
    // Shows how window and urgency work together: below energy 50 the row is closed, from 50 to 70
    // it has its plain weight, and above 70 three times that.
    R(3).Morning().Weight(1500).HealthMin(40).HappinessMin(30).HungerMax(65).EnergyMin(50).AgeMin(kChild)
        .EnergyAbove(70).NotPregnant().Likes(eTrait_Exercising).Dislikes(eTrait_Resting);
    // Names its own id, so one member of the household at a time can do it.
    R(4).Day().Weight(600).EnergyMin(50).AgeMax(kChild).EnergyAbove(85).NobodyDoing(4).Likes(eTrait_Gophers);
    R(17).Weight(5000).HealthMin(20).HappinessMin(15).HungerMax(40).AgeMin(kChild)
        .StateOn(34).GroupFree(14).Likes(eTrait_Cleaning);
    R(18).Day().Weight(3000).HappinessMin(25).HungerMax(85).EnergyMin(35).AgeMin(kChild).EnergyAbove(85)
        .StateOff(22).Zone(71).Likes(eTrait_Laundry);
    // Takes over the whole of row 18, including the daylight gate, zone 71 and the slot 22 that
    // must be off.
    As(109, 18);
    R(19).Morning().Weight(1500).HappinessMin(45).HungerMax(75).EnergyMin(35).AgeMin(kChild)
        .NotPregnant().Weather(kClear).Likes(eTrait_Exercising);
    As(89, 19);
    As(105, 19);
    R(20).Day().Weight(1500).HealthMin(27).HappinessMin(25).HungerMax(65).EnergyMin(40).AgeMin(kChild)
        .EnergyAbove(75).Likes(eTrait_Dusting);
    As(94, 20);
    // Grime opens the row at 20 and makes it urgent above 40; hunger over 30 closes it again.
    R(21).Evening().Weight(3300).HappinessMin(20).HungerMax(30).EnergyMin(20).GrimeMin(20).GrimeAbove(40)
        .Item(494).Likes(eTrait_BrushingTeeth);
    R(23).Weight(3500).HappinessMax(20).HungerMax(70).EnergyMin(15).AgeMin(kChild).EnergyBelow(10)
        .HappinessBelow(12);
    As(236, 23);
    // Energy above 2 holds for nearly any villager, so the urgency works as a standing factor:
    // 10000 counts as 30000. Rows 155..161 use the same means.
    R(24).Weight(10000).EnergyAbove(2).SickOnly().AnyInfection();
    // The second argument raises the minimum weight from the usual 50 to 150. SickAllowed goes
    // with it, as low health is one of the two things that make the row urgent.
    R(25).Weight(4000, 150).HungerMin(20).HealthBelow(15).HungerAbove(70).SickAllowed();
    R(26).Weight(12000, 300).HungerMin(30).HungerAbove(70).SickAllowed().StateOn(34).Likes(eTrait_Eating);
    R(33).Day().Weight(4500).EnergyMin(45).AgeMax(kChild).EnergyAbove(75).Zone(31).Likes(eTrait_Toys);
    R(34).Day().Weight(1500).EnergyMin(65).AgeMax(kChild).EnergyAbove(85).StateOff(12).Likes(eTrait_Gophers);
    R(37).Weight(10000).HungerMin(30).HungerAbove(60).HappinessBelow(15).SickAllowed().Likes(eTrait_Snacking);
    As(213, 37);
    R(43).Weight(4000).SickOnly();
    // Rows 44, 71 and 75 are alike but for career category and liked trait; a change to one of
    // their windows probably belongs in all three.
    R(44).Day().Weight(500).HungerMax(75).EnergyMin(20).AgeMin(kTeen).NotPregnant().Career(eCareerCategory_Office)
        .Likes(eTrait_Computers);
    // Names itself in NobodyDoing, and rows 6, 59, 60, 61 and 204 name it too, so all of them wait
    // while somebody is doing 50. It needs slot 4 off, whereas row 108 needs the same slot on: the
    // two take turns.
    R(50).Day().Weight(3000, 100).HealthMin(10).HappinessMin(15).HungerMin(40).AgeMin(kChild)
        .EnergyAbove(50).HungerAbove(60).HappinessAbove(70).NotPregnant().NobodyDoing(50).StateOff(4)
        .Likes(eTrait_Cooking);
    R(52).Day().Weight(1500).HappinessMin(17).HungerMax(80).GrimeMin(30).GrimeAbove(65).GroupFree(34)
        .Dislikes(eTrait_Bathing);
    // The energy window is an upper bound here: above 65 the row is closed, below 25 it is urgent.
    R(53).LateNight().Weight(5000, 100).HungerMax(70).EnergyMax(65).EnergyBelow(25).HappinessBelow(15)
        .SickAllowed();
    // Energy bounds and minimum weight match row 53; the clock gate differs, and the career or bed
    // zone condition is added.
    R(55).Night().Weight(4500, 100).EnergyMax(65).EnergyBelow(25).SickAllowed().NoCareerOrNoBedZone();
    R(57).Weight(5500).SickAllowed().StateOn(41);
    R(58).Weight(3000).HappinessMin(9).StateOn(50).Dislikes(eTrait_TV);
    // Rows 59, 60 and 61 are the same rule for slots 43, 42 and 38.
    R(59).Weight(7000).NobodyDoing(50).StateOn(43);
    R(62).Weight(4000).HungerMax(75).EnergyMax(60).EnergyBelow(20).HappinessBelow(15).SickAllowed().Zone(13)
        .Likes(eTrait_TV);
    R(71).Day().Weight(500).HungerMax(75).EnergyMin(20).AgeMin(kTeen).NotPregnant().Career(eCareerCategory_Food)
        .Likes(eTrait_Cooking);
    R(73).Day().Weight(5000).HealthMin(35).HappinessMin(25).HungerMax(65).EnergyMin(45).AgeMin(kChild)
        .EnergyAbove(85).NotPregnant().Zone(4).Likes(eTrait_Exercising);
    As(224, 73);
    R(75).Day().Weight(500).HungerMax(75).EnergyMin(20).AgeMin(kTeen).NotPregnant().Career(eCareerCategory_Crafts)
        .Likes(eTrait_Tools);
    // Open from age 280 to 360 only. The five copies below share this range and the energy bound.
    R(86).Day().Weight(3000).HappinessMin(25).HungerMax(60).EnergyMin(35).Age(kChild, kTeen).EnergyAbove(65)
        .Likes(eTrait_Studying).Dislikes(eTrait_Playing);
    As(191, 86);
    As(192, 86);
    As(193, 86);
    As(195, 86);
    As(196, 86);
    R(95).Day().Weight(1500).HappinessMin(25).HungerMax(65).EnergyMin(40).AgeMin(kChild).EnergyAbove(75)
        .Likes(eTrait_Cleaning);
    As(96, 95);
    R(97).Day().Weight(2000).HealthMin(40).HappinessMin(35).HungerMax(70).EnergyMin(30).AgeMax(kTeen)
        .Weather(kRain).Likes(eTrait_Rain);
    // Has the highest minimum weight of the table, 1000. The need opens it at 35 and makes it
    // urgent above 60, sick or not.
    R(98).Weight(4000, 1000).BladderMin(35).BladderAbove(60).SickAllowed().StateOff(49);
    R(102).Weight(1500).SickAllowed().Weather(kRain).Likes(eTrait_Rain);
    R(103).Morning().Weight(1500).HappinessMin(45).HungerMax(85).EnergyMin(25).AgeMin(kChild).EnergyAbove(85)
        .GroupFree(7).Zone(18).Likes(eTrait_Organizing);
    // The energy window is narrow: 35..44 is urgent, 45..50 has the plain weight, and outside
    // 35..50 the row is closed.
    R(106).Day().Weight(4500).HealthMin(25).HappinessMin(15).HungerMax(75).Energy(35, 50).AgeMin(kChild)
        .EnergyBelow(45).NotPregnant().Career(eCareerCategory_Office).Likes(eTrait_Exercising);
    R(108).Day().Weight(3600).HealthMin(15).EnergyMin(30).EnergyAbove(70).HungerAbove(50).StateOn(4)
        .Likes(eTrait_Organizing);
    R(110).Morning().Weight(1500).HappinessMin(45).HungerMax(85).EnergyMin(30).AgeMin(kChild).EnergyAbove(85)
        .Dependants().Zone(96).Likes(eTrait_Organizing);
    R(111).Midday().Weight(1000).HealthMin(40).HappinessMin(30).HungerMax(50).EnergyMin(60).AgeMin(kChild)
        .NotPregnant().Likes(eTrait_Cleaning);
    As(130, 111);
    R(112).Day().Weight(2000).HappinessMin(35).HungerMax(55).EnergyMin(20).Pregnant().Weather(kClear)
        .Likes(eTrait_Strolling);
    // Two clock gates on one row. The copy 121 carries both.
    R(120).Morning().Midday().Weight(700).HappinessMin(35).HungerMax(75).Energy(35, 65).Weather(kClear)
        .Likes(eTrait_Strolling);
    As(121, 120);
    R(131).Weight(3000).HungerMax(55).EnergyMax(45).EnergyBelow(20).SickAllowed().Zone(90)
        .Likes(eTrait_Sleeping);
    R(133).Night().Weight(1500).EnergyMin(20).AgeMin(kTeen).Dependants().GroupFree(1);
    R(135).Weight(2500).EnergyMin(25).AgeMax(kTeen).SickAllowed().Weather(kThunderstorm)
        .Dislikes(eTrait_Lightning);
    R(143).Morning().Midday().Weight(1000).HealthMin(40).HappinessMin(30).HungerMax(75).EnergyMin(50)
        .AgeMin(kChild).Likes(eTrait_Laundry);
    As(144, 143);
    R(146).Day().Weight(1500).HealthMin(30).HappinessMin(40).Hunger(20, 75).EnergyMin(25).AgeMax(kChild)
        .NotPregnant().Item(484).Zone(7).Likes(eTrait_Water);
    As(215, 146);
    // Symptom already lifts the ban on sick villagers, so SickOnly is not needed here.
    R(155).Weight(12000, 800).EnergyAbove(2).Symptom(eSymptom_Hiccups);
    R(161).Weight(12000, 800).EnergyAbove(2).Symptom(eSymptom_RunnyNose);
    // Ids 156..160 take symptoms 1..5 by subtracting 155, so this line depends on the order of the
    // eSymptom values as well as on the ids being consecutive. Symptom wipes the hiccups flag that
    // came with the copy.
    for (int id = 156; id <= 160; ++id) As(id, 155).Symptom(id - 155);
    R(164).Day().Weight(800).HappinessMin(20).HungerMax(80).GrimeMin(25).GrimeAbove(65).SickAllowed()
        .Likes(eTrait_Bathing);
    R(169).Day().Weight(800).HappinessMin(40).HungerMax(80).GrimeMin(25).AgeMin(kTeen).GrimeAbove(75);
    As(173, 169);
    R(176).Day().Weight(600).HappinessMin(10).HungerMax(30).GrimeBelow(10).SickAllowed();
    // Bounded from above: grime over 25 closes this row, unlike its neighbours 164 and 169, which
    // need at least 25.
    R(181).Day().Weight(700).HappinessMin(55).HungerMax(30).GrimeMax(25);
    R(183).Night().Weight(800).HungerAbove(70).SickAllowed();
    R(201).Day().Weight(1000).HungerMax(75).EnergyMin(20).AgeMin(kTeen).NotPregnant().Career(eCareerCategory_Office)
        .Likes(eTrait_Computers);
    // Career and Likes write over the values copied from 201, so 202 and 203 differ from it in
    // just these two fields.
    As(202, 201).Career(eCareerCategory_Food).Likes(eTrait_Cooking);
    As(203, 201).Career(eCareerCategory_Crafts).Likes(eTrait_Tools);
    R(206).Midday().Weight(1500).HealthMin(20).HappinessMin(35).HungerMax(55).EnergyMin(40).AgeMin(kChild)
        .EnergyAbove(75).Likes(eTrait_Cleaning);
    As(207, 206);
    As(208, 206);
    As(210, 206);
    As(212, 206);
    R(211).Morning().Weight(2000).HealthMin(25).HappinessMin(25).EnergyMax(65).AgeMin(kChild).EnergyBelow(20)
        .Item(247).Likes(eTrait_Coffee);
    As(217, 211);
    R(218).Day().Weight(1500).HealthMin(15).HappinessMin(50).HungerMin(45).EnergyMin(35).AgeMin(kChild)
        .NotPregnant().Weather(kClear).Zone(15).Likes(eTrait_BBQ);
    As(219, 218);
    R(225).Day().Weight(1000).HungerMax(35).EnergyMin(25).Item(501).Likes(eTrait_Fish);
    As(226, 225);
    As(227, 225);
    // Needs group 14 partly taken, while rows 17 and 258 need it empty. These rows therefore
    // become possible as those two close, and the other way round.
    R(248).Evening().Weight(1500).HappinessMin(50).HungerMax(75).EnergyMin(40).HappinessAbove(70)
        .GroupBusy(14).Dislikes(eTrait_Quiet);
    // Counterpart of row 253. Between happiness 35 and 75 both are open; below 35 only this one
    // is, at three times its weight, and above 75 only 253, likewise tripled.
    R(252).Weight(1500).HappinessMax(75).AgeMax(kChild).HappinessBelow(35).PregnantAdultInHouse()
        .Dislikes(eTrait_Babies);
    R(253).Weight(1500).HappinessMin(35).AgeMax(kChild).HappinessAbove(75).PregnantAdultInHouse()
        .Likes(eTrait_Babies);
    R(254).Day().Weight(1500).HealthMin(20).HappinessMin(30).EnergyMin(25).AgeMax(kChild).GroupBusy(14);
    R(258).Day().Weight(8000).EnergyMin(30).AgeMin(kTeen).Dependants().StateOn(34).GroupFree(14);
    R(263).Day().Weight(1000).HappinessMin(45).EnergyMin(30).GroupFree(45).Likes(eTrait_Playing);
    R(266).Day().Weight(600).HealthMin(10).HungerMax(60).EnergyMin(22).AgeMin(kTeen).Item(242);
    As(275, 266);
    R(268).Day().Weight(1500).HealthMin(25).HappinessMin(25).EnergyMin(45).AgeMax(kChild)
        .Likes(eTrait_Playing);
    As(278, 268);
    As(279, 268);
    // Gives no Weight, so the table holds the default 1500; the weight that depends on the
    // population is worked out in InitBehaviorParams for each villager's own copy.
    R(283).HappinessMin(25).HungerMax(75).EnergyMin(10).Pregnant().Likes(eTrait_Cleaning);  // weight: population
    R(288).Weight(850).HealthMin(25).HappinessMin(25).EnergyMin(45).AgeMax(kChild).EnergyAbove(75);
    As(289, 288);
    R(292).Night().Evening().Weight(1500).HealthMin(25).HappinessMin(35).EnergyMin(15).AgeMax(kChild)
        .Likes(eTrait_Surprises);
    R(293).Day().Evening().Weight(1500).HealthMin(25).HappinessMin(25).EnergyMin(45).AgeMax(kChild)
        .EnergyAbove(65).Likes(eTrait_Running);
    R(295).Evening().Weight(1500).HungerMax(55).EnergyMax(50).AgeMin(kElder).EnergyBelow(25);
    // A low weight needs a low minimum, hence 10 instead of the default 50, which would be half of
    // 100. The copies below keep both numbers and each waits for a slot of its own.
    R(315).Weight(100, 10).HealthMin(20).HappinessMin(20).HungerMax(60).EnergyMin(40).AgeMin(kChild)
        .NotPregnant().StateOn(32).Likes(eTrait_Fixing);
    As(316, 315).StateOn(31);
    As(317, 315).StateOn(28);
    As(318, 315).StateOn(29);
    As(319, 315).StateOn(27);
    As(321, 315).StateOn(26);
    // Adds an item to the copied conditions; 320 asks for the same one with a different slot.
    As(322, 315).StateOn(72).Item(230);
    As(324, 315).StateOn(23);
    As(320, 315).StateOn(73).Item(230);
    As(323, 315).StateOn(33).Zone(72);
    // Written out rather than copied from 315, since it has no slot to wait for: the windows are
    // the same, but the weight is 1500 and a daylight gate is added.
    R(325).Day().Weight(1500).HealthMin(20).HappinessMin(20).HungerMax(60).EnergyMin(40).AgeMin(kChild)
        .NotPregnant().Likes(eTrait_Fixing);
    // Model for six copies. Ids 349 and 352 lie in the same range but have rows of their own,
    // because their gates and weights differ.
    R(347).Weight(3000).HappinessMin(18).HungerMax(75).SickAllowed().Likes(eTrait_Dreaming);
    As(348, 347);
    As(350, 347);
    As(351, 347);
    As(353, 347);
    As(354, 347);
    R(352).Midday().Weight(3000).HappinessMin(18).HungerMax(65).EnergyMax(45).SickAllowed().Pregnant()
        .Likes(eTrait_Dreaming);
    R(390).Day().Weight(500).HealthMin(25).Happiness(15, 55).HungerMax(70).Energy(25, 55).AgeMax(kChild);
    R(403).Day().Weight(3500).EnergyMin(45).AgeMax(kTeen).EnergyAbove(65).Zone(133).Likes(eTrait_Music);
    R(409).Day().Weight(4000).HappinessMin(55).EnergyMin(45).AgeMax(kChild).EnergyAbove(65).Zone(131)
        .Likes(eTrait_Jumping);

    // The rows below are ours, set in the manner of the ones above.

    // Children's play.
    R(6).Day().Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(35).AgeMax(kChild).EnergyAbove(75)
        .NobodyDoing(50).GroupFree(9).Likes(eTrait_Cooking);
    // Group 29 is shared with rows 87, 90 and 276; all four need it empty, so one villager in it
    // closes the lot for the others.
    R(11).Day().Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(30).AgeMax(kChild).GroupFree(29)
        .Likes(eTrait_Computers);
    // Group 41 is the one the grown-ups' row 262 needs as well, so child and grown-up keep each
    // other out.
    R(13).Day().Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(35).AgeMax(kChild).EnergyAbove(75)
        .GroupFree(41).Likes(eTrait_Tools);
    R(80).Day().Weight(2000).EnergyMin(40).AgeMax(kChild).EnergyAbove(75).Weather(kClear).Likes(eTrait_Grass);
    R(81).Day().Weight(1500).EnergyMin(30).AgeMax(kChild).Likes(eTrait_Plants);
    R(82).Day().Weight(1500).HappinessMin(20).EnergyMin(35).AgeMax(kChild).EnergyAbove(75).Weather(kClear)
        .Likes(eTrait_Insects);
    R(83).Day().Weight(1500).HealthMin(25).HappinessMin(25).EnergyMin(35).AgeMax(kChild)
        .Likes(eTrait_Surprises);
    R(84).Day().Weight(2000).EnergyMin(40).AgeMax(kChild).EnergyAbove(75).Likes(eTrait_Dirt);
    R(85).Weight(1200).HealthMin(25).HappinessMin(30).EnergyMin(50).AgeMax(kChild).EnergyAbove(80).Zone(18)
        .Likes(eTrait_Jumping);
    R(249).Day().Weight(1500).HealthMin(25).HappinessMin(25).EnergyMin(45).AgeMax(kChild).EnergyAbove(75)
        .Weather(kClear).Likes(eTrait_Insects);
    // Rows 250, 251 and 255 have only an upper happiness bound. This one closes above 60 and is
    // urgent below 30; the others do so at 45 and 20, and at 55 and 25.
    R(250).Weight(1500).HappinessMax(60).AgeMax(kChild).HappinessBelow(30);
    R(251).Weight(1500).HappinessMax(45).AgeMax(kChild).HappinessBelow(20).SickAllowed()
        .Dislikes(eTrait_Solitude);
    R(255).Weight(1500).HappinessMax(55).EnergyMin(25).AgeMax(kChild).HappinessBelow(25);
    R(256).Day().Weight(1500).HealthMin(25).HappinessMin(25).EnergyMin(40).AgeMax(kTeen).EnergyAbove(75)
        .Weather(kClear).Likes(eTrait_Exploring);
    // Needs slot 26 off, and row 321 needs it on, so the two exclude each other.
    R(265).Day().Weight(800).EnergyMin(30).AgeMax(kChild).GroupFree(39).StateOff(26).Likes(eTrait_Water);
    R(267).Day().Weight(1500).HealthMin(25).HappinessMin(30).EnergyMin(45).AgeMax(kChild).EnergyAbove(75)
        .Likes(eTrait_Trains);
    R(274).Day().Weight(1000).HappinessMin(40).EnergyMin(40).AgeMax(kChild).HappinessAbove(75)
        .Likes(eTrait_Jokes);
    R(276).Weight(2000).HappinessMin(15).HungerMax(75).EnergyMin(20).AgeMax(kTeen).GroupFree(29)
        .Likes(eTrait_Technology);
    R(281).Day().Weight(800).HappinessMin(25).EnergyMin(25).AgeMax(kChild);
    R(290).Day().Weight(1200).HealthMin(30).HappinessMin(30).EnergyMin(50).AgeMax(kChild).EnergyAbove(80)
        .Likes(eTrait_Jumping);
    R(291).Day().Weight(800).EnergyMin(30).AgeMax(kChild).Likes(eTrait_Trash);
    R(400).Day().Weight(1000).EnergyMin(40).AgeMax(kChild).EnergyAbove(75).Likes(eTrait_Rocks);
    // Rows 403 to 409 each have a zone of their own within 128..134, so they do not compete for
    // cells.
    R(404).Day().Weight(3500).EnergyMin(25).AgeMax(kTeen).HappinessBelow(30).Zone(130).Likes(eTrait_Toys);
    R(405).Day().Weight(3500).EnergyMin(40).AgeMax(kChild).EnergyAbove(65).Zone(134).Likes(eTrait_Cars);
    R(406).Day().Weight(3500).EnergyMin(40).AgeMax(kChild).EnergyAbove(65).Zone(132).Likes(eTrait_Sand);
    R(407).Day().Weight(3500).EnergyMin(35).AgeMax(kChild).EnergyAbove(65).Zone(128).Likes(eTrait_Cooking);
    R(408).Day().Weight(3500).EnergyMin(35).AgeMax(kTeen).EnergyAbove(65).Zone(129).Likes(eTrait_Trains);

    // A pot left on the stove.
    R(60).Weight(7000).NobodyDoing(50).StateOn(42);
    R(61).Weight(7000).NobodyDoing(50).StateOn(38);

    // Grown-ups about the house and yard.
    R(32).Day().Weight(1000).HealthMin(30).HappinessMin(25).HungerMax(70).EnergyMin(30).AgeMin(kTeen)
        .Weather(kClear).Likes(eTrait_Fixing);
    R(74).Day().Weight(1500).HealthMin(35).HappinessMin(25).HungerMax(65).EnergyMin(50).AgeMin(kChild)
        .EnergyAbove(80).NotPregnant().Weather(kClear).Likes(eTrait_Exercising);
    R(76).Day().Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(20).AgeMin(kElder).Likes(eTrait_Stories);
    R(101).Day().Weight(1500).HappinessMin(25).HungerMax(75).EnergyMin(35).AgeMin(kChild).Zone(121)
        .Likes(eTrait_Organizing);
    R(104).Morning().Weight(1500).EnergyMin(20).AgeMin(kChild).SickAllowed().Likes(eTrait_Clouds);
    R(117).Day().Weight(1500).HealthMin(20).HappinessMin(20).HungerMax(75).EnergyMin(30).AgeMin(kChild)
        .Weather(kClear).Likes(eTrait_Flowers);
    R(118).Day().Weight(1500).HealthMin(20).HappinessMin(20).HungerMax(75).EnergyMin(30).AgeMin(kChild)
        .Weather(kClear).Likes(eTrait_Gardening);
    R(136).Day().Weight(1500).HealthMin(20).HappinessMin(20).HungerMax(75).EnergyMin(30).AgeMin(kChild)
        .Likes(eTrait_Trash);
    R(139).Day().Weight(1500).HealthMin(30).HappinessMin(20).HungerMax(70).EnergyMin(45).AgeMin(kChild)
        .EnergyAbove(80).NotPregnant().Likes(eTrait_Exercising);
    R(141).Day().Weight(1000).HappinessMin(25).HungerMax(75).EnergyMin(20).AgeMin(kTeen)
        .Likes(eTrait_Organizing);
    R(142).Morning().Midday().Weight(1000).HealthMin(30).HappinessMin(25).HungerMax(75).EnergyMin(40)
        .AgeMin(kChild).Zone(87).Likes(eTrait_Laundry);
    R(246).Day().Weight(1000).HealthMin(25).HappinessMin(25).EnergyMin(30).AgeMin(kChild)
        .Likes(eTrait_Insects);
    // No hunger or happiness window and sickness allowed, so at night little besides energy below
    // 15 rules it out.
    R(247).Night().Weight(1000).EnergyMin(15).SickAllowed().Dislikes(eTrait_Insects);
    R(259).Night().Weight(1500).HappinessMin(25).HungerMax(75).EnergyMin(20).Weather(kClear)
        .Likes(eTrait_Stars);
    R(260).Day().Weight(1500).HappinessMin(20).HungerMax(75).EnergyMin(20).AgeMin(kChild).Weather(kClear)
        .Likes(eTrait_Outdoors);
    R(262).Day().Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(30).AgeMin(kTeen).GroupFree(41)
        .Likes(eTrait_Tools);
    R(349).Day().Weight(2000).HappinessMin(18).HungerMax(75).SickAllowed().Weather(kClear)
        .Likes(eTrait_Outdoors);

    // Parents.
    R(113).Day().Weight(2000).HappinessMin(35).HungerMax(55).EnergyMin(20).Pregnant().Zone(31)
        .Likes(eTrait_Babies);
    R(114).Weight(3000).EnergyMin(20).AgeMin(kTeen).Dependants().Likes(eTrait_Babies);
    R(115).Weight(1500).HappinessMin(30).EnergyMin(20).AgeMin(kTeen).Dependants().Likes(eTrait_Babies);
    // Shares group 1 with row 133; whichever is under way first closes the other.
    R(134).Evening().Weight(1500).EnergyMin(20).AgeMin(kTeen).Dependants().GroupFree(1)
        .Likes(eTrait_BrushingTeeth);
    R(287).Day().Weight(1500).HappinessMin(30).EnergyMin(25).AgeMin(kTeen).Dependants().Likes(eTrait_Babies);
    R(294).Evening().Midday().Weight(1500).EnergyMin(20).AgeMin(kTeen).Dependants().Likes(eTrait_Reading);

    // Rest and pastimes.
    R(51).Weight(2500).HappinessMin(15).HungerMax(70).EnergyMin(15).EnergyBelow(30).SickAllowed().Zone(44)
        .Likes(eTrait_Reading);
    // Differs from row 90 mainly in its urgency: below happiness 25 it weighs 4500 against 1500,
    // from 25 up both weigh the same.
    R(87).Weight(1500).HappinessMin(20).HungerMax(75).EnergyMin(20).AgeMin(kChild).HappinessBelow(25)
        .GroupFree(29).Likes(eTrait_Internet);
    R(90).Weight(1500).HappinessMin(15).HungerMax(75).EnergyMin(20).AgeMin(kChild).GroupFree(29)
        .Likes(eTrait_Internet);
    R(132).Weight(2000).HappinessMin(20).HungerMax(65).EnergyMax(55).EnergyBelow(25).SickAllowed().Zone(90)
        .Likes(eTrait_Dreaming);
    // Uses the item and zone of rows 146 and 215 but has no age limit, so it is open to children
    // as well.
    R(145).Day().Weight(2000).HealthMin(30).HappinessMin(30).Hunger(20, 75).EnergyMin(30).EnergyAbove(70)
        .NotPregnant().Item(484).Zone(7).Likes(eTrait_Swimming);
    R(148).Evening().Weight(1500).HappinessMin(30).HungerMax(70).AgeMin(kTeen).HappinessBelow(25)
        .NotPregnant().Zone(58).Likes(eTrait_Drinking);
    R(151).Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(25).AgeMin(kChild).Zone(113)
        .Likes(eTrait_Guitar);
    R(152).Weight(1500).HappinessMin(25).HungerMax(70).EnergyMin(25).Zone(47).Likes(eTrait_Piano);
    R(153).Weight(1500).HappinessMin(30).HungerMax(70).EnergyMin(30).AgeMin(kChild).Zone(54)
        .Likes(eTrait_Billiards);
    R(221).Weight(1500).HappinessMin(25).HungerMax(75).EnergyMin(25).Zone(12).Likes(eTrait_Pinball);
    R(228).Day().Weight(1000).HappinessMin(20).EnergyMin(20).Zone(55).Likes(eTrait_Fish);
    R(239).Morning().Weight(2000).HungerMax(75).EnergyMin(15).AgeMin(kTeen).SickAllowed().Zone(90)
        .Likes(eTrait_Reading);
    R(285).Weight(1500).HappinessMin(20).EnergyMin(15).SickAllowed().Zone(11).Likes(eTrait_Stars);
    // Three gates at once, and an energy window of 20..60 that is urgent up to 34.
    R(296).Morning().Evening().Midday().Weight(1500).HealthMin(20).HungerMax(75).Energy(20, 60)
        .AgeMin(kElder).EnergyBelow(35).Likes(eTrait_Exercising);
    R(297).Weight(1500).HungerMax(70).EnergyMax(60).AgeMin(kElder).EnergyBelow(30).SickAllowed()
        .Likes(eTrait_Quiet);
    R(298).Weight(1500).HungerMax(70).AgeMin(kElder).HappinessBelow(25).SickAllowed().Likes(eTrait_Dreaming);
    R(299).Weight(2000).HungerMax(70).EnergyMin(15).AgeMin(kElder).SickAllowed().Likes(eTrait_Reading);

    // Grooming at the sinks and in the bathroom.
    R(170).Evening().Weight(800).HappinessMin(20).HungerMax(50).GrimeMin(20).GrimeAbove(60).SickAllowed()
        .Likes(eTrait_Flossing);
    R(171).Morning().Weight(800).HappinessMin(20).HungerMax(80).GrimeMin(20).GrimeAbove(60)
        .Likes(eTrait_CombingHair);
    R(172).Day().Weight(800).HappinessMin(20).HungerMax(80).GrimeMin(40).GrimeAbove(75).Likes(eTrait_Bathing);
    R(174).Weight(600).HappinessMin(15).HungerMax(50).SickAllowed();
    R(175).Day().Weight(600).HappinessMin(15).EnergyBelow(20).SickAllowed();
    R(182).Morning().Weight(800).HungerMax(80).GrimeMin(30).AgeMin(kChild).GrimeAbove(65);
    // Needs group 34 empty, as row 52 does, so the two cannot overlap.
    R(188).Evening().Weight(800).HappinessMin(20).HungerMax(80).GrimeMin(35).GrimeAbove(70).GroupFree(34)
        .Likes(eTrait_Bathing);
    // GrimeMax keeps it for villagers who are fairly clean already: above 40 it is closed, and the
    // washing rows with a lower grime bound remain.
    R(238).Morning().Weight(1000).HappinessMin(30).HungerMax(75).GrimeMax(40).AgeMin(kChild).Item(230)
        .GroupFree(35);

    // Kitchen.
    R(204).Day().Weight(1000).HappinessMin(25).HungerMin(20).EnergyMin(25).AgeMin(kChild).HungerAbove(60)
        .NotPregnant().NobodyDoing(50).Likes(eTrait_Cooking);
    R(205).Weight(1500).HungerMin(35).AgeMin(kChild).HungerAbove(65).SickAllowed().Likes(eTrait_Cooking);
    R(209).Weight(2500).HealthMin(20).HappinessMin(15).HungerMax(60).EnergyMin(30).AgeMin(kChild).StateOn(48)
        .Likes(eTrait_Cleaning);
    R(214).Morning().Weight(5000, 300).HungerMin(30).HungerAbove(65).SickAllowed().Likes(eTrait_Eating);
    R(216).Weight(3000).HealthMin(30).HungerMin(40).AgeMin(kChild).HungerAbove(70).Likes(eTrait_Burgers);
}
// clang-format on

const Rows& Table() {
    // Built on the first call and kept for the rest of the run. It is constant, so villagers share
    // it and variation happens only in their copies.
    static const Rows rows;
    return rows;
}

}  // namespace

// Overwrites all of the villager's records, so a Weight restored from a save has to be put in
// after this call.
void CVillager::InitBehaviorParams() {
    const Rows& rows = Table();
    const int population = g_VillagerManager.CountPopulation();
    for (int id = 0; id < kIds; ++id) {
        CBehaviorParams& p = BehaviorParams[id];
        p = rows.Records[id];
        // Must come before the variation, which is worked out from p.Weight. A population of 5
        // gives 2000 x 3 = 6000; up to 2 the weight is 0 rather than negative. The count is the
        // one at this call and does not follow later changes.
        if (id == eBehavior_BuyingDiapers) p.Weight = population > 2 ? 2000 * (population - 2) : 0;
        // Each villager's weights differ from the row by less than a fifth either way.
        int r = qevRandom(p.Weight / 5);
        // The size of the change is drawn first and its sign second, with even odds. A weight of
        // 1500 draws up to 299 and ends between 1201 and 1799; MinWeight and MaxWeight stay as the
        // row gave them.
        if (qevRandom(100) < 50) r = -r;
        p.Weight += r;
    }
    // Records past the last id get plain defaults too, so they hold no stale values, and their
    // Choosable of 0 keeps them out of the weighted choice.
    for (int id = kIds; id < CBehaviorParams::kRecords; ++id) {
        BehaviorParams[id] = CBehaviorParams{};
        BehaviorParams[id].Id = id;
    }
}
