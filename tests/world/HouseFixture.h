#pragma once
// Shared set-up for the house tests: a fresh game state with an empty grid and house,
// footprints built in code, and pictures written on request into a scratch images folder.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CoreFixture.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"

class HouseTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(1000);
        CGameClock::Reset();
        ForgetPictures();
        g_CollisionMap.Clear();
        CInventory::Reset();
        CHouseObjects::Reset();
        CEnvironment::Reset();
        g_PetManager.Reset();
    }
    void TearDown() override {
        g_PetManager.Reset();
        CHouseObjects::Reset();
        ForgetPictures();
        g_CollisionMap.Clear();
        m_pictures.reset();
        CoreTest::TearDown();
    }
    static void ForgetPictures() {
        CDecorCatalog::ReleaseFootprints();
        CImageTable::DestroyInstance();
    }

    static uint32_t Word(bool blocked, int terrain, int zone = 0, int hotspot = 0, int rule = 0) {
        return CCollisionMap::EncodeWord(blocked, terrain, zone, hotspot, rule);
    }

    // A footprint of width x height cells, each holding the word.
    static CFootprint Footprint(int width, int height, uint32_t word, int originX = 0, int originY = 0) {
        CFootprint fp;
        fp.OriginX = originX;
        fp.OriginY = originY;
        fp.Resize(width, height);
        for (uint32_t& c : fp.Cells) c = word;
        return fp;
    }

    // Gives an item the footprint file {a, b}, as if read from disk.
    static void GiveFootprint(int id, const CFootprint& a, const CFootprint& b = CFootprint()) {
        auto file = std::make_unique<CFootprintFile>();
        file->Magic = 0x464D4151;  // "QAMF"
        file->A = a;
        file->B = b;
        CDecorCatalog::InstallFootprintFile(id, std::move(file));
    }

    // Buys an item and places it at (x, y) in the given direction, stamped; its index.
    static int Place(int id, int x, int y, int direction = 0) {
        if (!CHouseObjects::AddObject(id)) return -1;
        const int i = CHouseObjects::Count - 1;
        CHouseObject& o = CHouseObjects::Objects[i];
        o.X = x;
        o.Y = y;
        o.Direction = direction;
        o.Flags |= CHouseObject::kPlaced;
        CHouseObjects::StampObject(i);
        return i;
    }

    // Every cell of the grid as it stands.
    static std::vector<uint32_t> Grid() {
        std::vector<uint32_t> cells(CCollisionMap::kCellCount);
        for (int r = 0; r < CCollisionMap::kGridSize; ++r)
            for (int c = 0; c < CCollisionMap::kGridSize; ++c)
                cells[size_t(r * CCollisionMap::kGridSize + c)] = g_CollisionMap.LookupCell(r, c);
        return cells;
    }

    // Writes an opaque picture for a decor item (frames of w x h side by side) into a
    // scratch images folder beside a pretend program. Call before any picture is drawn.
    void WritePicture(int id, int frameWidth, int frameHeight) {
        if (!m_pictures) {
            m_pictures = std::make_unique<ScratchDir>();
            // The program keeps its name, so the save folder stays where it is.
            m_pictures->UseProgram("bin", platform::ProgramName());
        }
        const CImageRow* row = FindImageRow(CDecorCatalog::Lookup(id)->Image);
        ASSERT_NE(row, nullptr);
        const int across = std::max(1, row->columns);
        const int down = std::max(1, row->rows);
        std::string file = m_pictures->path + "/bin/images/" + row->file;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        SDL_Surface* s =
            SDL_CreateRGBSurface(0, frameWidth * across, frameHeight * down, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 120, 80, 40));
        ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0);
        SDL_FreeSurface(s);
    }

private:
    std::unique_ptr<ScratchDir> m_pictures;
};
