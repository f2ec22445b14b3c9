#pragma once
// House zones: the zone field of a grid cell and of a furniture footprint cell, naming a room
// or a spot where a villager does something. Only the zones several scripts go to are named
// here; a zone that one script alone uses stays that script's own.

enum eHouseZone : int {
    eZone_None = 0,
    eZone_WorkshopTools = 2,  // where the workshop's tools and parts lie
    eZone_RecipeShelf = 3,    // by the kitchen, where the cook reads
    eZone_Treadmill = 4,
    eZone_Workbench = 5,
    eZone_Television = 13,
    eZone_Bed = 18,          // the grown-ups' beds
    eZone_CounterWest = 21,  // the kitchen counters, the first two with a cupboard
    eZone_CounterMiddle = 22,
    eZone_CounterEast = 23,
    eZone_Cupboard = 24,
    eZone_Fridge = 25,
    eZone_KitchenSink = 26,
    eZone_Oven = 27,
    eZone_Scale = 30,
    eZone_Toys = 31,
    eZone_BathroomSink1 = 32,  // 32, 33: the first bathroom; 110, 111: the second
    eZone_BathroomSink2 = 33,
    eZone_Shower = 34,
    eZone_ShowerInside = 35,
    eZone_ToiletInside = 36,
    eZone_BathroomDoor = 40,  // in front of the first bathroom, where the waiting is done
    eZone_Router = 42,
    eZone_Magazines = 44,
    eZone_FishTank = 55,
    eZone_CleaningSupplies = 56,
    eZone_CocktailBar = 58,
    eZone_Toilet = 59,  // in front of the first toilet
    eZone_ComputerChair1 = 61,
    eZone_ComputerChair2 = 62,
    eZone_WorkshopTable1 = 63,  // 63, 64: the workshop table; the shelf is at 63
    eZone_WorkshopTable2 = 64,
    eZone_ToolBox = 67,  // where the big red tool box stands and the plans lie
    eZone_ToolWall = 68,
    eZone_Washer = 71,
    eZone_Dryer = 72,
    eZone_Extinguisher = 73,
    eZone_Stove = 74,
    eZone_Papers1 = 75,  // 75..77: the paper places around the computers
    eZone_Papers2 = 76,
    eZone_Papers3 = 77,
    eZone_TowelRail = 80,
    eZone_Radio = 85,
    eZone_IroningBoard = 87,
    eZone_WorkCounter = 89,
    eZone_Seat = 90,  // couches and armchairs
    eZone_ChildBed = 96,
    eZone_KitchenGarbage = 98,
    eZone_DiningSeat1 = 99,  // 99..103: the five dining seats
    eZone_DiningTable = 104,
    eZone_BathroomSink3 = 110,
    eZone_BathroomSink4 = 111,
    eZone_Finds = 112,  // where finds are filed
    eZone_Wardrobe = 121,
    eZone_FrontDoor = 122,
    eZone_PoolSide = 123,
};
