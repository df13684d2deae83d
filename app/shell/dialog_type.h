#pragma once
// Dialog ids: the index into a DialogController's templates.
enum class DialogType {
    HivoLevelPause = 0,
    RilvoPause = 1,
    DrobixPause = 2,
    Complete = 3,
    Win = 4,
    RewardedConfirm = 5,
    Settings = 6,
    YesNo = 7,
    Ok = 8,
    Shop = 9,
    Continue = 10,
    InviteFriends = 11,
    DailyGift = 12,
    LevelGift = 13,
    UnlockPackage = 14,
    SkipLevel = 15,
};
