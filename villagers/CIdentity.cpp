/*
 * Fills in a villager's identity with random values: gender, looks, voice and name. Init wipes the
 * record and draws the basics but leaves the name empty; GenerateName then relies on the Gender
 * already set to choose between male and female word lists. About half of the names are built from
 * parts and the rest are taken whole from a fixed list. The remaining functions test and advance
 * age, copy the record and draw outfits from three separate ranges.
 */
#include "villagers/CIdentity.h"

#include <cstring>

#include "core/CTextResources.h"
#include "engine/qevUtil.h"

namespace {

const char kMaleFirstParts[] =
    "Ak Brun Bing Bur Bal Bo Log Farg Beng Art Steph Cris Franc Marc Greg D T Gep Pier Paul Kik";
const char kMaleSecondParts[] = "o olo hi ozo ono etto ino ico one ur or u ory i";
const char kFemaleFirstParts[] =
    "Soph Adr Mar Fab L Lil Br Kat Sandr Ak Fel Soon Br Fr Ros Krist Bren Saph P Trish Penn Fran Jess Luc Car Marg";
const char kFemaleSecondParts[] = "iana ia ania ella etta esse ette y ie ila ina ola a";

// Both name lists hold 158 entries, so their last index is 157, the top of the range GenerateName
// draws. A list that is shortened without changing that range would yield empty names.
const char kMaleNames[] =
    "Ajax,Alex,Amaretto,Apollo,Archie,Arrow,Astro,Atom,Beamer,Bin,Bistro,Bit,Bluff,Boeing,Bonzo,Bono,Bosh,Bot,"
    "Buck,Bug,Buzz,Camino,Chad,Chip,Click,Cirrus,Colonel,Comet,Cosmo,Cooper,Crimson,Cursor,Cyber,Dante,Doc,Droid,"
    "Droopy,Duke,Dynamite,Epsilon,Excel,Flicker,Floppy,Font,Frankie,Friday,Fulcrum,Garry,Gemini,Gigo,Glitch,Greco,"
    "Habit,Hacker,Hal,Harry,Havoc,Hippo,Hiro,Hobbit,Hobo,Homer,Hoot,Hopi,Hub,Hubby,Humph,Ice,Idol,Inch,Ink,Input,"
    "Jerry,Jester,Jet,Jumbo,Junior,Kel,Kita,Lagos,Legend,Leo,Lex,Limbo,Link,Logic,Login,Logo,Load,Loot,Loyal,Lucky,"
    "Lux,Kin,Kudos,Linux,Maestro,Metro,Micro,Macro,Mago,Malibu,Master,Max,Merlino,More,Moss,Nap,Nero,Nobel,Nomad,"
    "Nugget,Oslo,Omicron,Opus,Orbit,Otto,Peanut,Phantom,Piccolo,Ping,Pod,Pong,Ponto,Pop,Rialto,Rio,Rudi,Sam,"
    "Saffron,Seven,Snap,Spider,Spot,Unix,Tech,Timmy,Tiny,Toby,Token,Tommy,Tonic,Tux,Typo,Uolle,Vector,Volt,"
    "Vulcano,Yodo,Yogi,Yuri,Wired,Zago,Zest,Zigo,Zip,Zif,Zulu,";
const char kFemaleNames[] =
    "Ada,Adware,Aipad,Ata,Atlas,Adope,Alfa,Alina,Annie,Apple,Aspen,Asta,Atara,Aurora,Eudora,Eva,Babette,Baci,"
    "Basilica,Becky,Bib,Bitmap,Beta,Betty,Bijou,Bliss,Blondie,Bonny,Boots,Bubbles,Burca,Callie,Camden,Candy,"
    "Capadocia,Carrera,Chaka,City,Cocoa,Cookie,Corona,Dakota,Decibel,Decimal,Deb,Diskette,Dollar,Dora,Electra,Elsa,"
    "Emma,Etna,Evita,Fabula,Fate,Flash,Frau,Freckles,Gaga,Galatia,Gallia,Gemma,Geometry,Giga,Gipsi,Global,Happi,"
    "Icona,Inky,Iota,Java,Jet,Jpeg,Jura,Kaiser,Kara,Karma,Laila,Libra,Logica,Lola,Luna,Luce,Lutetia,Magica,Mafalda,"
    "Map,Meteora,Mime,Montana,Mysti,Nappa,Odessa,Omega,Opali,Oriona,Pacifica,Pam,Pan,Papiri,Paprika,Parker,Pasha,"
    "Peni,Pepper,Peta,Pinki,Pixel,Pixie,Portal,Primary,Prisma,Proxy,Puma,Purple,Ribbons,Ro,Roxy,Rubella,Rupee,"
    "Rusty,Samba,Sampi,Siberia,Sigma,Skye,Smiley,Sonoma,Sprite,Spell,Stella,Star,Sumatra,Sunny,Taffy,Tilde,Tiny,"
    "Twinkle,Uffa,Utopia,Vanilla,Vegas,Verona,Veronica,Vesta,Vista,Viva,Webby,Wifi,Wiki,Wizzy,Yotta,Zappa,Zebi,"
    "Zebra,Zest,Zia,Zodiac,";

// The entry at a position of a comma-terminated list, counting from 0; empty past the end.
void CopyListEntry(char* out, size_t max, const char* list, int index) {
    // Skips one entry per step: index 2 in the male list passes Ajax and Alex and copies Amaretto.
    const char* p = list;
    for (int i = 0; i < index && *p; ++i) {
        while (*p && *p != ',') ++p;
        if (*p == ',') ++p;
    }
    size_t n = 0;
    while (p[n] && p[n] != ',' && n < max) {
        out[n] = p[n];
        ++n;
    }
    // The terminator comes on top of up to max characters, so the buffer needs max + 1 bytes.
    out[n] = '\0';
}

}  // namespace

void CIdentity::Init() {
    // Zeroed whole, so the saved bytes behind each name are zero too.
    std::memset(this, 0, sizeof *this);
    Gender = qevRandom(100) > 49 ? eGender_Female : eGender_Male;
    NameIndex = 1 + qevRandom(99);
    VoiceSeed = 1 + qevRandom(99);
    Outfit = qevRandom(50);
    HeadVariant = qevRandom(50);
}

void CIdentity::GenerateName(int voiceSeed) {
    // Drawn even when the name is then built from parts, in which case NameIndex does not describe
    // the name.
    NameIndex = 1 + qevRandom(157);
    // -1 asks for a random voice; any other value is stored unchanged.
    if (voiceSeed == -1) {
        VoiceSeed = 1 + qevRandom(50);
    } else {
        VoiceSeed = voiceSeed;
    }
    bool female = Gender == eGender_Female;
    // Clears what a longer earlier name would leave behind the new one's terminator.
    std::memset(Name, 0, sizeof Name);
    if (qevRandom(100) < 50) {
        // MakeRandomName's size counts the terminator.
        MakeRandomName(Name, kMaxNameLength, female ? kFemaleFirstParts : kMaleFirstParts,
                       female ? kFemaleSecondParts : kMaleSecondParts);
    } else {
        CopyListEntry(Name, kMaxNameLength, female ? kFemaleNames : kMaleNames, NameIndex);
    }
}

void CIdentity::CopyFrom(const CIdentity& other) { std::memcpy(this, &other, sizeof *this); }

// Age 1100 is the first elder age: 1099 is not an elder, 1100 is. IsNotElder repeats the limit, so
// the two must change together.
bool CIdentity::IsElder() const { return Age >= 1100; }

bool CIdentity::IsNotElder() const { return Age < 1100; }

void CIdentity::AddAge(int units) { Age += units; }

int RandomCommonOutfit() { return qevRandom(32); }

// The three draws split the 50 outfits that Init chooses from. If qevRandom(n) yields 0 to n - 1,
// common is 0 to 31, uncommon 32 to 43 and rare 44 to 49, without overlap.
int RandomUncommonOutfit() { return 32 + qevRandom(12); }

int RandomRareOutfit() { return 44 + qevRandom(6); }
