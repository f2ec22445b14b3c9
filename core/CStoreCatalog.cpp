/*
 * Answers questions about price, texts, required generation and use for any item id. Store ids are
 * read from a table built once from kRows and indexed directly by id, while decor ids are passed
 * on to CDecorCatalog, so callers can use one set of methods for both. Ids that belong to neither
 * range get neutral answers, 0 or false, instead of an error. Two answers also depend on the
 * running game: the medicine discount in GetPrice and the family's generation in IsLocked.
 */
#include "core/CStoreCatalog.h"

#include <array>

#include "core/theGameState.h"
#include "villagers/CFamilyTree.h"
#include "world/CDecorCatalog.h"

namespace {

// Rows in use: id, start stock, per purchase, price, generation, short and long
// description string ids, flags, used on house, name.
const CStoreCatalogRow kRows[] = {
    {1, 10000, -1, 0, 0, 5000, 0, 0, 0, "Praising Glove"},
    {2, 10000, -1, 0, 0, 5002, 0, 0, 0, "Scolding Glove"},
    {3, 1, -1, 10, 0, 5004, 5005, 0, 0, "Ball"},
    {4, -1, 1, 20, 0, 5006, 5007, 1, 0, "Groceries: Grains"},
    {5, -1, 1, 30, 0, 5008, 5009, 1, 0, "Groceries: Dairy"},
    {6, -1, 1, 70, 0, 5010, 5011, 1, 0, "Groceries: Meats"},
    {7, -1, 1, 40, 0, 5012, 5013, 1, 0, "Groceries: Fruits and Veggies"},
    {8, -1, 1, 40, 0, 5014, 5015, 1, 0, "Organics: Grains"},
    {9, -1, 1, 70, 0, 5016, 5017, 1, 0, "Organics: Dairy"},
    {10, -1, 1, 150, 0, 5018, 5019, 1, 0, "Organics: Meats"},
    {11, -1, 1, 90, 0, 5020, 5021, 1, 0, "Organics: Fruits and Veggies"},
    {12, -1, 1, 10, 0, 5022, 5023, 0, 0, "Chamomile Drink"},
    {13, -1, 1, 25, 0, 5024, 5025, 0, 0, "Energy Drink"},
    {14, -1, 1, 10, 0, 5026, 5027, 0, 0, "Mega Chamomile Extract"},
    {15, -1, 1, 7, 0, 5028, 5029, 0, 0, "Delicious Candy"},
    {16, -1, 1, 10, 0, 5030, 5031, 0, 0, "Salty Candy"},
    {17, -1, 1, 10, 0, 5032, 5033, 0, 0, "Blood Orange"},
    {18, -1, 1, 75, 0, 5034, 963, 0, 0, "Discount Store Male Outfit"},
    {19, -1, 1, 200, 2, 5036, 963, 0, 0, "Department Store Male Outfit"},
    {20, -1, 1, 1500, 4, 5038, 5039, 0, 0, "Designer Male Outfit"},
    {21, -1, 1, 75, 0, 5040, 967, 0, 0, "Discount Store Female Outfit"},
    {22, -1, 1, 200, 2, 5042, 967, 0, 0, "Department Store Female Outfit"},
    {23, -1, 1, 1500, 4, 5044, 5045, 0, 0, "Designer Female Outfit"},
    {24, -1, 1, 25, 0, 5046, 5047, 1, 0, "Throat Lozenges"},
    {25, -1, 1, 35, 0, 5048, 5049, 1, 0, "Peptic Syrup"},
    {26, -1, 1, 25, 0, 5050, 5051, 1, 0, "Analgesic/Anti-inflammatory"},
    {27, -1, 1, 65, 0, 5052, 5053, 1, 0, "Antitussive Syrup"},
    {28, -1, 1, 40, 0, 5054, 5055, 1, 0, "Cortisone Cream"},
    {29, -1, 1, 50, 0, 5056, 5057, 1, 0, "Antihistamine"},
    {30, -1, 1, 145, 0, 5058, 5059, 1, 0, "Penicillin"},
    {31, -1, 1, 275, 0, 5060, 5061, 1, 0, "Vancomycin"},
    {32, -1, 1, 2500, 0, 5062, 5063, 1, 0, "Baby Boost"},
    {33, -1, 1, 495, 0, 5064, 5065, 1, 0, "Doctor Consultation"},
    {34, -1, 1, 10, 0, 5066, 5067, 0, 0, "Sweet Mango"},
    {35, -1, 1, 10, 0, 5068, 5069, 0, 0, "Perfect Bananas"},
    {36, -1, 1, 25, 0, 5070, 5071, 0, 0, "Virtuoso Fragrance for Men"},
    {37, -1, 1, 25, 0, 5072, 5073, 0, 0, "Virtuosa Perfume for Women"},
    {38, -1, 1, 15, 0, 5074, 5075, 0, 0, "Multivitamins"},
    {39, -1, 1, 12, 0, 5076, 5077, 0, 0, "Antibacterial hand gel"},
    {40, -1, 1, 12, 0, 5078, 5079, 0, 0, "Sunscreen"},
    {41, 1, 1, 10, 0, 5080, 5081, 0, 0, "Towelette"},
    {42, -1, 1, 10, 0, 5082, 5083, 0, 0, "Natural Fruit Candy"},
    {43, -1, 1, 10, 0, 5084, 5085, 0, 0, "Licorice Candy"},
    {44, -1, 1, 10, 0, 5086, 5087, 0, 0, "Mint Candy"},
    {45, -1, 1, 10, 0, 5088, 5089, 0, 0, "Cinnamon Candy"},
    {46, -1, 1, 50, 0, 5090, 5091, 0, 1, "Wood Furniture Repair Kit"},
    {47, -1, 1, 40, 0, 5092, 5093, 0, 1, "Wall Repair Compound"},
    {48, -1, 1, 45, 0, 5094, 5095, 0, 1, "Floor Repair Kit"},
    {49, -1, 1, 35, 0, 5096, 5097, 0, 1, "Waterproof Tape"},
    {50, -1, 1, 85, 0, 5098, 5099, 0, 1, "Fountain Pump"},
    {51, 1, 1, 125, 0, 5100, 5101, 0, 1, "Anti-spam Software"},
    {52, -1, 1, 300, 0, 5102, 5103, 0, 0, "Kitchen Profession Magazine"},
    {53, -1, 1, 300, 0, 5104, 5105, 0, 0, "Office Profession Magazine"},
    {54, -1, 1, 300, 0, 5106, 5107, 0, 0, "Workshop Profession Magazine"},
    {55, -1, 1, 20, 0, 5108, 5109, 0, 0, "Turtle Adventures"},
    {56, -1, 1, 20, 0, 5110, 5111, 0, 0, "Little Man Under the Sea"},
    {57, -1, 1, 20, 0, 5112, 5113, 0, 0, "Pluto, the Loneliest Planet"},
    {58, -1, 1, 25, 0, 5114, 5115, 0, 0, "Imported Candy"},
    {59, -1, 1, 50, 0, 5116, 5117, 0, 0, "Bottled Tropical Rain"},
    {60, -1, 1, 50, 0, 5118, 5119, 0, 0, "Bottled Tropical Sunshine"},
    {61, -1, 1, 75, 0, 5120, 5121, 0, 0, "Desensitization Kit"},
    {62, -1, 1, 75, 0, 5122, 5123, 0, 0, "Encyclopedia"},
    {63, -1, 1, 75, 0, 5124, 5125, 0, 1, "Weed Bomb"},
    {64, -1, 1, 15, 0, 5126, 5127, 0, 0, "Magic Barker and the Loose Screw"},
    {65, -1, 1, 50, 0, 5128, 5129, 0, 0, "Fog In a Bottle"},
    {66, -1, 1, 50, 0, 5130, 5131, 0, 0, "Snow in a Bottle"},
    {67, -1, 1, 25, 0, 5132, 5133, 0, 0, "Pep Pills"},
    {68, -1, 1, 10, 0, 5134, 5135, 0, 0, "Sleeping Pills"},
    {69, -1, 1, 25, 0, 5136, 5137, 0, 0, "Dirty Candy"},
    {70, -1, 1, 500, 0, 5138, 5139, 0, 0, "Pet Cat"},
    {71, -1, 1, 500, 0, 5140, 5141, 0, 0, "Pet Dog"},
    {72, -1, 1, 500, 0, 5142, 5143, 0, 0, "Pet Turtle"},
    {73, 1, 1, 1, 0, 5144, 960, 0, 0, "Discount Store Male Outfit"},
    {74, 1, 1, 1, 0, 5146, 964, 0, 0, "Discount Store Female Outfit"},
    {225, 1, 1, 1500, 2, 5148, 5149, 0, 0, "Deck Expansion"},
    {226, 1, 1, 6000, 3, 5150, 5151, 0, 0, "West Auxiliary Room"},
    {227, 1, 1, 650, 0, 5152, 5153, 0, 0, "West Room Renovation"},
    {228, 1, 1, 1750, 0, 5154, 5155, 0, 0, "Bedroom 1"},
    {229, 1, 1, 9500, 4, 5156, 5157, 0, 0, "Bedroom 2"},
    {230, 1, 1, 15000, 4, 5158, 5159, 0, 0, "2nd Bathroom"},
    {231, 1, 1, 35000, 5, 5160, 5161, 0, 0, "Small Central Room"},
    {232, 1, 1, 9500, 3, 5162, 5163, 0, 0, "Large Central Room"},
    {233, 1, 1, 45000, 5, 5164, 5165, 0, 0, "Large North Room"},
    {234, 1, 1, 475, 2, 5166, 5167, 0, 0, "Rear Deck Expansion"},
    {235, 1, 1, 8000, 5, 5168, 5169, 0, 0, "Pro Computer (left)"},
    {236, 1, 1, 8000, 5, 5170, 5171, 0, 0, "Pro Computer (right)"},
    {237, 1, 1, 950, 2, 5172, 5173, 0, 0, "Air Purifier"},
    {238, 1, 1, 4500, 4, 5174, 5175, 0, 0, "High Capacity Battery Backup"},
    {239, 1, 1, 3800, 3, 5176, 5177, 0, 0, "Phone System and Fax Machine"},
    {240, 1, 1, 150, 0, 5178, 5179, 0, 0, "Designer Waste Basket"},
    {241, 1, 1, 3920, 3, 5180, 5181, 0, 0, "Printer Upgrade"},
    {242, 1, 1, 350, 0, 5182, 5183, 0, 0, "Paper Shredder"},
    {243, 1, 1, 1450, 2, 5184, 5185, 0, 0, "Surround Sound System"},
    {244, 1, 1, 8500, 5, 5186, 5187, 0, 0, "Business Broadband"},
    {245, 1, 1, 4800, 4, 5188, 5189, 0, 0, "Digitizing White Board"},
    {246, 1, 1, 4400, 3, 5190, 5191, 0, 0, "Commercial Microwave Oven"},
    {247, 1, 1, 400, 0, 5192, 5193, 0, 0, "Professional Coffee Maker"},
    {248, 1, 1, 6700, 4, 5194, 5195, 0, 0, "Espresso Machine"},
    {249, 1, 1, 8895, 5, 5196, 5197, 0, 0, "Pro Food Processor and Slicers"},
    {250, 1, 1, 3939, 3, 5198, 5199, 0, 0, "Pro Blender and Electric Mixer"},
    {251, 1, 1, 4800, 4, 5200, 5201, 0, 0, "Professional Cutlery"},
    {252, 1, 1, 150, 0, 5202, 5203, 0, 0, "Spice Rack with Imported Spices"},
    {253, 1, 1, 825, 2, 5204, 5205, 0, 0, "Fresh Herb and Spice Grinders"},
    {254, 1, 1, 1675, 2, 5206, 5207, 0, 0, "Waffle Iron and Panini Press"},
    {255, 1, 1, 13000, 5, 5208, 5209, 0, 0, "Super Fridge"},
    {256, 1, 1, 10500, 5, 5210, 5211, 0, 0, "Industrial Drill and Drill Press"},
    {257, 1, 1, 2200, 3, 5212, 5213, 0, 0, "Workshop Ventilation System"},
    {258, 1, 1, 5200, 3, 5214, 5215, 0, 0, "Furnace"},
    {259, 1, 1, 5750, 4, 5216, 5217, 0, 0, "Power Tool Set"},
    {260, 1, 1, 12500, 5, 5218, 5219, 0, 0, "Lathe"},
    {261, 1, 1, 1250, 2, 5220, 5221, 0, 0, "Parts Box and Assorted Hardware"},
    {262, 1, 1, 475, 0, 5222, 5223, 0, 0, "Big Red Tool Box"},
    {263, 1, 1, 895, 2, 5224, 5225, 0, 0, "Industrial Shop Vacuum"},
    {264, 1, 1, 6980, 4, 5226, 5227, 0, 0, "Tool Wall"},
    {265, 1, 1, 175, 0, 5228, 5229, 0, 0, "Starter Tool Box"},
    {266, 1, 1, 1500, 0, 5230, 5231, 0, 0, "Rockhound Certificate"},
    {267, -1, 1, 1500, 0, 5232, 5233, 0, 0, "Boarding School"},
    {268, -1, 1, 2500, 0, 5234, 5235, 0, 0, "Systematic Desensitization"},
    {269, -1, 1, 1750, 0, 5236, 5237, 0, 0, "Psychotherapy"},
    {270, -1, 1, 1000, 0, 5238, 5239, 0, 0, "Higher Learning Classes"},
    {271, -1, 1, 1100, 0, 5240, 5241, 0, 0, "Advanced Career Training"},
    {272, -1, 1, 1200, 0, 5242, 5243, 0, 0, "Career Change"},
    {273, -1, 1, 2000, 0, 5244, 5245, 0, 0, "Roll the Dice (Random Event)"},
    {274, -1, 1, 2000, 0, 5246, 5247, 0, 0, "Time Warp"},
    {275, -1, 1, 4000, 0, 5248, 5249, 0, 0, "Adoption Services"},
    {276, -1, 1, 100, 0, 5250, 5251, 0, 0, "Lotto Ticket"},
    {277, 1, 1, 1000, 0, 5252, 5253, 0, 0, "On Call Maid Service"},
    {278, 1, 1, 1000, 0, 5254, 5255, 0, 0, "On Call Gardening Service"},
};

// Spreads the compact rows over an array with one entry per id, so that a lookup is a plain index
// instead of a search. The array is a function static: it is built on the first call and then
// lives until the program ends, which keeps references and pointers into it valid.
const std::array<CStoreCatalogRow, CStoreCatalog::kLastStoreId + 1>& Table() {
    static const auto table = [] {
        std::array<CStoreCatalogRow, CStoreCatalog::kLastStoreId + 1> t{};
        // Every entry first becomes a blank row that carries its own id. Ids without a row in
        // kRows, such as 75 to 224, stay like this: price 0, generation 0 and an empty name rather
        // than a null one.
        for (size_t i = 0; i < t.size(); ++i) t[i] = CStoreCatalogRow{int32_t(i), 0, 0, 0, 0, 0, 0, 0, 0, ""};
        t[0].Id = 0;
        // The row's id is used as the index without a check, so a new row must have an id from 0
        // to kLastStoreId; one beyond that would write outside the array. The order of the rows
        // does not matter, but if two share an id, the later one wins.
        for (const CStoreCatalogRow& row : kRows) t[size_t(row.Id)] = row;
        return t;
    }();
    return table;
}

// Leaves out 0, although the table has an entry for it. The methods that test with this can then
// index the table without a further check.
bool IsStoreId(int id) { return id >= 1 && id <= CStoreCatalog::kLastStoreId; }
bool IsDecorId(int id) { return id >= CStoreCatalog::kFirstDecorId && id <= CStoreCatalog::kLastDecorId; }

}  // namespace

// Returns null only outside 0..kLastStoreId. Id 0 and the unused ids give a blank row, so a
// non-null result does not prove that the store sells the item. Decor is not looked up here; the
// methods below pass it to its own catalog.
const CStoreCatalogRow* CStoreCatalog::Lookup(int id) {
    if (id < 0 || id > kLastStoreId) return nullptr;
    return &Table()[size_t(id)];
}

int32_t CStoreCatalog::GetPrice(int id) {
    // Decor is tested first and its price comes back as the decor catalog gives it, without the
    // discount below.
    if (IsDecorId(id)) return CDecorCatalog::GetPrice(id);
    if (!IsStoreId(id)) return 0;
    int32_t price = Table()[size_t(id)].Price;
    // The discount covers the medicines and the doctor's consultation, ids 24 to 33, but not the
    // groceries. The instance is checked first because prices can be asked for before a game state
    // exists; the full price then applies.
    if (id >= 24 && id <= 33 && theGameState::HasInstance() && theGameState::GetInstance()->MedicineDiscount)
        price = price * 25 / 100;
    return price;
}

// The value comes straight from the row, so it is -1 for the two gloves and the ball and 1 for the
// other listed items. Callers must expect the negative value. Decor has no pack count here and
// gives 0, as do unknown ids.
int32_t CStoreCatalog::GetPackCount(int id) { return IsStoreId(id) ? Table()[size_t(id)].PerPurchase : 0; }

// Returns a string id, not text. 0 means that there is no description, either because the id is
// unknown or because its row is blank.
int32_t CStoreCatalog::GetShortDesc(int id) {
    if (IsDecorId(id)) return CDecorCatalog::GetShortDesc(id);
    return IsStoreId(id) ? Table()[size_t(id)].ShortDesc : 0;
}

// The long text has to be read from its own column and cannot be derived from the short one. Item
// 4 has 5006 and 5007, but outfits 18 and 19 share 963, and the gloves have 0, meaning none.
int32_t CStoreCatalog::GetLongDesc(int id) {
    if (IsDecorId(id)) return CDecorCatalog::GetLongDesc(id);
    return IsStoreId(id) ? Table()[size_t(id)].LongDesc : 0;
}

// For decor, the level required by its catalog takes the place of the generation. A result of 0
// means no requirement.
int32_t CStoreCatalog::GetRequiredGeneration(int id) {
    if (IsDecorId(id)) return CDecorCatalog::GetRequiredLevel(id);
    return IsStoreId(id) ? Table()[size_t(id)].Generation : 0;
}

// Tests the lowest bit only, so further flags could be added without changing this answer. In the
// rows above it is set for groceries and organics, 4 to 11, and for 24 to 33. Decor ids give
// false.
bool CStoreCatalog::IsFoodOrMedicine(int id) { return IsStoreId(id) && (Table()[size_t(id)].Flags & 1); }

// True for the repair items 46 to 51 and the weed bomb, 63. Decor is not consulted and gives
// false.
bool CStoreCatalog::IsUsedOnHouse(int id) { return IsStoreId(id) && Table()[size_t(id)].UsedOnHouse; }

// Compares the item's generation with the family's current one, so the answer can change as the
// family tree grows and should not be kept for long.
bool CStoreCatalog::IsLocked(int id) {
    if (IsDecorId(id)) return CDecorCatalog::IsLevelLocked(id);
    // Unknown ids count as unlocked, so a false result does not show that the item exists.
    if (!IsStoreId(id)) return false;
    // Reaching the required generation is enough: the deck expansion, which needs 2, is locked in
    // generation 1 and open from generation 2 on. Rows with 0 are open from the start.
    return Table()[size_t(id)].Generation > g_FamilyTree.GenerationNumber();
}
