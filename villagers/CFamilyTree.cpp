// The family tree: generations of two partners and up to six children, following each
// person's household slot while the person lives in the house.
#include "villagers/CFamilyTree.h"

#include <cstring>

#include "core/hwBytes.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eCareer.h"

CFamilyTree g_FamilyTree;

namespace {

constexpr int kMaxNameLength = CFamilyPerson::kNameSize - 1;
constexpr int kMaxTraitsTextLength = CFamilyPerson::kTraitsTextSize - 1;
constexpr int kLooks = 50;  // head and outfit rows

// Offsets of the saved person and generation records.
constexpr size_t kPersonPresentAt = 26, kPersonGenderAt = 28, kPersonHeadAt = 32, kPersonOutfitAt = 36,
                 kPersonSlotAt = 40, kPersonHeirAt = 44, kPersonCareerAt = 48, kPersonLikesAt = 52,
                 kPersonDislikesAt = 93, kPersonNotesAt = 134;
// The notes start at byte 134 and take 82 bytes, so a person ends at 216, the struct size the
// header asserts. A changed field needs its offset here and the header's asserts changed together,
// and it changes the layout of existing saves.
constexpr size_t kPersonSize = sizeof(CFamilyPerson);
constexpr size_t kGenPartnerAAt = 4, kGenPartnerBAt = 220, kGenChildCountAt = 436, kGenChildrenAt = 440;
constexpr size_t kGenSize = sizeof(CFamilyGeneration);

// Zeroing the record first gives the padding byte at 27 a fixed value in the save. The text arrays
// are copied at full size, so the bytes behind a terminator are saved as well.
void WritePerson(const CFamilyPerson& p, uint8_t* out) {
    std::memset(out, 0, kPersonSize);
    std::memcpy(out, p.Name, sizeof p.Name);
    hwBytes::PutU8(out, kPersonPresentAt, p.Present);
    hwBytes::PutI32(out, kPersonGenderAt, p.Gender);
    hwBytes::PutI32(out, kPersonHeadAt, p.HeadVariant);
    hwBytes::PutI32(out, kPersonOutfitAt, p.Outfit);
    hwBytes::PutI32(out, kPersonSlotAt, p.VillagerSlot);
    hwBytes::PutI32(out, kPersonHeirAt, p.HeirLink);
    hwBytes::PutI32(out, kPersonCareerAt, p.CareerId);
    std::memcpy(out + kPersonLikesAt, p.LikesText, sizeof p.LikesText);
    std::memcpy(out + kPersonDislikesAt, p.DislikesText, sizeof p.DislikesText);
    std::memcpy(out + kPersonNotesAt, p.Notes, sizeof p.Notes);
}

void WriteGeneration(const CFamilyGeneration& g, uint8_t* out) {
    std::memset(out, 0, kGenSize);
    hwBytes::PutU8(out, 0, g.Present);
    hwBytes::PutU8(out, 1, g.LineEnded);
    hwBytes::PutU8(out, 2, g.NoticePending);
    WritePerson(g.PartnerA, out + kGenPartnerAAt);
    WritePerson(g.PartnerB, out + kGenPartnerBAt);
    hwBytes::PutI32(out, kGenChildCountAt, g.ChildCount);
    // The six child records are written whatever ChildCount says, which keeps the generation at
    // its fixed 1736 bytes: 440 + 6 * 216.
    for (int i = 0; i < CFamilyGeneration::kMaxChildren; ++i)
        WritePerson(g.Children[i], out + kGenChildrenAt + size_t(i) * kPersonSize);
}

// A text that lost its terminator ends at its last byte.
template <size_t N>
int ReadText(char (&text)[N], const uint8_t* in) {
    // Returns 1 when it had to cut the text and 0 otherwise, so that callers can add the results
    // up as a repair count.
    std::memcpy(text, in, N);
    if (std::memchr(text, '\0', N)) return 0;
    text[N - 1] = '\0';
    return 1;
}

// Values that pick a row of a table or a household slot are brought into range.
int Checked(int32_t& value, int32_t low, int32_t high, int32_t fallback) {
    // Both bounds are inclusive. With 0 to 49, a head variant of 49 stays and 50 becomes the
    // fallback and counts as one repair.
    if (value >= low && value <= high) return 0;
    value = fallback;
    return 1;
}

int ReadPerson(CFamilyPerson& p, const uint8_t* in) {
    int repairs = ReadText(p.Name, in);
    // Any non-zero byte becomes 1. This is not counted as a repair, unlike the text and range
    // corrections below.
    p.Present = hwBytes::GetU8(in, kPersonPresentAt) ? 1 : 0;
    p.Padding27 = 0;
    p.Gender = hwBytes::GetI32(in, kPersonGenderAt);
    p.HeadVariant = hwBytes::GetI32(in, kPersonHeadAt);
    p.Outfit = hwBytes::GetI32(in, kPersonOutfitAt);
    p.VillagerSlot = hwBytes::GetI32(in, kPersonSlotAt);
    p.HeirLink = hwBytes::GetI32(in, kPersonHeirAt);
    p.CareerId = hwBytes::GetI32(in, kPersonCareerAt);
    repairs += ReadText(p.LikesText, in + kPersonLikesAt);
    repairs += ReadText(p.DislikesText, in + kPersonDislikesAt);
    repairs += ReadText(p.Notes, in + kPersonNotesAt);
    repairs += Checked(p.Gender, 0, 1, 0);
    repairs += Checked(p.HeadVariant, 0, kLooks - 1, 0);
    repairs += Checked(p.Outfit, 0, kLooks - 1, 0);
    // -1 is a legal value here, meaning that the person holds no household slot, so a damaged slot
    // turns into a person who is gone rather than one tied to somebody else's slot. HeirLink and
    // CareerId fall back to -1 in the same way.
    repairs += Checked(p.VillagerSlot, -1, CVillagerManager::kFamilySlots - 1, -1);
    repairs += Checked(p.HeirLink, -1, CFamilyGeneration::kMaxChildren - 1, -1);
    repairs += Checked(p.CareerId, -1, eCareer_NumberOf - 1, -1);
    return repairs;
}

int ReadGeneration(CFamilyGeneration& g, const uint8_t* in) {
    g.Present = hwBytes::GetU8(in, 0) ? 1 : 0;
    g.LineEnded = hwBytes::GetU8(in, 1) ? 1 : 0;
    g.NoticePending = hwBytes::GetU8(in, 2) ? 1 : 0;
    g.Padding3 = 0;
    int repairs = ReadPerson(g.PartnerA, in + kGenPartnerAAt);
    repairs += ReadPerson(g.PartnerB, in + kGenPartnerBAt);
    g.ChildCount = hwBytes::GetI32(in, kGenChildCountAt);
    // The fallback is worked out from the damaged count before the call changes it, so the count
    // goes to the nearer bound: 9 becomes 6 and -2 becomes 0.
    repairs += Checked(g.ChildCount, 0, CFamilyGeneration::kMaxChildren,
                       g.ChildCount < 0 ? 0 : CFamilyGeneration::kMaxChildren);
    for (int i = 0; i < CFamilyGeneration::kMaxChildren; ++i)
        repairs += ReadPerson(g.Children[i], in + kGenChildrenAt + size_t(i) * kPersonSize);
    return repairs;
}

void CopyText(char* dest, const char* source, int maxLength) {
    // A null source is copied as an empty text. Callers pass the array size less one, which leaves
    // a byte for the terminator.
    qevStrCopyN(dest, source ? source : "", size_t(maxLength));
}

bool IsSameName(const char* a, const char* b) { return std::strncmp(a, b, size_t(kMaxNameLength)) == 0; }

// 6 entries at most, whatever a damaged count says.
int ChildrenOf(const CFamilyGeneration& g) {
    if (g.ChildCount < 0) return 0;
    return g.ChildCount > CFamilyGeneration::kMaxChildren ? CFamilyGeneration::kMaxChildren : g.ChildCount;
}

}  // namespace

CFamilyTree::CFamilyTree() { Clear(); }

void CFamilyTree::Clear() {
    // Zero bytes replace the member defaults, so an absent person has VillagerSlot and HeirLink 0,
    // not -1. Code must therefore test Present before it believes either of them.
    std::memset(static_cast<void*>(Generations), 0, sizeof Generations);
    GenerationCount = 0;
    Started = 0;
}

void CFamilyTree::Reset() {
    Clear();
    Started = 1;
}

bool CFamilyTree::Save(hwBlocks::FamilyTreeBlock& block) {
    // Careers and trait texts are copies of the villagers' own data, so they are brought up to
    // date before being written. Older generations keep what they last recorded.
    RefreshCurrentGeneration();
    uint8_t* p = block.data();
    hwBytes::PutU32(p, 0, Started);
    // The 4 bytes of Started come first, so generation 2 begins at 4 + 2 * 1736 = 3476. Unused
    // generations are written too, and their zero Present byte is what ends the count in Load.
    for (int i = 0; i < kMaxGenerations; ++i) WriteGeneration(Generations[i], p + 4 + size_t(i) * kGenSize);
    return true;
}

bool CFamilyTree::Load(const hwBlocks::FamilyTreeBlock& block) {
    Clear();
    const uint8_t* p = block.data();
    int repairs = 0;
    int count = 0;
    // The byte tested is the generation's Present flag, its first byte. Loading stops at the first
    // zero: flags 1, 1, 0, 1 give a count of 2, and the fourth record is left unread. The count is
    // tested first so that the read stays within the 30 records.
    while (count < kMaxGenerations && p[4 + size_t(count) * kGenSize] != 0) {
        repairs += ReadGeneration(Generations[count], p + 4 + size_t(count) * kGenSize);
        ++count;
    }
    GenerationCount = count;
    Started = hwBytes::GetU32(p, 0);
    if (repairs > 0) qevLog::Get()->Printf("Saved family tree: %d damaged values brought into range", repairs);
    return true;
}

int CFamilyTree::GenerationNumber() const {
    if (GenerationCount <= 0) return 0;
    // A last generation that is counted but not present is left out: with three counted and the
    // third absent, the number is 2.
    return Generations[GenerationCount - 1].Present ? GenerationCount : GenerationCount - 1;
}

int CFamilyTree::FreeChildSlots() const {
    // An empty tree reports all six places, while a current generation with four recorded children
    // reports two.
    if (GenerationCount <= 0) return CFamilyGeneration::kMaxChildren;
    return CFamilyGeneration::kMaxChildren - ChildrenOf(Generations[GenerationCount - 1]);
}

CFamilyGeneration* CFamilyTree::GetGeneration(int index) {
    // The index counts from 0, oldest first. An empty tree makes CurrentGeneration ask for index
    // -1, which ends here as null, so callers must test the result.
    if (index < 0 || index >= GenerationCount || !Generations[index].Present) return nullptr;
    return &Generations[index];
}

CFamilyGeneration* CFamilyTree::CurrentGeneration() { return GetGeneration(GenerationCount - 1); }

bool CFamilyTree::IsSpouseMissing() const {
    if (GenerationCount <= 0) return false;
    const CFamilyGeneration& g = Generations[GenerationCount - 1];
    return g.Present && g.PartnerA.Present && !g.PartnerB.Present;
}

bool CFamilyTree::NeedsNewGeneration(bool whenEmpty) {
    CFamilyGeneration* g = CurrentGeneration();
    if (g && g->LineEnded) return true;
    // The second way to need a new generation applies only when the caller asks for it: the tree
    // is at its 30th generation and the manager finds no family slot to return.
    return whenEmpty && GenerationCount == kMaxGenerations && g_VillagerManager.RandomFamilySlot(false) == -1;
}

bool CFamilyTree::IsNoticePending() const {
    if (GenerationCount <= 0) return false;
    const CFamilyGeneration& g = Generations[GenerationCount - 1];
    return g.Present && g.NoticePending;
}

void CFamilyTree::ClearNotice() {
    if (CFamilyGeneration* g = CurrentGeneration()) g->NoticePending = 0;
}

// An entry is the villager's only while its looks match: a slot may since hold another person.
CFamilyPerson* CFamilyTree::FindPerson(const CVillager& villager) {
    // Only the newest generation is searched, partners before children. Name and outfit are not
    // compared, so a rename or a change of clothes does not lose the entry.
    if (GenerationCount <= 0) return nullptr;
    CFamilyGeneration& g = Generations[GenerationCount - 1];
    auto matches = [&](const CFamilyPerson& p) {
        return p.Present && p.VillagerSlot == villager.SlotIndex && p.Gender == villager.Identity.Gender &&
               p.HeadVariant == villager.Identity.HeadVariant;
    };
    if (matches(g.PartnerA)) return &g.PartnerA;
    if (matches(g.PartnerB)) return &g.PartnerB;
    for (CFamilyPerson& child : g.Children)
        if (matches(child)) return &child;
    return nullptr;
}

int CFamilyTree::CountChildrenInHouse() {
    CFamilyGeneration* g = CurrentGeneration();
    if (!g) return 0;
    int count = 0;
    for (const CFamilyPerson& child : g->Children) {
        // The slot is checked before it is used as an index, because children who have left keep a
        // present entry with slot -1.
        if (!child.Present || child.VillagerSlot < 0 || child.VillagerSlot >= CVillagerManager::kFamilySlots) continue;
        if (g_VillagerManager.GetFamilyMember(child.VillagerSlot).InUse) ++count;
    }
    return count;
}

void CFamilyTree::RefreshPerson(CFamilyPerson& person) {
    // When the villager is no longer there, the entry is left alone, so the history keeps the last
    // career, likes and dislikes recorded.
    if (!person.Present || !g_VillagerManager.IsPresent(person.VillagerSlot, false)) return;
    CVillager& v = g_VillagerManager.GetFamilyMember(person.VillagerSlot);
    person.CareerId = v.Career.CareerId;
    CopyText(person.LikesText, v.Likes.LikesText(), kMaxTraitsTextLength);
    CopyText(person.DislikesText, v.Dislikes.DislikesText(), kMaxTraitsTextLength);
}

void CFamilyTree::RefreshCurrentGeneration() {
    CFamilyGeneration* g = CurrentGeneration();
    if (!g) return;
    RefreshPerson(g->PartnerA);
    RefreshPerson(g->PartnerB);
    for (CFamilyPerson& child : g->Children) RefreshPerson(child);
}

namespace {

// A fresh entry for the villager: a new person has no note and no links yet.
void FillPerson(CFamilyTree& tree, CFamilyPerson& p, const CVillager& v, int heirLink) {
    p = CFamilyPerson{};
    CopyText(p.Name, v.Identity.Name, kMaxNameLength);
    p.Present = 1;
    p.Gender = v.Identity.Gender;
    p.Outfit = v.Identity.Outfit;
    p.HeadVariant = v.Identity.HeadVariant;
    p.VillagerSlot = v.SlotIndex;
    p.HeirLink = heirLink;
    // This comes last because RefreshPerson needs Present and VillagerSlot to be set. If it finds
    // no such villager, the career stays -1 and the trait texts stay empty.
    tree.RefreshPerson(p);
}

}  // namespace

void CFamilyTree::SetSpouse(const CVillager& first, const CVillager& second) {
    if (GenerationCount <= 0) GenerationCount = 1;
    // The couple may be passed in either order: whichever of the two is not yet recorded is the
    // one to add. With the founder already in PartnerA, both (founder, newcomer) and (newcomer,
    // founder) put the newcomer in PartnerB. The generation count is raised beforehand because
    // FindPerson returns null for a count of 0.
    const CVillager& entering = FindPerson(first) ? second : first;
    CFamilyGeneration& g = Generations[GenerationCount - 1];
    FillPerson(*this, g.PartnerA.Present ? g.PartnerB : g.PartnerA, entering, -1);
    // Without this flag CurrentGeneration would return null and Load would stop counting at this
    // generation.
    g.Present = 1;
}

bool CFamilyTree::AddChild(const CVillager& villager) {
    if (GenerationCount <= 0) return false;
    CFamilyGeneration& g = Generations[GenerationCount - 1];
    const int children = ChildrenOf(g);
    // Children who die or move out keep their entries, so the limit of six covers the generation's
    // whole history and not just those at home.
    if (children >= CFamilyGeneration::kMaxChildren) return false;
    FillPerson(*this, g.Children[children], villager, -1);
    g.ChildCount = children + 1;
    return true;
}

bool CFamilyTree::AddGeneration(const CVillager& villager, int heirSlot) {
    // A full tree first drops its oldest generation, which brings the count from 30 to 29 and
    // frees index 29 for the new one.
    if (GenerationCount >= kMaxGenerations) DropOldestGeneration();
    // This must happen before the count goes up: the refresh reaches only the current generation,
    // so this is the last time the parents' and children's careers and traits are recorded.
    RefreshCurrentGeneration();
    int heirLink = -1;
    // heirSlot is a household slot, while the stored link is a position in the parents' Children
    // array: an heir in slot 4 recorded as Children[2] gives a link of 2. The test for -1 matters
    // because departed children also have slot -1 and would match.
    if (heirSlot != -1 && GenerationCount > 0) {
        const CFamilyGeneration& parents = Generations[GenerationCount - 1];
        for (int i = 0; i < CFamilyGeneration::kMaxChildren; ++i) {
            if (parents.Children[i].Present && parents.Children[i].VillagerSlot == heirSlot) {
                heirLink = i;
                break;
            }
        }
    }
    CFamilyGeneration& g = Generations[GenerationCount];
    std::memset(static_cast<void*>(&g), 0, sizeof g);
    ++GenerationCount;
    FillPerson(*this, g.PartnerA, villager, heirLink);
    g.Present = 1;
    return true;
}

bool CFamilyTree::AddGenerationFor(const CVillager& villager) { return AddGeneration(villager, -1); }

void CFamilyTree::DropOldestGeneration() {
    if (GenerationCount <= 0) return;
    // The ranges overlap, hence memmove. Links hold a child's position in the generation before,
    // not a generation number, so the remaining ones stay correct after the shift. Only the new
    // oldest generation has lost its parents, and its links are cleared below.
    std::memmove(static_cast<void*>(&Generations[0]), &Generations[1],
                 sizeof(CFamilyGeneration) * (kMaxGenerations - 1));
    --GenerationCount;
    Generations[0].PartnerA.HeirLink = -1;
    Generations[0].PartnerB.HeirLink = -1;
    // In a full tree the shift leaves a second copy of the newest generation at index 29, which is
    // wiped here so that Save does not write it twice.
    std::memset(static_cast<void*>(&Generations[GenerationCount]), 0, sizeof(CFamilyGeneration));
}

// Call this while the villager still carries the old name. The current entry is found by looks and
// slot, but the entry among the parents' children is found by comparing with Identity.Name.
void CFamilyTree::RenamePerson(const CVillager& villager, const char* newName) {
    CFamilyPerson* person = FindPerson(villager);
    if (!person) return;
    CopyText(person->Name, newName, kMaxNameLength);
    if (GenerationCount < 2) return;
    // The same person as a child of its parents.
    for (CFamilyPerson& child : Generations[GenerationCount - 2].Children) {
        if (child.Present && IsSameName(child.Name, villager.Identity.Name)) {
            CopyText(child.Name, newName, kMaxNameLength);
            break;
        }
    }
}

namespace {

bool NoLivingFamilyLeft() { return g_VillagerManager.RandomFamilySlot(false) == -1; }

}  // namespace

void CFamilyTree::OnVillagerGone(const CVillager& villager) {
    if (GenerationCount <= 0) return;
    CFamilyGeneration& g = Generations[GenerationCount - 1];
    CFamilyPerson* person = FindPerson(villager);
    // Counts recorded children, including those who have left, so a couple whose children have
    // moved out is not childless here.
    const bool childless = ChildrenOf(g) == 0;
    bool partnerLeft = false;
    if (person == &g.PartnerA) {
        if (childless) {
            // The surviving spouse becomes the founder.
            if (g.PartnerB.Present) {
                // The whole entry is copied, including the spouse's HeirLink of -1, so the link to
                // the previous generation goes with the old founder. Clearing PartnerB's Present
                // lets the next SetSpouse fill that place.
                g.PartnerA = g.PartnerB;
                g.PartnerB.Present = 0;
            } else {
                // With nobody to take over, the founder's entry stays present as history and only
                // its tie to the slot is cut.
                g.PartnerA.VillagerSlot = -1;
            }
            g.NoticePending = (GenerationCount == kMaxGenerations && NoLivingFamilyLeft()) ? 1 : 0;
            return;
        }
        g.PartnerA.VillagerSlot = -1;
        partnerLeft = true;
    } else if (person == &g.PartnerB) {
        if (childless) {
            // The place becomes free for another spouse, and IsSpouseMissing turns true. With
            // children the spouse's entry is kept instead, as their recorded parent.
            if (g.PartnerA.Present) g.PartnerB.Present = 0;
            return;
        }
        g.PartnerB.VillagerSlot = -1;
        partnerLeft = true;
    } else {
        for (CFamilyPerson& child : g.Children)
            if (child.Present && child.VillagerSlot == villager.SlotIndex) child.VillagerSlot = -1;
    }
    if (partnerLeft) {
        // The notice is raised only when LineEnded goes from 0 to 1, so the second partner's
        // departure does not bring back a notice that was already cleared.
        if (!g.LineEnded) g.NoticePending = 1;
        g.LineEnded = 1;
    }
    // Runs after the slots are cleared, so a departing child is not counted even if its villager
    // record is still in use. With no child left at home it overrides the flags just set:
    // LineEnded lasts only while a child could carry on the family. The notice then remains only
    // for a 30th generation with no family slot found.
    if (CountChildrenInHouse() == 0) {
        g.LineEnded = 0;
        g.NoticePending = (GenerationCount == kMaxGenerations && NoLivingFamilyLeft()) ? 1 : 0;
    }
}

bool FamilyTreeHasChildRoom() { return g_FamilyTree.FreeChildSlots() > 0; }
