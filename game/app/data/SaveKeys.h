#pragma once
// The game's store keys: every key of the save format the game layer reads or writes, one name
// each. A prefix (ending in "_") is followed directly by an item's code or a slot number. The
// strings are the save format: changing one loses what older saves hold under it. The features'
// own keys are in features/common/FeatureSaveKeys.h.

namespace tarnwick::SaveKeys {

// The data manager's bound values.
inline constexpr const char* SoundEnabled = "SoundEnabled";          // the data layer's sound switch
inline constexpr const char* VibrationEnabled = "VibrationEnabled";  // the vibration switch
inline constexpr const char* Level = "Level";                        // the player's level
inline constexpr const char* CarIncome = "CarIncome";                // the data layer's car income
inline constexpr const char* TutorialStepsCompleted = "TutorialStepsCompleted";  // tutorial steps done
inline constexpr const char* GamesPlayed = "GamesPlayed";                        // rounds started
inline constexpr const char* TotalPlaytime = "TotalPlaytime";                    // seconds played in all
inline constexpr const char* AreasOpened = "AreasOpened";                        // map areas opened
inline constexpr const char* RegionsOpened = "RegionsOpened";                    // map regions opened
inline constexpr const char* CarSlotPrefix = "LevelOfCarNumber_";  // + slot: the car grade there, -1 empty
inline constexpr const char* CarsBought = "CarsBought";            // new cars bought, the car price's step
inline constexpr const char* UnlocksBought = "UnlocksBought";      // map areas bought
inline constexpr const char* UpgradesBought = "UpgradesBought";    // income upgrades bought
inline constexpr const char* MergesBought = "MergesBought";        // merges bought

// The money layer.
inline constexpr const char* Money = "Money";                  // the balance, decimal text
inline constexpr const char* AllBuyCarCost = "AllBuyCarCost";  // the next new car's price, decimal text
inline constexpr const char* AllCarNums = "AllCarNums";        // the cars on the map
inline constexpr const char* AllCarIncome = "AllCarIncome";    // the cars' income per second, decimal text
inline constexpr const char* MyAllGetMoeny = "MyAllGetMoeny";  // the lifetime total earned, decimal text
inline constexpr const char* MyAreaCode = "MyAreaCode";        // the home province's index
inline constexpr const char* MyChatGuide = "MyChatGuide";      // set once the first-run chat is done
inline constexpr const char* MyTouchAddCarGuide =
    "MyTouchAddCarGuide";                                // set once the first-run hints are done
inline constexpr const char* MusicState = "MusicState";  // the music switch, 1 on
inline constexpr const char* SoundState = "SoundState";  // the sound effects switch, 1 on
inline constexpr const char* DepartureTime =
    "DepartureTime";  // when the player was last seen, unix seconds as text
inline constexpr const char* Off_LineGain = "Off_LineGain";  // the offline income's per-second base
inline constexpr const char* Task = "MyTask_";               // + code: a corporate asset is owned
inline constexpr const char* Task_Income = "Task_Income_";   // + code: an owned asset's value, decimal text
inline constexpr const char* Earning = "MyEarning_";         // + code: an income item is bought
inline constexpr const char* Earning_Level = "Earning_Level_";         // + code: an income item's level
inline constexpr const char* MyInfo_AddMoeny = "MyInfo_AddMoenyNums";  // the per-second income, decimal text
inline constexpr const char* MyInfo_ClickAddMoeny = "MyInfo_ClickAddMoeny";  // the tap income's stored value
inline constexpr const char* MyInfo_ClickConnector = "MyInfo_ClickConnector";    // coins per tap
inline constexpr const char* MyInfo_PsClickAddMoeny = "MyInfo_PsClickAddMoeny";  // base income per tap, text
inline constexpr const char* MyInfo_PsClickLevelNums = "MyInfo_PsClickLevelNums";  // the tap upgrade's level
inline constexpr const char* MyInfo_CorporateBonusNums =
    "MyInfo_CorporateBonusNums";  // the assets' tap bonus
inline constexpr const char* MyInfo_EmploymentBonusNums =
    "MyInfo_EmploymentBonusNums";                                       // the staff's tap bonus
inline constexpr const char* Recruitment = "MyRecruitment_";            // + code: an employee is hired
inline constexpr const char* Recruitment_Level = "Recruitment_Level_";  // + code: an employee's level
inline constexpr const char* Recruitment_Level_Achieve10 =
    "Recruitment_Level_Achieve10";  // + code: level 10 reached
inline constexpr const char* Recruitment_Level_Achieve20 =
    "Recruitment_Level_Achieve20";  // + code: level 20 reached

}  // namespace tarnwick::SaveKeys
