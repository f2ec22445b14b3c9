// Every function, template member and global object the villager and pet headers declare
// has a definition: each test takes their addresses, so a missing one fails the link.
// A new declaration gets its line here.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "villagers/CAnimDB.h"
#include "villagers/CAnimPlayer.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CCareer.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CIdentity.h"
#include "villagers/CPath.h"
#include "villagers/CPlan.h"
#include "villagers/CTraitSet.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/CVillagerStats.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetAnimPlayer.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetBehaviorTable.h"
#include "villagers/pets/CPetManager.h"
#include "villagers/pets/CPetPlan.h"

namespace {

// Being volatile, each read and write of it is an observable effect, so the compiler has to keep
// the loop that feeds it and, with it, the references to the addresses. The sum has no meaning and
// is not checked; as it is unsigned, wrapping round is well defined.
volatile unsigned g_Sink = 0;

// Reading each address byte by byte keeps the reference in the object code, so the
// linker has to resolve it; an optimiser may not fold it away as it can a null test.
struct AddressList {
    // Addresses received so far. The tests compare NonNull with this and not with a written
    // number, so a new line in a list needs no other edit.
    int Taken = 0;
    // Addresses with at least one non-zero byte. One null among 26 would leave 25 here and fail
    // the comparison.
    int NonNull = 0;

    // T is deduced from the argument, so one operator takes pointers to functions, to member
    // functions of different classes and to global objects, whatever their signatures. A changed
    // parameter list still compiles, while a renamed or removed function does not. An overloaded
    // name can't be deduced: a second overload needs a static_cast to the exact pointer type, one
    // line for each.
    template <class T>
    AddressList& operator<<(T address) {
        // Sized from the pointer type, because a pointer to member function can be wider than an
        // ordinary one: under the Itanium C++ ABI with 64-bit pointers it takes 16 bytes against
        // 8. A global has to be passed with &, or the object itself would be taken by value.
        unsigned char bytes[sizeof address];
        // A pointer to member function can't be cast to an integer or to void*, so its bytes are
        // copied out, which is allowed because pointer types are trivially copyable.
        std::memcpy(bytes, &address, sizeof address);
        // One non-zero byte is enough. In a two-word member pointer the word that holds the
        // adjustment to this is often zero, so asking for more would reject good addresses.
        bool any = false;
        for (unsigned char b : bytes) {
            // There is no early exit once any is true, so every byte of the address reaches the
            // volatile.
            g_Sink = g_Sink + b;
            any = any || b != 0;
        }
        ++Taken;
        NonNull += any ? 1 : 0;
        return *this;
    }
};

// Constructors have no address; build one on the heap (some records are megabytes).
template <class T>
void Construct() {
    // Value-initialises the object through its default constructor, and the unique_ptr deletes it
    // at the end of the scope, so both the constructor and the destructor must be defined.
    auto object = std::make_unique<T>();
    // Reading through unsigned char is allowed for any object type, and every complete object has
    // at least one byte. The volatile write gives the object a visible use.
    g_Sink = g_Sink + *reinterpret_cast<const unsigned char*>(object.get());
}

}  // namespace

// CAnimDB.h
TEST(DeclaredIsDefined, CAnimDB) {
    // The object built here is a separate instance from g_AnimDB, which is only named by address
    // below.
    Construct<CAnimDB>();

    // A fresh list in each test starts both counts at zero, so a null address fails the test of
    // the header it belongs to.
    AddressList list;
    // Only addresses are taken and nothing listed is called, so Load and Save touch no file here
    // and no arguments are needed. A function that is declared but used nowhere links without a
    // definition; naming it here is the use that makes the linker look for it.
    list << &CAnimRecord::Init;
    list << &CAnimRecord::AddFrame;
    list << &CAnimDB::Load;
    list << &CAnimDB::Save;
    list << &CAnimDB::FindByName;
    list << &CAnimDB::GetFrameCount;
    list << &CAnimDB::GetSpeed;
    list << &CAnimDB::ApplyFrame;
    list << &CAnimDB::GetBodyAnchor;
    list << &CAnimDB::GetHeadAnchor;
    list << &CAnimDB::GetExtraAnchor;
    list << &CAnimDB::RandomHeadForFacing;
    list << &CAnimDB::ResolveHead;
    list << &CAnimDB::AddRecord;
    list << &CAnimDB::RemoveRecord;
    // An extern declaration is enough to compile this line, but the link needs the definition in
    // some source file. From here on the list leaves the members for names at namespace scope.
    list << &g_AnimDB;
    list << &GetPoseDefaults;
    list << &RandomBodyFrame;
    list << &RandomFacing;
    list << &RandomHeadNorth;
    list << &RandomHeadEast;
    list << &RandomHeadSouth;
    list << &RandomHeadWest;
    list << &IsHeadAllowed;
    list << &BodyFrameToFacing;
    list << &HeadDirectionToFacing;
    // Reached only once the link has succeeded, since a missing definition stops the whole test
    // program from being built. What is left for the comparison is an address that resolves to
    // null, such as an undefined weak symbol.
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CAnimPlayer.h
TEST(DeclaredIsDefined, CAnimPlayer) {
    // TEST joins the suite and test names into one class name, so a test named CAnimPlayer does
    // not clash with the class CAnimPlayer used in its body.
    Construct<CAnimPlayer>();

    AddressList list;
    list << &CAnimPlayer::Start;
    list << &CAnimPlayer::StartByName;
    list << &CAnimPlayer::SetSpeed;
    list << &CAnimPlayer::Stop;
    list << &CAnimPlayer::Tick;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CBehaviorTable.h
TEST(DeclaredIsDefined, CBehaviorTable) {
    Construct<CBehaviorTable>();

    AddressList list;
    // Register, RegisterWithArg and Run belong to a class template, so each instantiation has
    // functions of its own and needs its own lines: three for villagers and three for pets. Taking
    // the address instantiates the member if its body is visible; otherwise the linker must find
    // an explicit instantiation.
    list << &CBehaviorTableOf<CVillager, eBehavior_NumberOf>::Register;
    list << &CBehaviorTableOf<CPet, ePetBehavior_NumberOf>::Register;
    list << &CBehaviorTableOf<CVillager, eBehavior_NumberOf>::RegisterWithArg;
    list << &CBehaviorTableOf<CPet, ePetBehavior_NumberOf>::RegisterWithArg;
    list << &CBehaviorTableOf<CVillager, eBehavior_NumberOf>::Run;
    list << &CBehaviorTableOf<CPet, ePetBehavior_NumberOf>::Run;
    // Only the villagers' global is listed here; g_PetBehaviorTable is in the CPetBehaviorTable
    // test.
    list << &g_BehaviorTable;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CCareer.h
TEST(DeclaredIsDefined, CCareer) {
    AddressList list;
    // No CCareer is built here, so this test asks for no default constructor, only for the
    // functions and tables it lists.
    list << &CCareer::Clear;
    list << &CCareer::Randomize;
    list << &CCareer::Reroll;
    list << &CCareer::UpdateSalary;
    list << &CCareer::CopyFrom;
    list << &CCareer::Category;
    list << &CCareer::Name;
    list << &CCareer::LevelName;
    list << &CCareer::Work;
    list << &CareerSalaryTable;
    list << &CareerName;
    list << &RollWorkFocus;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CFamilyTree.h
TEST(DeclaredIsDefined, CFamilyTree) {
    Construct<CFamilyTree>();

    AddressList list;
    list << &CFamilyTree::Clear;
    list << &CFamilyTree::Reset;
    list << &CFamilyTree::Save;
    list << &CFamilyTree::Load;
    list << &CFamilyTree::GenerationNumber;
    list << &CFamilyTree::FreeChildSlots;
    list << &CFamilyTree::GetGeneration;
    list << &CFamilyTree::CurrentGeneration;
    list << &CFamilyTree::IsSpouseMissing;
    list << &CFamilyTree::NeedsNewGeneration;
    list << &CFamilyTree::IsNoticePending;
    list << &CFamilyTree::ClearNotice;
    list << &CFamilyTree::FindPerson;
    list << &CFamilyTree::CountChildrenInHouse;
    list << &CFamilyTree::RefreshPerson;
    list << &CFamilyTree::RefreshCurrentGeneration;
    list << &CFamilyTree::SetSpouse;
    list << &CFamilyTree::AddChild;
    list << &CFamilyTree::AddGeneration;
    list << &CFamilyTree::AddGenerationFor;
    list << &CFamilyTree::DropOldestGeneration;
    list << &CFamilyTree::RenamePerson;
    list << &CFamilyTree::OnVillagerGone;
    // The global is listed after the 23 members, so Taken ends at 24.
    list << &g_FamilyTree;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CIdentity.h
TEST(DeclaredIsDefined, CIdentity) {
    AddressList list;
    // Static and non-static members can stand side by side in a list: & gives an ordinary function
    // pointer for the first and a pointer to member for the second, and AddressList counts both
    // alike.
    list << &CIdentity::Init;
    list << &CIdentity::GenerateName;
    list << &CIdentity::CopyFrom;
    list << &CIdentity::IsElder;
    list << &CIdentity::IsNotElder;
    list << &CIdentity::AddAge;
    list << &RandomCommonOutfit;
    list << &RandomUncommonOutfit;
    list << &RandomRareOutfit;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CPath.h
TEST(DeclaredIsDefined, CPath) {
    Construct<CPath>();

    AddressList list;
    // Only the pointer to the map is copied and read, not the map's contents, whatever its size.
    list << &g_PathDistanceMap;
    list << &CPath::Plan;
    list << &CPath::NextPoint;
    list << &CPath::IsDone;
    list << &CPath::Truncate;
    list << &CPath::BuildDistanceField;
    list << &CPath::NextPointDownhill;
    // Each member listed must be accessible from the test body: moving PlanImpl to a private
    // section would stop this from compiling unless the test were made a friend.
    list << &CPath::PlanImpl;
    list << &IsPathOrigin;
    list << &IsPathCellBlocked;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CPlan.h
TEST(DeclaredIsDefined, CPlan) {
    AddressList list;
    // Each function needs its own line, as the linker looks only for what is referenced. Leaving
    // one out is silent: the test still passes, with Taken at 86 instead of 87.
    list << &CPlan::Init;
    list << &CPlan::AddStep;
    list << &CPlan::PopStep;
    list << &CPlan::Clear;
    list << &CPlan::IsStepExpired;
    list << &CPlan::StartStep;
    list << &CPlan::AdvanceStep;
    list << &CPlan::ApplyStepInstantly;
    list << &CPlan::RetryBlockedPath;
    // AddPose and AddPoseWithHead are told apart by name and not by overload, which lets
    // &CPlan::AddPose stand for a single function. Default arguments make no difference, because
    // they are not part of a function's type.
    list << &CPlan::AddPose;
    list << &CPlan::AddPoseWithHead;
    list << &CPlan::AddIdle;
    list << &CPlan::AddPoseShakeHead;
    list << &CPlan::AddWalkTo;
    list << &CPlan::AddWalkToSpot;
    list << &CPlan::AddWalkNear;
    list << &CPlan::PushFollowPath;
    list << &CPlan::AddSwim;
    list << &CPlan::AddJump;
    list << &CPlan::AddHop;
    list << &CPlan::AddBend;
    list << &CPlan::AddDance;
    list << &CPlan::AddWork;
    list << &CPlan::AddStand;
    list << &CPlan::AddCheer;
    list << &CPlan::AddTwirlCW;
    list << &CPlan::AddTwirlCCW;
    list << &CPlan::AddDisco;
    list << &CPlan::AddDoTheMonkey;
    list << &CPlan::AddRevel;
    list << &CPlan::AddLieDown;
    list << &CPlan::AddJoyTwirl;
    list << &CPlan::AddMate;
    list << &CPlan::AddSetProp;
    list << &CPlan::AddClearProp;
    list << &CPlan::AddSetGameFlag;
    list << &CPlan::AddChildrenDo;
    list << &CPlan::AddClaimSlot;
    list << &CPlan::AddReleaseSlots;
    list << &CPlan::AddEffectAt;
    list << &CPlan::AddEffectOnSelf;
    list << &CPlan::AddEffectOnSelfDefault;
    list << &CPlan::AddSound;
    list << &CPlan::AddStopSounds;
    list << &CPlan::AddNotice;
    list << &CPlan::AddAnim;
    list << &CPlan::AddAnimByName;
    list << &CPlan::AddAnimCheckMail;
    list << &CPlan::AddAnimSendMail;
    list << &CPlan::AddAnimLeaveSpirit;
    list << &CPlan::AddHouseStateOn;
    list << &CPlan::AddHouseStateOff;
    list << &CPlan::AddHouseStatePos;
    list << &CPlan::AddObjectOn;
    list << &CPlan::AddObjectOff;
    list << &CPlan::AddMoodUp;
    list << &CPlan::AddMoodDown;
    list << &CPlan::AddHappinessUp;
    list << &CPlan::AddHappinessDown;
    list << &CPlan::AddEnergyUp;
    list << &CPlan::AddEnergyDown;
    list << &CPlan::AddHungerUp;
    list << &CPlan::AddHungerDown;
    list << &CPlan::AddHealthUp;
    list << &CPlan::AddHealthDown;
    list << &CPlan::AddGrimeUp;
    list << &CPlan::AddGrimeDown;
    list << &CPlan::AddBladderUp;
    list << &CPlan::AddBladderDown;
    list << &CPlan::AddGarbage;
    list << &CPlan::AddEmptyGarbage;
    list << &CPlan::AddCareerWork;
    // The order of the lines has no effect on the result, since both counts only add up; a new
    // step can go next to its relatives.
    list << &CPlan::AddGoalProgress;
    list << &CPlan::AddConceive;
    list << &CPlan::AddDisturbAdults;
    list << &CPlan::AddDropLitter;
    list << &CPlan::AddFlowersWatered;
    list << &CPlan::AddDepart;
    list << &CPlan::AddRemove;
    list << &CPlan::AddCountSock;
    list << &CPlan::AddCreditSocks;
    list << &CPlan::AddStartBehavior;
    list << &CPlan::AddEveryoneDo;
    list << &CPlan::AddTeleport;
    list << &CPlan::AddPickUpLitter;
    list << &CPlan::AddPullWeed;
    list << &CPlan::AddWeather;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CTraitSet.h
TEST(DeclaredIsDefined, CTraitSet) {
    Construct<CTraitSet>();

    AddressList list;
    // Names such as Clear recur in other classes, and the qualifier decides which symbol is
    // required: a defined CPlan::Clear does not satisfy this line.
    list << &CTraitSet::Clear;
    list << &CTraitSet::Contains;
    list << &CTraitSet::Add;
    list << &CTraitSet::Remove;
    list << &CTraitSet::AddRandom;
    list << &CTraitSet::Randomize;
    list << &CTraitSet::RandomizeAvoiding;
    list << &CTraitSet::LikesText;
    list << &CTraitSet::DislikesText;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CVillager.h
TEST(DeclaredIsDefined, CVillager) {
    // Building a whole villager also requires the default constructors and destructors of its
    // members, so a gap in one of those parts shows up here.
    Construct<CVillager>();

    AddressList list;
    list << &CVillager::Reset;
    list << &CVillager::InitNew;
    list << &CVillager::InitTwinOf;
    list << &CVillager::InitAdultFrom;
    list << &CVillager::CopyFrom;
    list << &CVillager::Update;
    list << &CVillager::MarkMovedOut;
    list << &CVillager::DaysSinceMovedOut;
    list << &CVillager::FaceVelocity;
    list << &CVillager::StartDance;
    list << &CVillager::SizeScale;
    list << &CVillager::SpriteSize;
    list << &CVillager::GetFeetPosition;
    list << &CVillager::SetFeetPosition;
    list << &CVillager::SetProp;
    list << &CVillager::PlayVoice;
    list << &CVillager::HoldsFirstActivitySlots;
    list << &CVillager::CheckPathTo;
    list << &CVillager::SetActivityText;
    list << &CVillager::TrySetHeadDir;
    list << &CVillager::AddLike;
    list << &CVillager::AddRandomLike;
    list << &CVillager::Save;
    list << &CVillager::Load;
    list << &CVillager::SaveBehaviorWeights;
    list << &CVillager::LoadBehaviorWeights;
    list << &CVillager::DrawPortrait;
    list << &CVillager::DrawPortraitScaled;
    list << &CVillager::TryMating;
    list << &CVillager::Conceive;
    list << &CVillager::SetSpeedToward;
    list << &CVillager::AimAt;
    list << &CVillager::WalkNear;
    list << &CVillager::StartWalk;
    list << &CVillager::WalkTick;
    list << &CVillager::FollowPathTick;
    list << &CVillager::StartSwim;
    list << &CVillager::SwimTick;
    list << &CVillager::StartJump;
    list << &CVillager::JumpTick;
    list << &CVillager::StartHop;
    list << &CVillager::HopTick;
    list << &CVillager::DanceTick;
    list << &CVillager::DanceDust;
    list << &CVillager::FootstepEffects;
    list << &CVillager::MateTick;
    list << &CVillager::StartPose;
    list << &CVillager::IdleHeadTurn;
    list << &CVillager::RandomIdleFacing;
    list << &CVillager::StartStand;
    list << &CVillager::StopAll;
    list << &CVillager::StopMotion;
    list << &CVillager::PlayBend;
    list << &CVillager::PlayCheer;
    list << &CVillager::PlayJoyTwirl;
    list << &CVillager::PlayTwirlCCW;
    list << &CVillager::PlayTwirlCW;
    list << &CVillager::PlayDisco;
    list << &CVillager::PlayDoTheMonkey;
    list << &CVillager::PlayRevel;
    list << &CVillager::PlayLieDown;
    list << &CVillager::PlayWork;
    list << &CVillager::PickUp;
    list << &CVillager::ResetAfterDrop;
    // Only the existence of StartBehavior is checked here; its counting, recording and replacing
    // of ids are exercised in test_start_behavior.cpp.
    list << &CVillager::StartBehavior;
    list << &CVillager::InitBehaviorParams;
    list << &CVillager::Think;
    list << &CVillager::ChooseBehavior;
    list << &CVillager::FastForward;
    list << &CVillager::CareerWorkPerAgeUnit;
    list << &CVillager::ResetPlanAndThink;
    list << &CVillager::NoCareerOrNoZone18;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CVillagerManager.h
TEST(DeclaredIsDefined, CVillagerManager) {
    Construct<CVillagerManager>();

    AddressList list;
    list << &CVillagerManager::ResetAll;
    list << &CVillagerManager::ResetFamily;
    // LoadImages is named but not called, so the list itself needs no image files.
    list << &CVillagerManager::LoadImages;
    list << &CVillagerManager::Save;
    list << &CVillagerManager::Load;
    list << &CVillagerManager::GetVillager;
    list << &CVillagerManager::GetFamilyMember;
    list << &CVillagerManager::GetVillagerPosition;
    list << &CVillagerManager::GetSelected;
    list << &CVillagerManager::IsPresent;
    list << &CVillagerManager::FindWorkingMother;
    list << &CVillagerManager::FindWorkingFather;
    list << &CVillagerManager::FirstDoing;
    list << &CVillagerManager::FindByBehavior;
    list << &CVillagerManager::FindFreeFamilySlot;
    list << &CVillagerManager::CountPopulation;
    list << &CVillagerManager::CountAdults;
    list << &CVillagerManager::CountPregnantAdults;
    list << &CVillagerManager::CountDependants;
    list << &CVillagerManager::HasDependants;
    list << &CVillagerManager::IsPropCarried;
    list << &CVillagerManager::ContagiousSymptom;
    list << &CVillagerManager::RandomFamilySlot;
    list << &CVillagerManager::RandomFamilySlotBy;
    list << &CVillagerManager::RandomChildSlot;
    list << &CVillagerManager::RandomFamilyMember;
    list << &CVillagerManager::RandomMovedOutAdult;
    list << &CVillagerManager::FamilyMemberAt;
    list << &CVillagerManager::WaitingPartnerAt;
    list << &CVillagerManager::PickAt;
    list << &CVillagerManager::DeselectAll;
    list << &CVillagerManager::Select;
    list << &CVillagerManager::SelectSlot;
    list << &CVillagerManager::InfectFamily;
    list << &CVillagerManager::AddEnergyToAll;
    list << &CVillagerManager::AddMoodToAll;
    list << &CVillagerManager::GiveFoodGroupToAll;
    list << &CVillagerManager::SendFamilyToArea;
    list << &CVillagerManager::AddHappinessToChildren;
    list << &CVillagerManager::ChildrenStartBehavior;
    list << &CVillagerManager::GroupStartBehavior;
    list << &CVillagerManager::MoveGroupTo;
    list << &CVillagerManager::SwitchBehavior;
    list << &CVillagerManager::ScareAnimalsNearFamily;
    list << &CVillagerManager::AddVillager;
    list << &CVillagerManager::AddNewVillager;
    list << &CVillagerManager::AddTwin;
    list << &CVillagerManager::AddAdultFrom;
    list << &CVillagerManager::AddSpiritCopy;
    list << &CVillagerManager::SpawnVisitors;
    list << &CVillagerManager::UpdateAll;
    list << &CVillagerManager::SubmitDrawItems;
    list << &CVillagerManager::DrawVillager;
    list << &CVillagerManager::DrawStatusIcons;
    list << &CVillagerManager::DrawDebug;
    list << &CVillagerManager::AgeFamily;
    list << &CVillagerManager::RunLifeSteps;
    list << &CVillagerManager::CatchUpAll;
    list << &CVillagerManager::LayInWake;
    list << &CVillagerManager::ChooseBabyGender;
    list << &CVillagerManager::CountByGender;
    list << &CVillagerManager::FindAt;
    list << &CVillagerManager::NoteMatingCouple;
    list << &CVillagerManager::MatingPartnerOf;
    list << &CVillagerManager::GiveBirth;
    // The 65 members end above; this global and the three free names after it bring Taken to 69.
    list << &g_VillagerManager;
    list << &CountTakenActivitySlots;
    list << &IsActivityGroupFree;
    list << &FamilyTreeHasChildRoom;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// CVillagerStats.h
TEST(DeclaredIsDefined, CVillagerStats) {
    AddressList list;
    list << &CVillagerStats::Init;
    list << &CVillagerStats::CopyFrom;
    list << &CVillagerStats::SetHealth;
    list << &CVillagerStats::AddHealth;
    list << &CVillagerStats::SetEnergy;
    list << &CVillagerStats::AddEnergy;
    list << &CVillagerStats::SetHappiness;
    list << &CVillagerStats::AddHappiness;
    list << &CVillagerStats::SetMood;
    list << &CVillagerStats::AddMood;
    list << &CVillagerStats::SetHunger;
    list << &CVillagerStats::AddHunger;
    list << &CVillagerStats::SetGrime;
    list << &CVillagerStats::AddGrime;
    list << &CVillagerStats::SetBladder;
    list << &CVillagerStats::AddBladder;
    list << &CVillagerStats::SetFertility;
    list << &CVillagerStats::AddFertility;
    // The eight Set functions above are each followed by an Add partner; this one has none in the
    // list.
    list << &CVillagerStats::SetWantsKids;
    list << &CVillagerStats::GetHungrier;
    list << &CVillagerStats::IsSick;
    list << &CVillagerStats::StartSymptom;
    list << &CVillagerStats::CureSymptom;
    list << &CVillagerStats::CountFoodGroups;
    list << &CVillagerStats::GetWantsKidsBand;
    list << &CVillagerStats::WantsKidsText;
    list << &CVillagerStats::RollConception;
    list << &CVillagerStats::UpdateHealth;
    list << &CVillagerStats::UpdateHappiness;
    list << &CVillagerStats::UpdateEnergy;
    list << &CVillagerStats::UpdateIllness;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// OneTimeGameFlags.h
TEST(DeclaredIsDefined, OneTimeGameFlags) {
    AddressList list;
    // A single entry passes as 1 against 1. The header still has a test of its own, which keeps
    // one test to each header.
    list << &SetOneTimeGameFlag;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPet.h
TEST(DeclaredIsDefined, CPet) {
    Construct<CPet>();

    AddressList list;
    list << &CPet::Reset;
    list << &CPet::Create;
    list << &CPet::Update;
    list << &CPet::Think;
    list << &CPet::ChooseBehavior;
    list << &CPet::StartBehavior;
    list << &CPet::OnPetted;
    list << &CPet::PickUp;
    list << &CPet::Drop;
    list << &CPet::StartPose;
    list << &CPet::FacingFromVelocity;
    list << &CPet::GetVoiceSound;
    list << &CPet::ClearIfActive;
    list << &CPet::GetLook;
    list << &CPet::GetSize;
    list << &CPet::GetFeetPosition;
    list << &CPet::SetFeetPosition;
    list << &CPet::Save;
    list << &CPet::Load;
    list << &CPet::SetVelocityToward;
    list << &CPet::SetSpeed;
    list << &CPet::StopMotion;
    list << &CPet::StopAll;
    list << &CPet::StartWalk;
    list << &CPet::StartWander;
    list << &CPet::StartFollowVillager;
    list << &CPet::StartFollowPet;
    list << &CPet::WalkTick;
    list << &CPet::FollowPathTick;
    list << &CPet::FollowVillagerTick;
    list << &CPet::FollowPetTick;
    list << &CPet::WanderTick;
    list << &CPet::FootstepEffects;
    // The last two names are not members, so a search for CPet:: would miss them. With the 33
    // members above they bring Taken to 35.
    list << &IsBlockedOrWater;
    list << &GetPetPoseDefaults;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPetAnimPlayer.h
TEST(DeclaredIsDefined, CPetAnimPlayer) {
    Construct<CPetAnimPlayer>();

    AddressList list;
    // The names match those in the CAnimPlayer test apart from StartByName, but they are symbols
    // of another class, so both lists are needed.
    list << &CPetAnimPlayer::Start;
    list << &CPetAnimPlayer::SetSpeed;
    list << &CPetAnimPlayer::Stop;
    list << &CPetAnimPlayer::Tick;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPetAnimSet.h
TEST(DeclaredIsDefined, CPetAnimSet) {
    Construct<CPetAnimSet>();

    AddressList list;
    list << &CPetAnimSet::LoadAnchors;
    list << &CPetAnimSet::GetFrameCount;
    list << &CPetAnimSet::GetSpeed;
    list << &CPetAnimSet::GetPointA;
    list << &CPetAnimSet::GetPointB;
    list << &CPetAnimSet::ApplyFrame;
    // Not the object built above, which is already destroyed when Construct returns.
    list << &g_PetAnimSet;
    list << &RandomPetFrame;
    list << &RandomPetFacing;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPetBehaviorTable.h
TEST(DeclaredIsDefined, CPetBehaviorTable) {
    Construct<CPetBehaviorTable>();

    AddressList list;
    // Register, RegisterWithArg and Run of the pet instantiation are listed in the CBehaviorTable
    // test, so only the global and the free functions remain here.
    list << &g_PetBehaviorTable;
    // These 18 functions are looked for even if no table registers them. One that is declared in
    // the header without a line here could lack a body until something else first refers to it.
    list << &PetRoam;
    list << &PetRoamA;
    list << &PetRoamB;
    list << &PetRunAndHide;
    list << &PetRest;
    list << &PetTurtleFeeding;
    list << &PetTwirlPlay;
    list << &PetSpecialAnimNE;
    list << &PetWanderRest;
    list << &PetBegAtMeal;
    list << &PetFollowVillager;
    list << &PetEatAndRest;
    list << &PetEatAtPoint;
    list << &PetFollowPet;
    list << &PetAnimAtSpots;
    list << &PetSpiderClimb;
    list << &PetSpecialAnimA;
    list << &PetSpecialAnimB;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPetManager.h
TEST(DeclaredIsDefined, CPetManager) {
    Construct<CPetManager>();

    AddressList list;
    list << &CPetManager::Reset;
    list << &CPetManager::GetPet;
    list << &CPetManager::IsActive;
    list << &CPetManager::CountPets;
    list << &CPetManager::FindFreeSlot;
    list << &CPetManager::Adopt;
    list << &CPetManager::Save;
    list << &CPetManager::Load;
    list << &CPetManager::Update;
    list << &CPetManager::SubmitDraw;
    list << &CPetManager::DrawPet;
    list << &CPetManager::HitTest;
    list << &CPetManager::PetAt;
    list << &CPetManager::CallAllToPoint;
    list << &CPetManager::CallAllToMeal;
    list << &CPetManager::OnWeatherChange;
    // A source file left out of the build brings no compile error; it shows up first as undefined
    // symbols from references such as this one.
    list << &g_PetManager;
    EXPECT_EQ(list.NonNull, list.Taken);
}

// pets/CPetPlan.h
TEST(DeclaredIsDefined, CPetPlan) {
    AddressList list;
    // As with CPlan, only functions are named and no plan object is built, so neither a
    // constructor nor a destructor is required here.
    list << &CPetPlan::AddAction;
    list << &CPetPlan::AddWander;
    list << &CPetPlan::AddPose;
    list << &CPetPlan::AddWalkTo;
    list << &CPetPlan::AddFollowVillager;
    list << &CPetPlan::AddFollowPet;
    list << &CPetPlan::AddSound;
    list << &CPetPlan::PushFollowPath;
    list << &CPetPlan::AddAnim;
    list << &CPetPlan::StartAction;
    list << &CPetPlan::AdvanceAction;
    list << &CPetPlan::IsActionExpired;
    list << &CPetPlan::PopAction;
    list << &CPetPlan::Clear;
    list << &CPetPlan::Pet;
    // On a mismatch GoogleTest prints the two counts but not which address was null: 14 against 15
    // means one of the fifteen lines above.
    EXPECT_EQ(list.NonNull, list.Taken);
}
