#pragma once
// The store's one-time upgrades (store items 225..265), named after their store texts: the
// house expansions and the career rooms' equipment. Owning one changes what the scripts do
// (CInventory::Has).

enum eStoreItem : int {
    // House expansions.
    eItem_DeckExpansion = 225,
    eItem_WestAuxiliaryRoom = 226,
    eItem_WestRoomRenovation = 227,
    eItem_Bedroom1 = 228,
    eItem_Bedroom2 = 229,
    eItem_SecondBathroom = 230,
    eItem_SmallCentralRoom = 231,
    eItem_LargeCentralRoom = 232,
    eItem_LargeNorthRoom = 233,
    eItem_RearDeckExpansion = 234,
    // The office.
    eItem_ProComputerLeft = 235,
    eItem_ProComputerRight = 236,
    eItem_AirPurifier = 237,
    eItem_BatteryBackup = 238,
    eItem_PhoneAndFax = 239,
    eItem_DesignerWasteBasket = 240,
    eItem_PrinterUpgrade = 241,
    eItem_PaperShredder = 242,
    eItem_SurroundSound = 243,
    eItem_BusinessBroadband = 244,
    eItem_WhiteBoard = 245,
    // The kitchen.
    eItem_CommercialMicrowave = 246,
    eItem_ProfessionalCoffeeMaker = 247,
    eItem_EspressoMachine = 248,
    eItem_FoodProcessor = 249,
    eItem_BlenderAndMixer = 250,
    eItem_ProfessionalCutlery = 251,
    eItem_SpiceRack = 252,
    eItem_SpiceGrinders = 253,
    eItem_WaffleIron = 254,
    eItem_SuperFridge = 255,
    // The workshop.
    eItem_DrillPress = 256,
    eItem_WorkshopVentilation = 257,
    eItem_Furnace = 258,
    eItem_PowerToolSet = 259,
    eItem_Lathe = 260,
    eItem_PartsBox = 261,
    eItem_BigRedToolBox = 262,
    eItem_ShopVacuum = 263,
    eItem_ToolWall = 264,
    eItem_StarterToolBox = 265,
};
