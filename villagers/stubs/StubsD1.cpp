// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CAnimDB.h"
#include "villagers/CAnimPlayer.h"

// CAnimDB.h
void CAnimRecord::Init(const char*, int, float) {}
void CAnimRecord::AddFrame(int, int, int) {}
CAnimDB::CAnimDB() {}
void CAnimDB::Load() {}
void CAnimDB::Save() const {}
// The value -1 stands for an unknown name and is not a record index, so check it before calling
// the methods that take one.
int CAnimDB::FindByName(const char*) const {
    return -1;
}
int CAnimDB::GetFrameCount(int) const {
    return 0;
}
// Both this and GetFrameCount can give zero, so a caller must not divide by either result
// unchecked.
float CAnimDB::GetSpeed(int) const {
    return 0.0f;
}
// The three references are not written. The caller has to initialise them, or it reads
// indeterminate values afterwards.
void CAnimDB::ApplyFrame(int, int, bool, bool, int&, int&, int&) const {}
qevPoint CAnimDB::GetBodyAnchor(int, int, int, int, float) const {
    return qevPoint{};
}
qevPoint CAnimDB::GetHeadAnchor(int, int, int, int, float, qevImageGrid** outImage, int* outColumn) const {
    // The two output pointers are optional and tested separately, so a caller may ask for the
    // image alone. Null tells it there is nothing to draw.
    if (outImage) *outImage = nullptr;
    if (outColumn) *outColumn = 0;
    return qevPoint{};
}
qevPoint CAnimDB::GetExtraAnchor(int, int, int, float, qevImageGrid** outImage, int* outColumn) const {
    if (outImage) *outImage = nullptr;
    if (outColumn) *outColumn = 0;
    return qevPoint{};
}
int CAnimDB::RandomHeadForFacing(int, bool) {
    return 0;
}
int CAnimDB::ResolveHead(int, int) {
    return 0;
}
CAnimDB g_AnimDB;
// Both outputs are written on each call, unlike those of ApplyFrame.
void GetPoseDefaults(int, int& bodyFrame, int& facing) {
    bodyFrame = 0;
    facing = 0;
}
int RandomBodyFrame() {
    return 0;
}
int RandomFacing() {
    return 0;
}
int RandomHeadNorth() {
    return 0;
}
int RandomHeadEast() {
    return 0;
}
int RandomHeadSouth() {
    return 0;
}
int RandomHeadWest() {
    return 0;
}
bool IsHeadAllowed(int, int) {
    return false;
}
// Gives -1 for no facing, whereas RandomFacing gives 0.
int BodyFrameToFacing(int) {
    return -1;
}
int HeadDirectionToFacing(int) {
    return -1;
}

// CAnimPlayer.h
CAnimPlayer::CAnimPlayer() {}
void CAnimPlayer::Start(int, bool, float) {}
void CAnimPlayer::StartByName(const char*, bool, float) {}
void CAnimPlayer::SetSpeed(float) {}
void CAnimPlayer::Stop() {}
void CAnimPlayer::Tick(int&, int&, int&) {}
